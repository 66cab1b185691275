#pragma once

#include "core/async/MainDispatcher.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace testing_support {

class TestClock;

/// A Main loop that the test pumps by hand on its own thread, with delayed posts timed by a TestClock.
/// Any thread may post; only the thread that made the loop (its Main) runs tasks.
class ManualLoop final : public core::MainDispatcher {
public:
    explicit ManualLoop(TestClock& clock);

    void post(std::function<void()> task) override;
    core::DelayedPost postDelayed(std::int64_t delayMillis, std::function<void()> task) override;
    [[nodiscard]] bool isMainThread() const override;

    /// Runs queued tasks and delayed ones that are due, including those they post, until none is left.
    /// Returns how many ran.
    std::size_t runUntilIdle();

    /// Moves the clock forward by `millis`, stopping at each delayed task's due time to run what is due,
    /// so tasks run in time order and see the clock at their own due time.
    void advanceBy(std::int64_t millis);

    /// Pumps the loop until `done` holds, waiting briefly between rounds for posts from worker threads;
    /// false when `limit` of real time passes first.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    bool runOne();

    TestClock& clock_;
    const std::thread::id mainThread_;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> queue_;
    // Keyed by due time, then by order of posting.
    std::map<std::pair<std::int64_t, std::uint64_t>, std::function<void()>> delayed_;
    std::uint64_t posts_ = 0;
};

} // namespace testing_support
