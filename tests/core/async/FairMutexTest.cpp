/*
 * Lines up tasks on a FairMutex and checks that ownership passes in order of arrival, cannot be
 * snatched by a tryLock in between and skips a waiter that was cancelled. The test thread takes
 * the mutex first and polls waiting() to learn when a worker stands in line, since launching it
 * does not tell. It then unlocks and reads the outcome from a log or from the mutex.
 */
#include "AsyncTestHelpers.h"

#include "core/async/Cancelled.h"
#include "core/async/Channel.h"
#include "core/async/Dispatchers.h"
#include "core/async/FairMutex.h"
#include "core/async/Scope.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using async_test::EventLog;
using async_test::eventually;
using async_test::FailureLog;
using async_test::JoiningScope;

TEST(FairMutex, HandsItselfToWaitersInArrivalOrder)
{
    FailureLog failures;
    FairMutex mutex;
    EventLog order;
    JoiningScope scope(failures.handler());
    mutex.lock();
    for (int i = 0; i < 6; ++i) {
        // i is captured by value, because a worker gets the mutex only after the loop is over.
        scope.launch(Dispatchers::io(), [&mutex, &order, i] {
            const FairMutex::Guard guard(mutex);
            // Logged while the guard is held, so the log shows the order of ownership.
            order.add(std::to_string(i));
        });
        // The next worker starts only once this one stands in line.
        ASSERT_TRUE(eventually([&] { return mutex.waiting() == static_cast<std::size_t>(i) + 1; }));
    }

    mutex.unlock();

    ASSERT_TRUE(order.reaches(6));
    EXPECT_EQ(order.entries(), (std::vector<std::string> { "0", "1", "2", "3", "4", "5" }));
    // The last worker logs before its guard unlocks, so the mutex may still be locked when the
    // sixth entry appears.
    EXPECT_TRUE(eventually([&] { return !mutex.isLocked(); }));
}

TEST(FairMutex, TryLockNeverJumpsTheLine)
{
    FailureLog failures;
    FairMutex mutex;
    Channel<int> release;
    JoiningScope scope(failures.handler());
    ASSERT_TRUE(mutex.tryLock());
    // Even the thread that holds the mutex is refused: it is not recursive.
    EXPECT_FALSE(mutex.tryLock());
    const Job waiter = scope.launch(Dispatchers::io(), [&] {
        const FairMutex::Guard guard(mutex);
        // Keeps the mutex held until the test sends a value, so the checks after unlock() do not
        // depend on how fast the worker runs.
        release.receive();
    });
    ASSERT_TRUE(eventually([&] { return mutex.waiting() == 1; }));

    mutex.unlock();

    // Handed straight to the waiter: never free in between.
    EXPECT_TRUE(mutex.isLocked());
    EXPECT_FALSE(mutex.tryLock());
    release.send(1);
    ASSERT_TRUE(eventually([&] { return waiter.isCompleted(); }));
    EXPECT_TRUE(mutex.tryLock());
}

TEST(FairMutex, ACancelledWaiterLeavesTheLineToTheNext)
{
    FailureLog failures;
    FairMutex mutex;
    EventLog log;
    JoiningScope scope(failures.handler());
    mutex.lock();
    const Job first = scope.launch(Dispatchers::io(), [&] {
        try {
            mutex.lock();
            log.add("first locked");
        } catch (const Cancelled&) {
            log.add("first cancelled");
            throw;
        }
    });
    // first has to stand at the head of the line before second joins, or its leaving would prove
    // nothing about the next.
    ASSERT_TRUE(eventually([&] { return mutex.waiting() == 1; }));
    const Job second = scope.launch(Dispatchers::io(), [&] {
        const FairMutex::Guard guard(mutex);
        log.add("second locked");
    });
    ASSERT_TRUE(eventually([&] { return mutex.waiting() == 2; }));

    // The mutex is still held here, so first can only be waiting and cannot have locked it.
    first.cancel();
    ASSERT_TRUE(eventually([&] { return first.isCompleted(); }));
    EXPECT_EQ(mutex.waiting(), 1U);
    // Handing the mutex to the waiter that left would keep it locked, and second would never log.
    mutex.unlock();

    ASSERT_TRUE(log.reaches(2));
    EXPECT_EQ(log.entries(), (std::vector<std::string> { "first cancelled", "second locked" }));
}

} // namespace
} // namespace core
