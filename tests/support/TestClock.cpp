#include "support/TestClock.h"

#include "core/Failure.h"

namespace testing_support {

TestClock::TestClock(std::int64_t wallMillis, std::int64_t monotonicMillis)
    : wall_(wallMillis)
    , monotonic_(monotonicMillis)
{
}

std::int64_t TestClock::wallMillis() const
{
    std::lock_guard lock(mutex_);
    return wall_;
}

std::int64_t TestClock::monotonicMillis() const
{
    std::lock_guard lock(mutex_);
    return monotonic_;
}

bool TestClock::waitUntil(std::int64_t deadline, std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    if (monotonic_ >= deadline) {
        return true;
    }
    ++waiters_;
    const auto entry = deadlines_.insert(deadline);
    changed_.notify_all();
    const bool reached = changed_.wait(lock, stop, [this, deadline] { return monotonic_ >= deadline; });
    deadlines_.erase(entry);
    --waiters_;
    changed_.notify_all();
    return reached;
}

void TestClock::setWallMillis(std::int64_t wallMillis)
{
    std::lock_guard lock(mutex_);
    wall_ = wallMillis;
}

void TestClock::advanceBy(std::int64_t millis)
{
    core::require(millis >= 0);
    {
        std::lock_guard lock(mutex_);
        wall_ += millis;
        monotonic_ += millis;
    }
    changed_.notify_all();
}

std::size_t TestClock::waiters() const
{
    std::lock_guard lock(mutex_);
    return waiters_;
}

bool TestClock::awaitWaiters(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this, count] { return waiters_ >= count; });
}

std::optional<std::int64_t> TestClock::awaitNextDeadline(std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex_);
    const auto ahead = [this] { return deadlines_.upper_bound(monotonic_); };
    if (!changed_.wait_for(lock, limit, [&] { return ahead() != deadlines_.end(); })) {
        return std::nullopt;
    }
    return *ahead();
}

} // namespace testing_support
