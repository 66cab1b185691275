#pragma once

// What code inside a task uses to reach the task's job through the calling thread: cancellation checks,
// waits on the job's clock, time limits and non-cancellable sections. Outside any task nothing is cancelled
// and the system clock is used.

#include "core/async/Cancelled.h"
#include "core/async/Job.h"
#include "core/async/TaskContext.h"
#include "core/async/TimeoutRegion.h"

#include <cstdint>
#include <optional>
#include <stop_token>
#include <utility>

namespace core {

class Clock;

/// Throws the task's cancellation (Cancelled, or TimeoutCancelled inside an expired withTimeout) when it
/// has been requested. Long pure computations call it once per unit of work.
void ensureActive();

/// False once the task has been cancelled or its time limit has passed.
[[nodiscard]] bool isActive();

/// The stop token that the task's blocking waits observe; one that never stops outside a task.
[[nodiscard]] std::stop_token currentStopToken();

/// The job of the running task; none outside a task.
[[nodiscard]] std::optional<Job> currentJob();

/// The clock of the running task's scope; the system clock outside a task.
[[nodiscard]] Clock& currentClock();

/// Waits `millis` on the task's clock, cancellably. Never on Main.
void delay(std::int64_t millis);

/// Runs `body` with a time limit of `limitMillis` on the task's clock. When the limit passes, waits inside
/// end and TimeoutCancelled leaves; a cancellation of the task itself leaves as plain Cancelled instead.
/// A body that returns, even after its limit, has its value returned.
template <class Body> decltype(auto) withTimeout(std::int64_t limitMillis, Body&& body)
{
    detail::TimeoutRegion region(limitMillis);
    try {
        ensureActive();
        return std::forward<Body>(body)();
    } catch (const Cancelled&) {
        region.preferOuterCancellation();
        throw;
    }
}

/// Runs `body` so that nothing inside sees the task's cancellation; it takes effect at the first check after.
template <class Body> decltype(auto) nonCancellable(Body&& body)
{
    detail::TaskContext shield;
    return std::forward<Body>(body)();
}

} // namespace core
