#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace core {
class AuthorAvatarStore;
}

namespace design {

/// An avatar store as QML passes it to an AuthorAvatar; the store's owner keeps it alive.
class AvatarStoreHandle {
    Q_GADGET
    QML_VALUE_TYPE(avatarStore)

public:
    AvatarStoreHandle() = default;
    explicit AvatarStoreHandle(core::AuthorAvatarStore* store)
        : store_(store)
    {
    }

    [[nodiscard]] core::AuthorAvatarStore* store() const { return store_; }

    friend bool operator==(const AvatarStoreHandle&, const AvatarStoreHandle&) = default;

private:
    core::AuthorAvatarStore* store_ = nullptr;
};

} // namespace design
