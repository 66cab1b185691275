/*
 * Cancels tasks that are blocked, queued or wrapped in a handler for std::exception, and checks
 * how each of them ends. Most cases start a body on the io dispatcher, wait until it is known to
 * be running or blocked, cancel from the test thread and then wait for the outcome. Time comes
 * from a TestClock that is not advanced here, so a delay can end only through cancellation. The
 * parameterised suite runs one body over a table of waits, so another kind of wait needs just one
 * more row.
 */
#include "AsyncTestHelpers.h"

#include "core/async/Cancelled.h"
#include "core/async/Channel.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/EventFlow.h"
#include "core/async/FairMutex.h"
#include "core/async/Scope.h"
#include "support/ManualLoop.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

namespace core {
namespace {

using async_test::EventLog;
using async_test::eventually;
using async_test::FailureLog;
using async_test::JoiningScope;
using testing_support::ManualLoop;
using testing_support::TestClock;

// An hour in milliseconds of TestClock time.
constexpr std::int64_t forever = 3'600'000;

TEST(Cancelled, IsNoStdExceptionSoGenericHandlersMissIt)
{
    // Checked at compile time: with std::exception as a base, an ordinary catch block in a task
    // body would swallow the cancellation.
    static_assert(!std::is_base_of_v<std::exception, Cancelled>);
    // Because of this base, a handler for TimeoutCancelled has to stand before one for Cancelled,
    // or it is never reached.
    static_assert(std::is_base_of_v<Cancelled, TimeoutCancelled>);

    bool swallowed = false;
    std::string message;
    try {
        try {
            throw Cancelled("账号已切换");
        } catch (const std::exception&) {
            swallowed = true;
        }
    } catch (const Cancelled& cancelled) {
        message = cancelled.message();
    }
    EXPECT_FALSE(swallowed);
    EXPECT_EQ(message, "账号已切换");
}

TEST(Cancellation, PassesThroughStdExceptionCatchAndEndsTheTaskSilently)
{
    TestClock clock;
    FailureLog failures;
    EventLog log;
    JoiningScope scope(failures.handler(), clock);
    const Job job = scope.launch(Dispatchers::io(), [&] {
        try {
            delay(forever);
        } catch (const std::exception&) {
            log.add("swallowed");
        }
        log.add("went on");
    });
    // A job cancelled while still queued ends without running its body, and the catch block would
    // then go untested.
    ASSERT_TRUE(clock.awaitWaiters(1));

    job.cancel();

    ASSERT_TRUE(eventually([&] { return job.isCompleted(); }));
    EXPECT_TRUE(job.isCancelled());
    // Empty means that neither the catch block nor the line after it ran: the cancellation unwound
    // the whole body.
    EXPECT_TRUE(log.entries().empty());
    EXPECT_TRUE(failures.texts().empty());
}

TEST(Cancellation, CarriesTheScopesMessageIntoItsTasks)
{
    TestClock clock;
    FailureLog failures;
    EventLog log;
    JoiningScope scope(failures.handler(), clock);
    Scope child = scope.child();
    child.launch(Dispatchers::io(), [&] {
        try {
            delay(forever);
        } catch (const Cancelled& cancelled) {
            log.add(cancelled.message());
            throw;
        }
    });
    ASSERT_TRUE(clock.awaitWaiters(1));

    // The parent is cancelled, not the child that owns the task, so the message has to travel down
    // one level.
    scope.cancel("账号已切换");

    ASSERT_TRUE(log.reaches(1));
    EXPECT_EQ(log.entries(), std::vector<std::string> { "账号已切换" });
}

TEST(Cancellation, OfAQueuedTaskEndsItWithoutRunningIt)
{
    TestClock clock;
    ManualLoop loop(clock);
    FailureLog failures;
    bool ran = false;
    Scope scope(failures.handler(), clock);
    // Nothing turns the loop before the cancel, so the task is still queued at that point.
    const Job job = scope.launch(loop, [&] { ran = true; });

    job.cancel();

    EXPECT_TRUE(job.isCompleted());
    // The loop gets its turn even so, to show that an entry left in the queue does not run the
    // body.
    loop.runUntilIdle();
    EXPECT_FALSE(ran);
}

// Each case blocks in one kind of wait; cancelling the task must end the wait with Cancelled.
struct BlockingWait {
    std::string name;
    // Runs inside the task under test. The other scope holds tasks to wait for that job.cancel()
    // does not reach.
    std::function<void(TestClock& clock, Scope& other)> wait;
};

class CancellationWakes : public ::testing::TestWithParam<BlockingWait> { };

TEST_P(CancellationWakes, TheBlockedWait)
{
    TestClock clock;
    FailureLog failures;
    EventLog log;
    JoiningScope scope(failures.handler(), clock);
    JoiningScope other(failures.handler(), clock);
    const Job job = scope.launch(Dispatchers::io(), [&] {
        log.add("started");
        try {
            GetParam().wait(clock, other);
            log.add("returned");
        } catch (const Cancelled& cancelled) {
            log.add("cancelled: " + cancelled.message());
            throw;
        }
    });

    // The entry shows that the body runs, not that it blocks already. If the cancel comes in
    // between, the wait must still throw Cancelled, so the expected log is the same.
    ASSERT_TRUE(log.reaches(1));

    job.cancel("stop");

    ASSERT_TRUE(eventually([&] { return job.isCompleted(); }));
    EXPECT_EQ(log.entries(), (std::vector<std::string> { "started", "cancelled: stop" }));
    EXPECT_TRUE(failures.texts().empty());
}

// Nothing but cancellation can end these waits. For await and join the task waited for keeps
// running in the other scope, so the wait has to end by itself. In the time limit row the outer
// message "stop" must come through, not a time-out.
const BlockingWait blockingWaits[] = {
    { "delay", [](TestClock&, Scope&) { delay(forever); } },
    { "lock",
        [](TestClock&, Scope&) {
            FairMutex mutex;
            ASSERT_TRUE(mutex.tryLock());
            // The same task already holds the mutex, so nobody is left to release it.
            mutex.lock();
        } },
    { "receive", [](TestClock&, Scope&) { Channel<int>().receive(); } },
    { "send",
        [](TestClock&, Scope&) {
            Channel<int> channel(1);
            channel.send(1);
            channel.send(2);
        } },
    { "emit",
        [](TestClock&, Scope&) {
            EventFlow<int> flow(1);
            // Kept in a named local, because without a collector events are dropped and the second
            // emit would return at once.
            const auto collector = flow.collect();
            flow.emit(1);
            flow.emit(2);
        } },
    { "collect",
        [](TestClock&, Scope&) {
            EventFlow<int> flow(1);
            flow.collect().receive();
        } },
    { "await", [](TestClock&, Scope& other) { other.async(Dispatchers::io(), [] { delay(forever); }).await(); } },
    { "join", [](TestClock&, Scope& other) { other.launch(Dispatchers::io(), [] { delay(forever); }).join(); } },
    { "time limit", [](TestClock&, Scope&) { withTimeout(forever, [] { delay(forever); }); } },
};

// A test name may hold only letters, digits and underscores, so "time limit" becomes "time_limit".
INSTANTIATE_TEST_SUITE_P(Waits, CancellationWakes, ::testing::ValuesIn(blockingWaits), [](const auto& named) {
    std::string name = named.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

} // namespace
} // namespace core
