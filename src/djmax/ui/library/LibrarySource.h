#pragma once

#include "core/async/Subscription.h"
#include "djmax/data/AppData.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace core {
class Scope;
template <class T> class StateFlow;
} // namespace core

namespace djmax {
class Repository;
}

namespace djmax::ui {

/// The library pages' window on the DJMAX state: the published AppData, and the favourite
/// toggle. The room points it at the data space's repository; tests hand it data and a toggle
/// of their own. Main thread only, except the favourite writes, which run one after another on
/// a worker in tap order and report a failure as a transient message.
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

    /// Follows `repository`'s state and writes favourites through it, in `scope` (which outlives
    /// this source or is cancelled first).
    void follow(Repository& repository, core::Scope& scope);
    /// Writes favourites with `write`, in `scope`.
    void setFavoriteWrite(FavoriteWrite write, core::Scope* scope);

    /// Toggles `song` as a favourite. The published favourites decide what the pages show, so
    /// nothing changes here until the store's new list arrives.
    void toggleFavorite(const Song& song);

Q_SIGNALS:
    void dataChanged();

private:
    void drain();

    AppData data_;
    core::Subscription subscription_;
    FavoriteWrite write_;
    core::Scope* scope_ = nullptr;
    // Pending writes, shared with the worker that drains them.
    struct Queue {
        std::mutex mutex;
        std::deque<Song> songs;
        bool draining = false;
    };
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

} // namespace djmax::ui
