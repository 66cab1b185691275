/*
 * Signals a ConflatedCalls in bursts and counts how often its function runs, then checks in a last
 * test that posted tasks belong to their scope. On the main dispatcher the test decides when work
 * runs by turning the loop, so plain ints are enough for counting. The overlap test uses the io
 * dispatcher with atomics, and holds a call open with promises to place its signals exactly.
 */
#include "AsyncTestHelpers.h"

#include "core/async/ConflatedCalls.h"
#include "core/async/Dispatchers.h"
#include "core/async/ScopeDispatcher.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

namespace core {
namespace {

using async_test::eventually;
using async_test::FailureLog;
using async_test::JoiningScope;
using testing_support::TestMain;

TEST(ConflatedCalls, SignalsBeforeACallRunsMergeIntoIt)
{
    TestMain main;
    int calls = 0;
    const auto calling = ConflatedCalls::create(Dispatchers::main(), [&] { ++calls; });
    // The loop has not turned yet, so all five signals meet the same pending call.
    for (int i = 0; i < 5; ++i) {
        calling->signal();
    }
    main.loop.runUntilIdle();
    EXPECT_EQ(calls, 1);

    // The merged call is over, so this signal has nothing to join and brings a new one.
    calling->signal();
    main.loop.runUntilIdle();
    EXPECT_EQ(calls, 2);
}

TEST(ConflatedCalls, ASignalDuringACallMakesOneMoreAndCallsNeverOverlap)
{
    std::atomic<int> calls { 0 };
    std::atomic<int> inside { 0 };
    std::atomic<bool> overlapped { false };
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const auto calling = ConflatedCalls::create(Dispatchers::io(), [&] {
        overlapped = overlapped || ++inside > 1;
        // Only the first call is held open. Later ones must run through, or the second could never
        // be counted.
        if (++calls == 1) {
            entered.set_value();
            released.wait();
        }
        --inside;
    });
    calling->signal();
    // Signals sent before the first call has begun would merge into it, and the count would stay
    // at 1.
    ASSERT_EQ(entered.get_future().wait_for(async_test::patience), std::future_status::ready);
    for (int i = 0; i < 3; ++i) {
        calling->signal();
    }
    release.set_value();

    EXPECT_TRUE(eventually([&] { return calls == 2; }));
    // The two calls are the held one and one for all three signals. Stopping keeps further calls
    // from starting before the count is read again.
    calling->stop();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(overlapped);
}

TEST(ConflatedCalls, NoCallStartsOnceStopped)
{
    TestMain main;
    int calls = 0;
    const auto calling = ConflatedCalls::create(Dispatchers::main(), [&] { ++calls; });
    // This signal is already pending when stop() comes, and the later one arrives after it;
    // neither may lead to a call.
    calling->signal();
    calling->stop();
    calling->signal();
    main.loop.runUntilIdle();
    EXPECT_EQ(calls, 0);
}

TEST(ScopeDispatcher, RunsTasksAsJobsOfTheScope)
{
    FailureLog failures;
    std::atomic<int> ran { 0 };
    {
        JoiningScope scope(failures.handler());
        ScopeDispatcher dispatcher(scope, Dispatchers::io());
        dispatcher.post([&] { ++ran; });
        // The exception must reach the failure handler of the scope, with its message, and must
        // not keep other tasks from running.
        dispatcher.post([] { throw InvalidState("follower broke"); });
        EXPECT_TRUE(eventually([&] { return ran == 1 && failures.texts().size() == 1; }));

        scope.cancelAndJoin();
        dispatcher.post([&] { ++ran; });
    }
    EXPECT_EQ(ran, 1) << "a task posted once the scope is cancelled never runs";
    EXPECT_EQ(failures.texts(), (std::vector<std::string> { "follower broke" }));
}

} // namespace
} // namespace core
