#pragma once

#include "core/async/Scope.h"
#include "djmax/data/AppData.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace design {
class TransientMessages;
}

namespace ui::room {
struct FailureTexts;
}

namespace djmax::ui {

/// How the favourite writes word their failures: "收藏未能保存" for all; an unexpected one is
/// reported too.
[[nodiscard]] ::ui::room::FailureTexts favoriteFailures();

/// The library pages' window on the DJMAX state: the published AppData, and the favourite
/// toggle. The room's library screen hands it the room's data and the player's favourite write;
/// tests hand it data and a toggle of their own. Main thread only, except the favourite writes,
/// which run one after another on a worker in tap order and report a failure as "收藏未能保存".
class LibrarySource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The room hands the library its source.")
    Q_PROPERTY(bool loaded READ loaded NOTIFY dataChanged FINAL)

public:
    /// Writes one favourite change; may block; throws on failure.
    using FavoriteWrite = std::function<void(const Song&)>;

    explicit LibrarySource(QObject* parent = nullptr);
    ~LibrarySource() override;

    [[nodiscard]] const AppData& data() const { return data_; }
    /// A catalog is loaded.
    [[nodiscard]] bool loaded() const { return data_.catalog.has_value(); }
    void setData(AppData data);

    /// Writes favourites with `write`, in `scope` (which outlives this source); a failure posts
    /// "收藏未能保存" to `messages` (none drops it), and an unexpected one also goes to `report`.
    void setFavoriteWrite(FavoriteWrite write, core::Scope* scope, design::TransientMessages* messages = nullptr,
        core::Scope::FailureHandler report = {});

    /// Toggles `song` as a favourite. The published favourites decide what the pages show, so
    /// nothing changes here until the store's new list arrives.
    void toggleFavorite(const Song& song);

Q_SIGNALS:
    void dataChanged();

private:
    void drain();

    AppData data_;
    FavoriteWrite write_;
    core::Scope* scope_ = nullptr;
    design::TransientMessages* messages_ = nullptr;
    core::Scope::FailureHandler report_;
    // Pending writes, shared with the worker that drains them.
    struct Queue {
        std::mutex mutex;
        std::deque<Song> songs;
        bool draining = false;
    };
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

} // namespace djmax::ui
