/*
 * Runs tasks started by another task and checks what reaches that caller: its own time-out, or the
 * exception of a child. The callers run on the io dispatcher through scope.async, and the test
 * thread gets their outcome through await. The semaphore test lets three tasks compete for two
 * permits and then cancels them all, whether they hold a permit or wait for one.
 */
#include "AsyncTestHelpers.h"

#include "core/async/Cancelled.h"
#include "core/async/ChildTasks.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/async/Semaphore.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace core {
namespace {

using async_test::eventually;
using async_test::FailureLog;
using async_test::JoiningScope;
using testing_support::TestClock;

constexpr std::int64_t kLongDelay = 3'600'000;

TEST(ChildTasks, ACallersTimeOutReachesItsChildrenAndStaysATimeOut)
{
    TestClock clock;
    FailureLog failures;
    JoiningScope scope(failures.handler(), clock);
    std::atomic<bool> childEnded = false;
    auto run = scope.async(Dispatchers::io(), [&]() -> std::string {
        try {
            withTimeout(1000, [&] {
                ChildTasks children;
                auto child = children.async(Dispatchers::io(), [&] {
                    try {
                        delay(kLongDelay);
                    } catch (const Cancelled&) {
                        childEnded = true;
                        throw;
                    }
                    return 1;
                });
                // The child ends before the caller asks for it: its own cancellation must not pass for
                // the caller's time-out.
                nonCancellable([&] { (void)eventually([&] { return childEnded.load(); }); });
                // The nonCancellable wait held the caller while the limit passed, so its own
                // time-out and the child's cancellation are both due here. await must throw
                // TimeoutCancelled; a plain Cancelled would make the task return "cancelled".
                return ChildTasks::await(child);
            });
        } catch (const TimeoutCancelled&) {
            return childEnded ? "timed out after the child ended" : "timed out";
        } catch (const Cancelled&) {
            return "cancelled";
        }
        return "finished";
    });
    // The limit's watcher and the child's delay.
    ASSERT_TRUE(clock.awaitWaiters(2));
    // Reaches the limit exactly, while the child's delay still has 3,599,000 ms to go, so only the
    // caller's time-out can end the child.
    clock.advanceBy(1000);
    EXPECT_EQ(run.await(), "timed out after the child ended");
}

TEST(ChildTasks, AChildsFailureReachesTheCaller)
{
    FailureLog failures;
    JoiningScope scope(failures.handler());
    auto run = scope.async(Dispatchers::io(), [] {
        ChildTasks children;
        auto child = children.async(Dispatchers::io(), []() -> int { throw InvalidState(); });
        // Rethrows the child's exception, which ends the calling task; the await on the test
        // thread then throws it again with its type kept.
        return ChildTasks::await(child);
    });
    EXPECT_THROW((void)run.await(), InvalidState);
}

TEST(Semaphore, AtMostItsPermitsAtOnceAndWaitingIsCancellable)
{
    TestClock clock;
    FailureLog failures;
    JoiningScope scope(failures.handler(), clock);
    Semaphore permits(2);
    std::atomic<int> inside = 0;
    std::atomic<int> most = 0;
    std::vector<Job> jobs;
    for (int i = 0; i < 3; ++i) {
        jobs.push_back(scope.launch(Dispatchers::io(), [&] {
            // Declared before leave and so destroyed after it: the count drops before the permit
            // is free. In the opposite order a new holder could be counted together with the old
            // one.
            const Semaphore::Permit permit(permits);
            most = std::max(most.load(), ++inside);
            // A destructor does the counting down, so that it also happens when Cancelled unwinds
            // the delay.
            struct Leave {
                std::atomic<int>& count;
                ~Leave() { --count; }
            } leave { inside };
            delay(1000);
        }));
    }
    // Two delays on the clock mean two tasks inside. The third cannot reach its delay without a
    // permit.
    ASSERT_TRUE(clock.awaitWaiters(2));
    EXPECT_EQ(most.load(), 2);
    // The third waits for a permit; cancelling it ends its wait.
    for (const Job& job : jobs) {
        job.cancel();
    }
    ASSERT_TRUE(eventually(
        [&] { return std::all_of(jobs.begin(), jobs.end(), [](const Job& job) { return job.isCompleted(); }); }));
    // Zero whether the third task was cancelled in line or had just got a permit, since every
    // increment is paired with a Leave.
    EXPECT_EQ(inside.load(), 0);
}

} // namespace
} // namespace core
