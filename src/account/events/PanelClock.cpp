/*
 * Drives two self-repeating timers on Main that copy the monotonic clock into the shared state and
 * notify. start() begins the general tick, while reconcile() switches the upload's timer on and
 * off as the upload's stage changes. stop() ends both.
 */
#include "account/events/PanelClock.h"

#include "account/upload/UploadTexts.h"
#include "core/async/Clock.h"
#include "core/async/MainDispatcher.h"

namespace account::events {

PanelClock::PanelClock(PanelContext& context)
    : context_(context)
{
}

void PanelClock::start()
{
    tick();
}

void PanelClock::tick()
{
    std::weak_ptr<bool> life = context_.life;
    tick_ = context_.collaborators.main.postDelayed(TICK_MILLIS, [this, life] {
        if (life.expired()) {
            return;
        }
        context_.state.clockNow = context_.collaborators.clock.monotonicMillis();
        // Posted again before notify(), so that a stop() called from within the notification
        // cancels the new post too.
        tick();
        context_.notify();
    });
}

void PanelClock::reconcile()
{
    const EventsState& state = context_.state;
    std::optional<std::string> key;
    // The stage is the key: a new stage starts the 500 ms wait again, while the same stage leaves
    // the running timer alone, so the notifications of the ticks don't reset it.
    if (state.busy && state.uploadProgress && upload::texts::isUploadingStage(state.uploadProgress->stage)) {
        key = state.uploadProgress->stage;
    }
    if (uploadKey_ != key) {
        uploadKey_ = key;
        PanelContext::restart(upload_);
        if (key) {
            tickUpload();
        }
    }
}

void PanelClock::stop()
{
    tick_.cancel();
    PanelContext::restart(upload_);
}

void PanelClock::tickUpload()
{
    std::weak_ptr<bool> life = context_.life;
    auto alive = upload_.alive;
    upload_.timer = context_.collaborators.main.postDelayed(UPLOAD_CLOCK_MILLIS, [this, life, alive] {
        // The flag ends the chain for an older stage, as reconcile() replaces it at each change of
        // key.
        if (life.expired() || !*alive) {
            return;
        }
        context_.state.uploadClock = context_.collaborators.clock.monotonicMillis();
        tickUpload();
        context_.notify();
    });
}

} // namespace account::events
