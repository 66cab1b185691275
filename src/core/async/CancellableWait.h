#pragma once

#include "core/Failure.h"
#include "core/async/Dispatchers.h"
#include "core/async/TaskContext.h"

#include <condition_variable>
#include <cstdint>
#include <limits>
#include <utility>

namespace core::detail {

/// Main never blocks: a wait started there throws InvalidState. Code on Main launches a job instead.
inline void checkNotOnMain()
{
    check(!Dispatchers::onMainThread());
}

/// Waits on `wake` until `ready` holds. Inside a task the wait ends early when the task is cancelled, and
/// then throws its cancellation (with `lock` released). Outside any task nothing can cancel it.
template <class Lock, class Ready> void waitCancellably(std::condition_variable_any& wake, Lock& lock, Ready ready)
{
    const TaskContext* context = TaskContext::current();
    if (context == nullptr) {
        wake.wait(lock, std::move(ready));
        return;
    }
    if (!wake.wait(lock, context->token(), std::move(ready))) {
        lock.unlock();
        context->throwCancellation();
    }
}

/// `now + millis`, held at the end of the time line instead of overflowing.
inline std::int64_t deadlineAfter(std::int64_t now, std::int64_t millis)
{
    constexpr std::int64_t end = std::numeric_limits<std::int64_t>::max();
    return millis > end - now ? end : now + millis;
}

} // namespace core::detail
