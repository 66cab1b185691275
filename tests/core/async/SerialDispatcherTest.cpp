/*
 * Checks that a serial dispatcher adds order and exclusion to the many-threaded io pool, and that
 * a latch releases its waiters when it is set or when their task is cancelled. The tasks run on
 * pool threads and report into an event log, on which the test thread waits before it checks
 * anything.
 */
#include "AsyncTestHelpers.h"

#include "core/async/Dispatchers.h"
#include "core/async/Latch.h"
#include "core/async/SerialDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace core {
namespace {

using async_test::EventLog;
using async_test::FailureLog;
using async_test::JoiningScope;

TEST(SerialDispatcher, RunsTasksOneAtATimeInTheOrderPosted)
{
    SerialDispatcher serial(Dispatchers::io());
    EventLog log;
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    for (int i = 0; i < 200; ++i) {
        serial.post([&, i] {
            // A second task inside this section would raise the counter to 2. The flag is never
            // cleared, so one overlap among the 200 tasks is enough to fail the test.
            if (++running > 1) {
                overlapped = true;
            }
            log.add(std::to_string(i));
            --running;
        });
    }
    ASSERT_TRUE(log.reaches(200));
    EXPECT_FALSE(overlapped.load());
    const std::vector<std::string> entries = log.entries();
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(entries[static_cast<std::size_t>(i)], std::to_string(i));
    }
}

TEST(SerialDispatcher, RunsWhatWasQueuedAfterItIsGone)
{
    EventLog log;
    // Shared with the task, which may still be inside wait when this test has returned.
    auto gate = std::make_shared<Latch>();
    {
        SerialDispatcher serial(Dispatchers::io());
        // Blocks the queue, so the next task is still waiting in it when the dispatcher is
        // destroyed.
        serial.post([gate] { gate->wait(); });
        serial.post([&log] { log.add("after"); });
    }
    gate->set();
    EXPECT_TRUE(log.reaches(1));
}

TEST(Latch, PassesEveryWaitOnceSet)
{
    FailureLog failures;
    Latch latch;
    EXPECT_FALSE(latch.isSet());
    EventLog log;
    {
        JoiningScope scope(failures.handler());
        for (int i = 0; i < 3; ++i) {
            scope.launch(Dispatchers::io(), [&] {
                latch.wait();
                log.add("passed");
            });
        }
        // Only the call that changes the latch answers true.
        EXPECT_TRUE(latch.set());
        EXPECT_FALSE(latch.set());
        EXPECT_TRUE(log.reaches(3));
    }
    EXPECT_TRUE(latch.isSet());
    latch.wait();
}

TEST(Latch, AWaitEndsWithItsTasksCancellation)
{
    FailureLog failures;
    Latch latch;
    EventLog log;
    JoiningScope scope(failures.handler());
    const Job waiter = scope.launch(Dispatchers::io(), [&] {
        log.add("waiting");
        try {
            latch.wait();
        } catch (const Cancelled&) {
            log.add("cancelled");
            throw;
        }
    });
    // The body must have started: a task cancelled before that would never log "cancelled".
    ASSERT_TRUE(log.reaches(1));
    waiter.cancel();
    EXPECT_TRUE(log.reaches(2));
    EXPECT_FALSE(latch.isSet());
}

} // namespace
} // namespace core
