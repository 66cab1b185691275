#include "support/ManualLoop.h"

#include "core/Failure.h"
#include "core/async/CancellableWait.h"
#include "support/TestClock.h"

#include <algorithm>

namespace testing_support {

ManualLoop::ManualLoop(TestClock& clock)
    : clock_(clock)
    , mainThread_(std::this_thread::get_id())
{
}

// Posters notify under the lock: once the test thread has run a worker's task it may destroy the loop,
// so the worker must be done with it by then.
void ManualLoop::post(std::function<void()> task)
{
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
    posted_.notify_all();
}

core::DelayedPost ManualLoop::postDelayed(std::int64_t delayMillis, std::function<void()> task)
{
    core::DelayedPost handle;
    const std::int64_t due
        = core::detail::deadlineAfter(clock_.monotonicMillis(), std::max<std::int64_t>(delayMillis, 0));
    std::lock_guard lock(mutex_);
    delayed_.emplace(std::make_pair(due, posts_++), handle.guard(std::move(task)));
    posted_.notify_all();
    return handle;
}

bool ManualLoop::isMainThread() const
{
    return std::this_thread::get_id() == mainThread_;
}

std::size_t ManualLoop::runUntilIdle()
{
    core::check(isMainThread());
    std::size_t ran = 0;
    while (runOne()) {
        ++ran;
    }
    return ran;
}

bool ManualLoop::runOne()
{
    std::function<void()> task;
    {
        std::lock_guard lock(mutex_);
        const std::int64_t now = clock_.monotonicMillis();
        // Delayed tasks that have come due join the queue behind what is already there.
        while (!delayed_.empty() && delayed_.begin()->first.first <= now) {
            queue_.push_back(std::move(delayed_.begin()->second));
            delayed_.erase(delayed_.begin());
        }
        if (queue_.empty()) {
            return false;
        }
        task = std::move(queue_.front());
        queue_.pop_front();
    }
    task();
    return true;
}

void ManualLoop::advanceBy(std::int64_t millis)
{
    core::require(millis >= 0);
    const std::int64_t target = clock_.monotonicMillis() + millis;
    runUntilIdle();
    for (;;) {
        std::int64_t due = 0;
        {
            std::lock_guard lock(mutex_);
            if (delayed_.empty() || delayed_.begin()->first.first > target) {
                break;
            }
            due = delayed_.begin()->first.first;
        }
        clock_.advanceBy(std::max<std::int64_t>(due - clock_.monotonicMillis(), 0));
        runUntilIdle();
    }
    clock_.advanceBy(target - clock_.monotonicMillis());
    runUntilIdle();
}

bool ManualLoop::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    for (;;) {
        runUntilIdle();
        if (done()) {
            return true;
        }
        std::unique_lock lock(mutex_);
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        // Worker threads change state without posting, so look again after a short while in any case.
        posted_.wait_for(lock, std::chrono::milliseconds(1), [this] { return !queue_.empty(); });
    }
}

} // namespace testing_support
