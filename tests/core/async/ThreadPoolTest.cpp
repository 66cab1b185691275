#include "AsyncTestHelpers.h"

#include "core/async/Dispatchers.h"
#include "core/async/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>

namespace core {
namespace {

using async_test::patience;

// Tasks that hold their thread until the gate opens.
class Gate {
public:
    void pass()
    {
        std::unique_lock lock(mutex_);
        ++arrived_;
        changed_.notify_all();
        changed_.wait_for(lock, patience, [this] { return open_; });
    }

    void open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

    [[nodiscard]] int arrived()
    {
        std::lock_guard lock(mutex_);
        return arrived_;
    }

    /// Waits until `count` tasks are inside at once; true when they all got there before the gate opened.
    [[nodiscard]] bool holds(int count)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, patience, [&] { return arrived_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int arrived_ = 0;
    bool open_ = false;
};

TEST(ThreadPool, GrowsUpToItsLimitAndQueuesTheRest)
{
    Gate gate;
    std::atomic<int> finished { 0 };
    {
        ThreadPool pool("test", 3);
        for (int i = 0; i < 5; ++i) {
            pool.post([&] {
                gate.pass();
                ++finished;
            });
        }
        EXPECT_TRUE(gate.holds(3));
        EXPECT_EQ(pool.threadCount(), 3U);
        EXPECT_EQ(gate.arrived(), 3);
        gate.open();
        // Leaving this block destroys the pool, which joins its threads before the gate goes.
    }
    // Destruction ran what was still queued.
    EXPECT_EQ(finished.load(), 5);
}

TEST(ThreadPool, TheIoPoolRunsManyBlockingTasksAtOnce)
{
    // The process-wide pool outlives the test, so its tasks share the gate rather than borrow it.
    const auto gate = std::make_shared<Gate>();
    constexpr int tasks = 40;
    for (int i = 0; i < tasks; ++i) {
        Dispatchers::io().post([gate] { gate->pass(); });
    }
    EXPECT_TRUE(gate->holds(tasks));
    gate->open();
}

// Holds a task's last reference to something whose end posts to the pool again.
class PostsWhenReleased {
public:
    PostsWhenReleased(ThreadPool& pool, std::promise<void>& done)
        : pool_(pool)
        , done_(done)
    {
    }
    ~PostsWhenReleased()
    {
        pool_.post([&done = done_] { done.set_value(); });
    }
    PostsWhenReleased(const PostsWhenReleased&) = delete;
    PostsWhenReleased& operator=(const PostsWhenReleased&) = delete;

private:
    ThreadPool& pool_;
    std::promise<void>& done_;
};

// A finished task lets go of what it captured outside the pool's lock, so what that lets go of may
// post again (or take a lock that a poster holds).
TEST(ThreadPool, WhatAFinishedTaskLetsGoOfMayPostAgain)
{
    ThreadPool pool("test", 1);
    std::promise<void> posted;
    std::future<void> done = posted.get_future();
    pool.post([owner = std::make_shared<PostsWhenReleased>(pool, posted)] {});
    EXPECT_EQ(done.wait_for(patience), std::future_status::ready);
}

} // namespace
} // namespace core
