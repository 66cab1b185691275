/*
 * Looks up the calling thread's TaskContext on each call and answers from its token, job or clock,
 * with fallbacks when there is none. delay() combines these lookups to wait on the task's own
 * clock and token.
 */
#include "core/async/CurrentJob.h"

#include "core/async/CancellableWait.h"
#include "core/async/Clock.h"
#include "core/async/JobState.h"
#include "core/async/SystemClock.h"

namespace core {

using detail::TaskContext;

void ensureActive()
{
    const TaskContext* context = TaskContext::current();
    if (context != nullptr && context->token().stop_requested()) {
        context->throwCancellation();
    }
}

bool isActive()
{
    const TaskContext* context = TaskContext::current();
    return context == nullptr || !context->token().stop_requested();
}

std::stop_token currentStopToken()
{
    const TaskContext* context = TaskContext::current();
    return context != nullptr ? context->token() : std::stop_token();
}

std::optional<Job> currentJob()
{
    const TaskContext* context = TaskContext::current();
    // A context can exist without a job, and that also gives no value.
    if (context == nullptr || context->job() == nullptr) {
        return std::nullopt;
    }
    return Job(context->job()->shared_from_this());
}

Clock& currentClock()
{
    const TaskContext* context = TaskContext::current();
    return context != nullptr ? context->clock() : systemClock();
}

void delay(std::int64_t millis)
{
    detail::checkNotOnMain();
    // Comes before the early return, so even delay(0) throws in a cancelled task.
    ensureActive();
    if (millis <= 0) {
        return;
    }
    Clock& clock = currentClock();
    // A false result means a stop was requested. The token used outside a task never stops, so a
    // context exists when the cancellation is thrown.
    if (!clock.waitUntil(detail::deadlineAfter(clock.monotonicMillis(), millis), currentStopToken())) {
        TaskContext::current()->throwCancellation();
    }
}

} // namespace core
