/*
 * Keeps a per-thread linked stack of contexts: constructors push onto innermost and the destructor
 * pops. Timeouts and shields inherit the clock and job of the context around them, and
 * throwCancellation walks outward to find which entry explains a stop.
 */
#include "core/async/TaskContext.h"

#include "core/async/Cancelled.h"
#include "core/async/JobState.h"
#include "core/async/SystemClock.h"

#include <utility>

namespace core::detail {

namespace {

thread_local TaskContext* innermost = nullptr;

} // namespace

TaskContext::TaskContext(JobState& job, std::stop_token token, Clock& clock)
    : kind_(Kind::Job)
    , token_(std::move(token))
    , clock_(&clock)
    , job_(&job)
    , outer_(innermost)
{
    innermost = this;
}

TaskContext::TaskContext(std::stop_token token, const std::atomic<bool>& timedOut, std::int64_t limitMillis)
    : kind_(Kind::Timeout)
    , token_(std::move(token))
    , clock_(innermost != nullptr ? innermost->clock_ : &systemClock())
    , job_(innermost != nullptr ? innermost->job_ : nullptr)
    , timedOut_(&timedOut)
    , limitMillis_(limitMillis)
    , outer_(innermost)
{
    innermost = this;
}

// token_ stays default-constructed, with no stop state behind it, so it can never report a stop,
// while the job remains reachable through job_.
TaskContext::TaskContext()
    : kind_(Kind::Shield)
    , clock_(innermost != nullptr ? innermost->clock_ : &systemClock())
    , job_(innermost != nullptr ? innermost->job_ : nullptr)
    , outer_(innermost)
{
    innermost = this;
}

TaskContext::~TaskContext()
{
    // Correct only when contexts are destroyed on the thread that made them, innermost first.
    innermost = outer_;
}

const TaskContext* TaskContext::current() noexcept
{
    return innermost;
}

void TaskContext::throwCancellation() const
{
    // Time limits nest inside a job or a non-cancellable section (the base). A stopped base means the job
    // itself was cancelled, which wins over any limit that ran out at the same moment.
    const TaskContext* base = this;
    const TaskContext* expired = nullptr;
    while (base != nullptr && base->kind_ == Kind::Timeout) {
        if (base->timedOut_->load()) {
            // Later matches overwrite earlier ones, so the outermost expired limit is reported:
            // with a 50 ms limit inside a 200 ms one, both expired, the exception carries 200.
            expired = base;
        }
        base = base->outer_;
    }
    if (base != nullptr && base->kind_ == Kind::Job && base->token_.stop_requested()) {
        throw Cancelled(base->job_->cancelMessage());
    }
    if (expired != nullptr) {
        throw TimeoutCancelled(expired->limitMillis_);
    }
    throw Cancelled();
}

} // namespace core::detail
