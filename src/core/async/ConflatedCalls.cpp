/*
 * Merges signals into as few calls as possible: signal() posts a run only when none is pending,
 * and run() repeats while further signals arrived. The flags are shared under mutex_, while the
 * gate lets stop() wait for a call in progress.
 */
#include "core/async/ConflatedCalls.h"

#include "core/async/Dispatcher.h"

#include <utility>

namespace core {

std::shared_ptr<ConflatedCalls> ConflatedCalls::create(Dispatcher& dispatcher, std::function<void()> call)
{
    return std::shared_ptr<ConflatedCalls>(new ConflatedCalls(dispatcher, std::move(call)));
}

ConflatedCalls::ConflatedCalls(Dispatcher& dispatcher, std::function<void()> call)
    : dispatcher_(dispatcher)
    , call_(std::move(call))
{
}

void ConflatedCalls::signal()
{
    std::lock_guard lock(mutex_);
    if (stopped_) {
        return;
    }
    if (queued_) {
        again_ = true;
        return;
    }
    // Posted under the lock, so stop() never returns while a post to the dispatcher is still under way.
    queued_ = true;
    try {
        // The captured pointer keeps this object alive until the run has ended.
        dispatcher_.post([self = shared_from_this()] { self->run(); });
    } catch (...) {
        queued_ = false;
        throw;
    }
}

void ConflatedCalls::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    // Closed without holding mutex_, because the call being waited for may itself signal.
    gate_.close();
}

void ConflatedCalls::run()
{
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            // Cleared before the call, so a signal arriving during it is kept for another round.
            again_ = false;
        }
        bool ran = false;
        try {
            ran = gate_.pass(call_);
        } catch (...) {
            std::lock_guard lock(mutex_);
            queued_ = false;
            throw;
        }
        std::lock_guard lock(mutex_);
        // Tested and cleared under one lock: a signal is either seen here or finds queued_ false
        // and posts a new run.
        if (!ran || stopped_ || !again_) {
            queued_ = false;
            return;
        }
    }
}

} // namespace core
