#pragma once

#include "ui/design/AvatarStoreHandle.h"

#include "core/AuthorAvatarImage.h"
#include "core/async/Scope.h"
#include "core/async/Subscription.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace design {

/// The image of an avatar store, scaled to fill the item and cropped to a circle. Each time it
/// enters a scene, and for each new store, it opens the store's page: the cached image shows at
/// once and the daily check runs in the background. `loaded` tells whether there is an image.
class AvatarImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(design::AvatarStoreHandle store READ store WRITE setStore NOTIFY storeChanged FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged FINAL)

public:
    explicit AvatarImage(QQuickItem* parent = nullptr);
    ~AvatarImage() override;

    [[nodiscard]] AvatarStoreHandle store() const { return store_; }
    void setStore(const AvatarStoreHandle& store);
    [[nodiscard]] bool loaded() const { return bitmap_ != nullptr; }

    void paint(QPainter* painter) override;
    void componentComplete() override;

Q_SIGNALS:
    void storeChanged();
    void loadedChanged();

private:
    void follow();
    void show(const std::optional<core::AuthorAvatarImage>& image);

    AvatarStoreHandle store_;
    // Kept while shown: the painted image reads its pixels in place.
    std::shared_ptr<const core::Bitmap> bitmap_;
    core::Subscription subscription_;
    std::unique_ptr<core::Scope> pageScope_;
};

} // namespace design
