/*
 * Turns one chooser result into converted photo files and reports the outcome on Main. open shows
 * the chooser, its answer reaches accept, and accept launches a compute task that reads and
 * converts the files one after another. The task touches the Shared state only through calls
 * posted to Main, so that state needs no lock. Files written by a run either reach the callback or
 * are deleted.
 */
#include "account/upload/EventPhotoPicker.h"

#include "account/upload/EventPhotoConverter.h"
#include "account/upload/EventPhotoFiles.h"
#include "account/upload/EventPhotoSource.h"
#include "account/upload/UploadTexts.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainCall.h"
#include "core/async/MainDispatcher.h"

#include <algorithm>
#include <new>
#include <utility>

namespace account::upload {

/// What the picker and its run share, read and written on Main only.
struct EventPhotoPicker::Shared {
    // Fixed at construction; a run takes its own copy, so its files stay tied to this user
    // throughout.
    std::string userId;
    IsCurrent isCurrent;
    OnPicked onPicked;
    bool busy = false;
    // False once the picker is gone: nothing more is delivered.
    bool alive = true;

    [[nodiscard]] bool current() const { return alive && isCurrent && isCurrent(); }
};

EventPhotoPicker::EventPhotoPicker(
    EventPhotoSource& source, core::Scope& scope, std::string userId, IsCurrent isCurrent, OnPicked onPicked)
    : source_(source)
    , scope_(scope.child())
    , shared_(std::make_shared<Shared>())
{
    shared_->userId = std::move(userId);
    shared_->isCurrent = std::move(isCurrent);
    shared_->onPicked = std::move(onPicked);
}

EventPhotoPicker::~EventPhotoPicker()
{
    // Cleared before the cancel, so a chooser answer or a finished run that arrives later finds
    // the picker gone and delivers nothing.
    shared_->alive = false;
    scope_.cancel();
}

void EventPhotoPicker::setCallbacks(IsCurrent isCurrent, OnPicked onPicked)
{
    shared_->isCurrent = std::move(isCurrent);
    shared_->onPicked = std::move(onPicked);
}

bool EventPhotoPicker::busy() const
{
    return shared_->busy;
}

void EventPhotoPicker::open()
{
    if (!shared_->current() || shared_->busy) {
        return;
    }
    const std::weak_ptr<Shared> weak = shared_;
    // The lambda uses `this` through accept, which is valid only while `alive` holds. The weak
    // pointer lets the state go if the source keeps the callback longer than the picker lives.
    source_.choose([this, weak](EventPhotoSource::Outcome outcome, std::vector<std::string> paths) {
        const std::shared_ptr<Shared> shared = weak.lock();
        if (shared == nullptr || !shared->alive) {
            return;
        }
        switch (outcome) {
        case EventPhotoSource::Outcome::Chosen:
            accept(std::move(paths));
            break;
        case EventPhotoSource::Outcome::Closed:
            break;
        case EventPhotoSource::Outcome::Unavailable:
            if (shared->current() && shared->onPicked) {
                shared->onPicked(std::nullopt, std::string(texts::kPickerUnavailable));
            }
            break;
        }
    });
}

void EventPhotoPicker::accept(std::vector<std::string> picked)
{
    // Tested again although open did so: the account or page may have changed while the chooser
    // was shown, and another choice may have started a run.
    if (picked.empty() || !shared_->current() || shared_->busy) {
        return;
    }
    shared_->busy = true;
    // The min means resize can only shorten: 9 picked files become the first 6, while 2 stay 2.
    picked.resize(std::min(picked.size(), MOST_PHOTOS));
    // A strong reference, so the state outlives the picker until the run's last post to Main has
    // cleared the flag.
    const std::shared_ptr<Shared> shared = shared_;
    const std::string userId = shared_->userId;
    scope_.launch(core::Dispatchers::compute(), [shared, userId, picked = std::move(picked)] {
        std::vector<std::string> paths;
        const auto stillCurrent = [&shared] {
            core::ensureActive();
            // By value: a cancelled wait leaves the question posted, to be answered after the run.
            if (!core::callOnMain([shared] { return shared->current(); })) {
                throw core::Cancelled(std::string(texts::kPickerSwitched));
            }
        };
        // Ends the run on Main: the busy flag goes, and what was written goes unless delivered.
        const auto finish = [shared, userId](std::vector<std::string> written, std::optional<std::string> error) {
            core::Dispatchers::main().post([shared, userId, written = std::move(written), error]() mutable {
                // Cleared before the callback runs, so the callback may open the chooser again at
                // once.
                shared->busy = false;
                // Asked once more because the answer may have changed between the run's last check
                // and this post.
                if (!shared->current() || !shared->onPicked) {
                    deletePickedPhotos(userId, written);
                    return;
                }
                if (error) {
                    shared->onPicked(std::nullopt, std::move(error));
                } else {
                    shared->onPicked(std::move(written), std::nullopt);
                }
            });
        };
        try {
            for (const std::string& file : picked) {
                stillCurrent();
                const core::Bytes bytes = readPickedFile(file, EVENT_PHOTO_MAX_SOURCE_BYTES);
                paths.push_back(convertEventPhoto(bytes, userId));
            }
            // Covers a switch or cancellation during the last conversion, which the check at the
            // top of the loop would miss.
            stillCurrent();
        } catch (const core::Cancelled&) {
            // Rethrown after the cleanup so that the task itself still ends as cancelled; nothing
            // is reported to the callback.
            deletePickedPhotos(userId, paths);
            core::Dispatchers::main().post([shared] { shared->busy = false; });
            throw;
        } catch (const core::Failure&) {
            deletePickedPhotos(userId, paths);
            finish({}, std::string(texts::kPickerUnreadable));
            return;
        } catch (const std::bad_alloc&) {
            deletePickedPhotos(userId, paths);
            finish({}, std::string(texts::kPickerUnreadable));
            return;
        }
        finish(std::move(paths), std::nullopt);
    });
}

} // namespace account::upload
