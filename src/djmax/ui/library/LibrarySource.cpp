#include "djmax/ui/library/LibrarySource.h"

#include "djmax/ui/library/LibraryTexts.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "ui/design/TransientMessages.h"
#include "ui/room/FailureTexts.h"

namespace djmax::ui {

::ui::room::FailureTexts favoriteFailures()
{
    // The store's failures (the database, a full disk) read as one text; anything else is a fault
    // of the app's and goes to its handler too.
    ::ui::room::FailureTexts texts;
    texts.general = LibraryTexts::favoriteFailed().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const core::Failure*>(&failure) != nullptr) {
            return LibraryTexts::favoriteFailed().toStdString();
        }
        return std::nullopt;
    };
    return texts;
}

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

void LibrarySource::setFavoriteWrite(
    FavoriteWrite write, core::Scope* scope, design::TransientMessages* messages, core::Scope::FailureHandler report)
{
    write_ = std::move(write);
    scope_ = scope;
    messages_ = messages;
    report_ = std::move(report);
}

void LibrarySource::toggleFavorite(const Song& song)
{
    if (!write_ || scope_ == nullptr) {
        if (messages_ != nullptr) {
            messages_->send(LibraryTexts::favoriteFailed().toStdString());
        }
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
    scope_->launch(core::Dispatchers::io(),
        [queue = queue_, write = write_, messages = messages_, report = report_, texts = favoriteFailures()] {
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
                } catch (...) {
                    // The write's own text never reaches the bar: it may be the database's English.
                    const std::string text = texts.textFor(std::current_exception(), report);
                    if (messages != nullptr) {
                        messages->send(text);
                    }
                }
            }
        });
}

} // namespace djmax::ui
