/*
 * Exercises what a task can ask of its own job: to wait, to limit a body in time, to shield it
 * from cancellation and to find out whether it is still active. Tests with a clock first wait
 * until the expected number of waits is registered on it, and only then advance it or cancel.
 * Advancing sooner could move time before a delay has fixed its due time, so that count must match
 * the waits in the body. Two tests need no task and make their calls straight from the test
 * thread.
 */
#include "AsyncTestHelpers.h"

#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using async_test::EventLog;
using async_test::eventually;
using async_test::FailureLog;
using async_test::JoiningScope;
using testing_support::TestClock;

// An hour in milliseconds. The largest limit used with it is 15,000, so the limit passes first.
constexpr std::int64_t kLongerThanAnyLimit = 3'600'000;

TEST(Delay, OnAWorkerEndsWhenTheTestClockReachesItsDueTime)
{
    TestClock clock;
    FailureLog failures;
    std::atomic<std::int64_t> wokeAt { -1 };
    JoiningScope scope(failures.handler(), clock);
    const Job job = scope.launch(Dispatchers::io(), [&] {
        delay(1000);
        // Inside the task currentClock() is the clock given to the scope, so this reads 1000 after
        // advances of 999 and 1.
        wokeAt = currentClock().monotonicMillis();
    });
    ASSERT_TRUE(clock.awaitWaiters(1));

    // One millisecond short, so the delay must still be registered. The next step reaches 1000
    // exactly, which already counts as due.
    clock.advanceBy(999);
    EXPECT_EQ(clock.waiters(), 1U);
    EXPECT_FALSE(job.isCompleted());
    clock.advanceBy(1);

    ASSERT_TRUE(eventually([&] { return job.isCompleted(); }));
    EXPECT_EQ(wokeAt.load(), 1000);
}

// One way for the limited body to end, with the log it must leave behind. The name becomes part of
// the test name, so it can hold no spaces.
struct Ending {
    std::string name;
    bool cancelJob; ///< cancel the task instead of letting the limit pass
    std::vector<std::string> expected;
};

class WithTimeoutEnding : public ::testing::TestWithParam<Ending> { };

TEST_P(WithTimeoutEnding, TellsAnExpiredLimitFromAnOuterCancellation)
{
    TestClock clock;
    FailureLog failures;
    EventLog log;
    JoiningScope scope(failures.handler(), clock);
    const Job job = scope.launch(Dispatchers::io(), [&] {
        try {
            withTimeout(15'000, [] { delay(kLongerThanAnyLimit); });
        } catch (const TimeoutCancelled& timedOut) {
            log.add("timed out after " + std::to_string(timedOut.limitMillis()));
            // The limit cancels only the body given to withTimeout; the task around it must still
            // be active once the time-out is caught.
            log.add(isActive() ? "task active" : "task inactive");
            return;
        } catch (const Cancelled&) {
            log.add("cancelled");
            throw;
        }
    });
    // The limit's watcher and the delay both wait on the clock.
    ASSERT_TRUE(clock.awaitWaiters(2));

    if (GetParam().cancelJob) {
        job.cancel();
    } else {
        clock.advanceBy(15'000);
    }

    ASSERT_TRUE(eventually([&] { return job.isCompleted(); }));
    EXPECT_EQ(log.entries(), GetParam().expected);
    EXPECT_TRUE(failures.texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Endings, WithTimeoutEnding,
    ::testing::Values(Ending { "LimitPasses", false, { "timed out after 15000", "task active" } },
        Ending { "TaskCancelled", true, { "cancelled" } }),
    [](const auto& named) { return named.param.name; });

TEST(WithTimeout, ReturnsWhatTheBodyReturnsInTime)
{
    TestClock clock;
    FailureLog failures;
    JoiningScope scope(failures.handler(), clock);
    const auto deferred = scope.async(Dispatchers::io(), [] {
        return withTimeout(1000, [] {
            // Ends one millisecond inside the limit of 1000, so the value is returned and no
            // time-out thrown.
            delay(999);
            return std::string("在时限内");
        });
    });
    ASSERT_TRUE(clock.awaitWaiters(2));

    clock.advanceBy(999);

    EXPECT_EQ(deferred.await(), "在时限内");
}

TEST(WithTimeout, OfZeroExpiresBeforeTheBodyRuns)
{
    bool ran = false;
    // Runs on the test thread without a scope or TestClock, so the throw cannot depend on
    // advancing time.
    EXPECT_THROW(withTimeout(0, [&] { ran = true; }), TimeoutCancelled);
    EXPECT_FALSE(ran);
}

TEST(WithTimeout, NestedLimitsReportTheOneThatPassed)
{
    TestClock clock;
    FailureLog failures;
    JoiningScope scope(failures.handler(), clock);
    const auto deferred = scope.async(Dispatchers::io(), [] {
        try {
            // The outer limit is the shorter one. Its exception passes through the inner
            // withTimeout, which must not replace it with its own 5000.
            withTimeout(1000, [] { withTimeout(5000, [] { delay(kLongerThanAnyLimit); }); });
        } catch (const TimeoutCancelled& timedOut) {
            return timedOut.limitMillis();
        }
        // The type is spelled out because a lambda without a declared return type needs all its
        // returns to deduce the same one. A 0 would fail the comparison with 1000.
        return std::int64_t { 0 };
    });
    // Two limits and the innermost delay.
    ASSERT_TRUE(clock.awaitWaiters(3));

    clock.advanceBy(1000);

    EXPECT_EQ(deferred.await(), 1000);
}

TEST(NonCancellable, FinishesItsBodyAndTheCancellationTakesEffectAfter)
{
    TestClock clock;
    FailureLog failures;
    EventLog log;
    JoiningScope scope(failures.handler(), clock);
    const Job job = scope.launch(Dispatchers::io(), [&] {
        nonCancellable([&] {
            delay(100);
            log.add(isActive() ? "active inside" : "inactive inside");
        });
        log.add(isActive() ? "active after" : "inactive after");
        // isActive only reports the pending cancellation; this call throws it, which keeps the
        // next line from running.
        ensureActive();
        log.add("unreachable");
    });
    ASSERT_TRUE(clock.awaitWaiters(1));

    job.cancel();
    // The delay in the nonCancellable body goes on despite the cancel, so the job cannot complete
    // until the clock reaches 100.
    EXPECT_FALSE(job.isCompleted());
    clock.advanceBy(100);

    ASSERT_TRUE(eventually([&] { return job.isCompleted(); }));
    EXPECT_EQ(log.entries(), (std::vector<std::string> { "active inside", "inactive after" }));
    EXPECT_TRUE(job.isCancelled());
}

TEST(CurrentJob, OutsideATaskNothingIsCancelled)
{
    EXPECT_TRUE(isActive());
    EXPECT_NO_THROW(ensureActive());
    EXPECT_FALSE(currentStopToken().stop_possible());
}

} // namespace
} // namespace core
