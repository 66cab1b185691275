/*
 * Checks how tasks end, by returning, throwing or being cancelled, and what that means for the
 * job, its siblings, its parent scope and whoever waits for it. Apart from the tasks given to a
 * held dispatcher, the tasks run on worker threads, so the tests park them on a channel or in a
 * long delay and wait for the outcome instead of assuming it. A channel or test clock that a task
 * uses is declared before the scope, so it is destroyed after it.
 */
#include "AsyncTestHelpers.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Channel.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatcher.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

namespace core {
namespace {

using async_test::EventLog;
using async_test::eventually;
using async_test::FailureLog;
using async_test::JoiningScope;
using testing_support::TestClock;

// One hour in milliseconds. No test here advances its clock, so a task in a delay of this length
// leaves it only through cancellation.
constexpr std::int64_t kUntilCancelled = 3'600'000;

// Pairs a kind of scope with what one failing task does to the others in it.
struct FailurePolicy {
    Scope::Kind kind;
    bool siblingCancelled;
};

class ScopeFailure : public ::testing::TestWithParam<FailurePolicy> { };

TEST_P(ScopeFailure, ReachesTheHandlerAndCancelsSiblingsOnlyInAPlainScope)
{
    TestClock clock;
    FailureLog failures;
    Channel<int> go;
    JoiningScope scope(failures.handler(), clock, GetParam().kind);
    // Blocks on an empty channel, so the sibling stays active until it is cancelled or the test
    // sends a value.
    const Job sibling = scope.launch(Dispatchers::io(), [&] { go.receive(); });

    const Job failing = scope.launch(Dispatchers::io(), [] { throw IoError("磁盘已满", false); });

    ASSERT_TRUE(eventually([&] { return failing.isCompleted(); }));
    // Read as soon as the job is completed, so the handler must have been called before the job
    // counts as ended.
    EXPECT_EQ(failures.texts(), std::vector<std::string> { "磁盘已满" });
    // A job that ends by an exception counts as cancelled as well as completed.
    EXPECT_TRUE(failing.isCancelled());
    if (GetParam().siblingCancelled) {
        ASSERT_TRUE(eventually([&] { return sibling.isCompleted(); }));
        EXPECT_TRUE(sibling.isCancelled());
        EXPECT_FALSE(scope.isActive());
    } else {
        EXPECT_TRUE(sibling.isActive());
        // The value lets the sibling return normally, which shows that it was left alone:
        // completed, but not cancelled.
        go.send(1);
        ASSERT_TRUE(eventually([&] { return sibling.isCompleted(); }));
        EXPECT_FALSE(sibling.isCancelled());
        EXPECT_TRUE(scope.isActive());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScopeFailure,
    ::testing::Values(FailurePolicy { Scope::Kind::Supervisor, false }, FailurePolicy { Scope::Kind::Plain, true }));

TEST(Scope, LaunchAfterCancelIsBornCancelledAndNeverRuns)
{
    FailureLog failures;
    std::atomic<bool> ran { false };
    JoiningScope scope(failures.handler());
    scope.cancel();

    const Job job = scope.launch(Dispatchers::io(), [&] { ran = true; });

    // Checked without waiting: the job has to be over by the time launch returns.
    EXPECT_TRUE(job.isCompleted());
    EXPECT_TRUE(job.isCancelled());
    EXPECT_FALSE(ran);
}

/// Keeps what is posted to it until the test runs it, on a thread of the test's choosing.
class HeldDispatcher final : public Dispatcher {
public:
    // There is room for one task only; a second post before runHeld replaces the first.
    void post(std::function<void()> task) override { held_ = std::move(task); }
    // Empties the slot before calling, so the task can be destroyed as soon as it returns and the
    // slot is free again. With nothing held the call throws std::bad_function_call. There is no
    // lock, so callers must order post and runHeld themselves.
    void runHeld() { std::exchange(held_, nullptr)(); }

private:
    std::function<void()> held_;
};

// A cancel that meets a task just as a worker starts it: either the body never runs, or the job
// counts as ended only once the body has. Joiners released early let the body outlive what it uses.
TEST(Scope, ATaskCancelledAsItStartsNeverOutlivesItsJob)
{
    FailureLog failures;
    JoiningScope scope(failures.handler());
    HeldDispatcher held;
    std::atomic<int> round { 0 };
    std::atomic<int> started { 0 };
    std::atomic<int> ran { 0 };
    std::atomic<int> endedWhileRunning { 0 };
    constexpr int kRounds = 10'000;
    std::optional<Job> job;
    // Both threads start a round together, one cancelling and one running the task.
    std::atomic<int> finished { 0 };
    // A barrier for two threads. Each adds one per round, so both leave round r once the count is
    // 2 * r, for example 6 in round 3. The counter is never reset, so neither thread can slip into
    // the next round alone.
    const auto meet = [&started](int r) {
        ++started;
        while (started.load() < 2 * r) {
            std::this_thread::yield();
        }
    };
    std::thread worker([&] {
        for (int r = 1; r <= kRounds; ++r) {
            // The round number is stored only after launch has posted, so the worker finds the
            // task in the held dispatcher when it calls runHeld.
            while (round.load() < r) {
                std::this_thread::yield();
            }
            meet(r);
            held.runHeld();
            finished = r;
        }
    });
    for (int r = 1; r <= kRounds; ++r) {
        job = scope.launch(held, [&] {
            ++ran;
            const Job self = *currentJob();
            // The body polls its own job for a while, which gives the cancel time to land in the
            // middle of it. Seeing the job completed while the body is still running is the very
            // case this test rules out.
            for (int spin = 0; spin < 2000; ++spin) {
                if (self.isCompleted()) {
                    ++endedWhileRunning;
                    return;
                }
            }
        });
        round = r;
        meet(r);
        job->cancel();
        job->join();
        // If the cancel won, join can return before the worker has even taken the task. Launching
        // again at that point would write the held slot while the worker reads it, so the round
        // ends only when the worker is through.
        while (finished.load() < r) {
            std::this_thread::yield();
        }
    }
    worker.join();
    // The message tells how many bodies really ran, since a round that the cancel wins adds
    // nothing to either counter.
    EXPECT_EQ(endedWhileRunning.load(), 0) << "of " << ran.load() << " bodies that ran";
    EXPECT_TRUE(failures.texts().empty());
}

TEST(Scope, AwaitGivesTheValueOrRethrowsWithoutTroublingTheHandler)
{
    FailureLog failures;
    JoiningScope scope(failures.handler());

    EXPECT_EQ(scope.async(Dispatchers::compute(), [] { return 6 * 7; }).await(), 42);
    const auto failed = scope.async(Dispatchers::compute(), []() -> int { throw IoError("读取失败", true); });
    try {
        failed.await();
        // Without this line an await that returned normally would let the test pass with no check
        // made.
        ADD_FAILURE() << "await returned";
    } catch (const IoError& error) {
        EXPECT_EQ(error.message(), "读取失败");
        EXPECT_TRUE(error.notFound());
    }
    // The exception went to whoever awaited the result, so it is neither reported to the handler
    // nor allowed to end the scope.
    EXPECT_TRUE(failures.texts().empty());
    EXPECT_TRUE(scope.isActive());
}

TEST(Scope, AwaitOfACancelledTaskThrowsItsCancellation)
{
    TestClock clock;
    FailureLog failures;
    JoiningScope scope(failures.handler(), clock);
    const auto deferred = scope.async(Dispatchers::io(), [] {
        delay(kUntilCancelled);
        return 1;
    });
    // Nothing waits for the task to start, so the cancel may find it still queued or already in
    // its delay. Await must give the same text in both cases.
    deferred.cancel("已取消");

    try {
        deferred.await();
        ADD_FAILURE() << "await returned";
    } catch (const Cancelled& cancelled) {
        EXPECT_EQ(cancelled.message(), "已取消");
    }
}

TEST(Scope, CancellingAParentReachesChildScopesButNotTheOtherWayRound)
{
    TestClock clock;
    FailureLog failures;
    JoiningScope parent(failures.handler(), clock);
    Scope child = parent.child();
    const Job parentTask = parent.launch(Dispatchers::io(), [] { delay(kUntilCancelled); });
    const Job childTask = child.launch(Dispatchers::io(), [] { delay(kUntilCancelled); });

    child.cancel();
    ASSERT_TRUE(eventually([&] { return childTask.isCompleted(); }));
    EXPECT_TRUE(parentTask.isActive());
    EXPECT_TRUE(parent.isActive());

    // The first child is already cancelled, so a fresh one is needed to show that cancelling the
    // parent reaches downwards.
    Scope second = parent.child();
    const Job secondTask = second.launch(Dispatchers::io(), [] { delay(kUntilCancelled); });
    parent.cancel();
    ASSERT_TRUE(eventually([&] { return secondTask.isCompleted() && parentTask.isCompleted(); }));
    EXPECT_FALSE(second.isActive());
}

TEST(Scope, CancelAndJoinWaitsForEveryTaskToFinishItsCleanUp)
{
    TestClock clock;
    FailureLog failures;
    Channel<int> release;
    EventLog cleaning;
    std::atomic<int> cleaned { 0 };
    JoiningScope scope(failures.handler(), clock);
    Scope child = scope.child();
    const auto task = [&] {
        // Cancellation makes the delay throw. The clean-up then blocks on a channel, which a
        // cancelled task may do only inside nonCancellable, and the rethrow lets the job still end
        // as cancelled.
        try {
            delay(kUntilCancelled);
        } catch (const Cancelled&) {
            nonCancellable([&] {
                cleaning.add("cleaning");
                release.receive();
                ++cleaned;
            });
            throw;
        }
    };
    scope.launch(Dispatchers::io(), task);
    child.launch(Dispatchers::io(), task);
    // Both tasks must be in their delay before the cancel. One cancelled before it started would
    // skip its body, and its clean-up would never be logged.
    ASSERT_TRUE(clock.awaitWaiters(2));

    // -1 stands for "not joined yet", which differs from a join that returned with nothing
    // cleaned.
    std::atomic<int> cleanedWhenJoined { -1 };
    std::thread joiner([&] {
        scope.cancelAndJoin();
        cleanedWhenJoined = cleaned.load();
    });
    EXPECT_TRUE(cleaning.reaches(2));
    // Both clean-ups are now blocked on the channel, so cancelAndJoin must still be waiting, for
    // the child scope's task too.
    EXPECT_EQ(cleanedWhenJoined.load(), -1);
    // Two sends for two blocked clean-ups, as each receive takes one value.
    release.send(1);
    release.send(2);
    joiner.join();

    EXPECT_EQ(cleanedWhenJoined.load(), 2);
}

TEST(Scope, CurrentJobInsideATaskIsTheLaunchedJob)
{
    FailureLog failures;
    Channel<Job> seen;
    Channel<int> go;
    JoiningScope scope(failures.handler());

    // The task waits for a value that is sent only after launch has returned, so it looks up its
    // job when the launch is already complete.
    const Job job = scope.launch(Dispatchers::io(), [&] {
        go.receive();
        seen.send(*currentJob());
    });
    go.send(1);

    EXPECT_TRUE(seen.receive() == job);
    // The test's own thread is not running a task, so it has no current job.
    EXPECT_FALSE(currentJob().has_value());
}

} // namespace
} // namespace core
