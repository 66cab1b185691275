#include "core/async/TimeoutRegion.h"

#include "core/async/CancellableWait.h"
#include "core/async/Clock.h"
#include "core/async/SystemClock.h"

namespace core::detail {

TimeoutRegion::TimeoutRegion(std::int64_t limitMillis)
    : outer_(TaskContext::current())
{
    if (outer_ != nullptr) {
        link_.emplace(outer_->token(), RequestStop { &source_ });
    }
    if (limitMillis <= 0) {
        timedOut_ = true;
        source_.request_stop();
    } else {
        Clock& clock = outer_ != nullptr ? outer_->clock() : systemClock();
        const std::int64_t deadline = deadlineAfter(clock.monotonicMillis(), limitMillis);
        // A watcher thread per region keeps the Clock seam down to a plain wait; time limits guard network
        // and engine calls, which are rare enough for that.
        watcher_ = std::jthread([this, &clock, deadline](std::stop_token finished) {
            if (clock.waitUntil(deadline, finished)) {
                timedOut_ = true;
                source_.request_stop();
            }
        });
    }
    context_.emplace(source_.get_token(), timedOut_, limitMillis);
}

void TimeoutRegion::preferOuterCancellation() const
{
    if (outer_ != nullptr && outer_->token().stop_requested()) {
        outer_->throwCancellation();
    }
}

} // namespace core::detail
