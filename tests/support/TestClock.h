#pragma once

#include "core/async/Clock.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>

namespace testing_support {

/// A clock that moves only when the test says so. Waits on it (delays and time limits on worker threads,
/// delayed posts through ManualLoop) end when advanceBy reaches their deadline.
class TestClock final : public core::Clock {
public:
    /// 2024-01-01T00:00:00Z.
    static constexpr std::int64_t defaultWallMillis = 1'704'067'200'000;

    explicit TestClock(std::int64_t wallMillis = defaultWallMillis, std::int64_t monotonicMillis = 0);

    [[nodiscard]] std::int64_t wallMillis() const override;
    [[nodiscard]] std::int64_t monotonicMillis() const override;
    bool waitUntil(std::int64_t deadline, std::stop_token stop) override;

    /// Sets the wall clock, which may jump either way; the monotonic clock stays.
    void setWallMillis(std::int64_t wallMillis);

    /// Moves both clocks forward by `millis` (not negative) and wakes the waits that are now due.
    void advanceBy(std::int64_t millis);

    /// How many threads wait in waitUntil right now.
    [[nodiscard]] std::size_t waiters() const;

    /// Blocks until at least `count` threads wait in waitUntil, so a test knows a worker reached its wait;
    /// false when that does not happen within `limit` of real time.
    [[nodiscard]] bool awaitWaiters(
        std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

    /// The earliest deadline of a wait that is still ahead, once some thread waits for one; none
    /// when none does within `limit` of real time. Advancing to it moves time exactly as far as
    /// the next wake-up, so what runs then sees the time it waited for.
    [[nodiscard]] std::optional<std::int64_t> awaitNextDeadline(std::chrono::milliseconds limit) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable_any changed_;
    std::int64_t wall_;
    std::int64_t monotonic_;
    std::size_t waiters_ = 0;
    std::multiset<std::int64_t> deadlines_;
};

} // namespace testing_support
