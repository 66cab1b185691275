#include "djmax/ui/library/LibrarySource.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/async/Scope.h"
#include "core/async/StateFlow.h"
#include "djmax/data/Repository.h"
#include "ui/design/TransientMessages.h"

namespace djmax::ui {

namespace {

constexpr const char* kFavoriteFailed = "收藏未能保存";

} // namespace

LibrarySource::LibrarySource(QObject* parent)
    : QObject(parent)
{
}

LibrarySource::~LibrarySource() = default;

void LibrarySource::setData(AppData data)
{
    if (data == data_) {
        return;
    }
    data_ = std::move(data);
    Q_EMIT dataChanged();
}

void LibrarySource::follow(Repository& repository, core::Scope& scope)
{
    setFavoriteWrite([&repository](const Song& song) { repository.favorite(song); }, &scope);
    subscription_ = repository.data().subscribe(core::Dispatchers::main(), [this](const AppData& data) { setData(data); });
}

void LibrarySource::setFavoriteWrite(FavoriteWrite write, core::Scope* scope)
{
    write_ = std::move(write);
    scope_ = scope;
}

void LibrarySource::toggleFavorite(const Song& song)
{
    if (!write_ || scope_ == nullptr) {
        design::TransientMessages::shared().send(kFavoriteFailed);
        return;
    }
    {
        const std::lock_guard lock(queue_->mutex);
        queue_->songs.push_back(song);
        if (queue_->draining) {
            return;
        }
        queue_->draining = true;
    }
    drain();
}

void LibrarySource::drain()
{
    // One worker writes the queued changes in tap order, so two quick taps never race; the store
    // decides add or remove inside its own transaction.
    scope_->launch(core::Dispatchers::io(), [queue = queue_, write = write_] {
        for (;;) {
            Song song;
            {
                const std::lock_guard lock(queue->mutex);
                if (queue->songs.empty()) {
                    queue->draining = false;
                    return;
                }
                song = std::move(queue->songs.front());
                queue->songs.pop_front();
            }
            try {
                write(song);
            } catch (const core::Cancelled&) {
                const std::lock_guard lock(queue->mutex);
                queue->songs.clear();
                queue->draining = false;
                throw;
            } catch (const std::exception& failure) {
                const std::string text = failure.what();
                design::TransientMessages::shared().send(text.empty() ? kFavoriteFailed : text);
            }
        }
    });
}

} // namespace djmax::ui
