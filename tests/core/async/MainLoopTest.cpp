/*
 * Runs work on a main dispatcher under a test clock, so that delays of seconds are checked without
 * waiting for them. A test creates a TestMain, posts through Dispatchers and then pumps main.loop
 * from its own thread; apart from the immediate dispatcher, nothing posted to main runs before
 * that pump. Where a worker takes part, the test first waits until it is parked on the clock or
 * has finished. The last two tests cover the edges of an installation: posts made while no main
 * exists, and posts that race with its end.
 */
#include "AsyncTestHelpers.h"

#include "core/Failure.h"
#include "core/async/Channel.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/FairMutex.h"
#include "core/async/MainDispatcher.h"
#include "core/async/Scope.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace core {
namespace {

using async_test::FailureLog;
using testing_support::TestMain;

TEST(MainLoop, DelayedPostsRunInDueOrderAtTheirDueTime)
{
    TestMain main;
    std::vector<std::string> ran;
    // The task reads the clock when it runs, not when it is posted, so each entry shows the time
    // the task saw. The name is captured by value because the string passed in is gone by then.
    const auto note = [&](const std::string& name) {
        return [&ran, &main, name] { ran.push_back(name + "@" + std::to_string(main.clock.monotonicMillis())); };
    };
    Dispatchers::main().postDelayed(300, note("c"));
    Dispatchers::main().postDelayed(100, note("a"));
    const DelayedPost dropped = Dispatchers::main().postDelayed(150, note("dropped"));
    // Due at the same moment as "a" but posted later, so it must come second: ties go by posting
    // order.
    Dispatchers::main().postDelayed(100, note("a2"));
    Dispatchers::main().postDelayed(200, note("b"));
    dropped.cancel();

    main.loop.advanceBy(99);
    EXPECT_TRUE(ran.empty());
    // 99 + 200 = 299, which passes 100 and 200 but stops one millisecond short of "c". The entries
    // say @100 and @200 rather than @299, so the loop must set the clock to each due time before
    // it runs the task.
    main.loop.advanceBy(200);
    EXPECT_EQ(ran, (std::vector<std::string> { "a@100", "a2@100", "b@200" }));
    EXPECT_EQ(main.clock.monotonicMillis(), 299);
    main.loop.advanceBy(1);

    EXPECT_EQ(ran.back(), "c@300");
    EXPECT_EQ(ran.size(), 4U);
}

TEST(MainLoop, MainImmediateRunsInlineOnMainAndQueuesFromElsewhere)
{
    TestMain main;
    bool ranInline = false;
    Dispatchers::mainImmediate().post([&] { ranInline = true; });
    EXPECT_TRUE(ranInline);

    bool ranFromWorker = false;
    std::thread worker(
        [&] { Dispatchers::mainImmediate().post([&] { ranFromWorker = Dispatchers::onMainThread(); }); });
    worker.join();
    // The worker has ended, yet its task has not run: off the main thread the immediate dispatcher
    // only queues. The flag can be a plain bool because the task writes it on this thread, during
    // the pump below.
    EXPECT_FALSE(ranFromWorker);
    main.loop.runUntilIdle();
    EXPECT_TRUE(ranFromWorker);
}

TEST(MainLoop, WorkerDelaysAndPostsBackToMainUnderTheTestClock)
{
    TestMain main;
    FailureLog failures;
    Scope scope(failures.handler(), main.clock);
    std::vector<std::string> shown;
    const Job job = scope.launch(Dispatchers::io(), [&] {
        delay(2000);
        Dispatchers::main().post([&] { shown.push_back("after 2000 ms"); });
    });
    // Without this wait the clock could move before the worker has reached its delay, and the 2000
    // ms would then count from a later start.
    ASSERT_TRUE(main.clock.awaitWaiters(1));

    main.loop.advanceBy(1999);
    EXPECT_TRUE(shown.empty());
    main.loop.advanceBy(1);

    // Advancing the clock only wakes the worker. Its post and the end of its job still take real
    // time on another thread, so the loop is pumped until the job is over.
    ASSERT_TRUE(main.loop.runUntil([&] { return job.isCompleted(); }));
    EXPECT_EQ(shown, std::vector<std::string> { "after 2000 ms" });
}

TEST(MainLoop, ATaskOnMainImmediateRunsBeforeLaunchReturns)
{
    TestMain main;
    FailureLog failures;
    Scope scope(failures.handler(), main.clock);
    bool onMain = false;

    const Job job = scope.launch(Dispatchers::mainImmediate(), [&] { onMain = Dispatchers::onMainThread(); });

    // Nothing pumps the loop between the launch and these checks, so the body must have run inside
    // launch itself.
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(job.isCompleted());
}

struct MainWait {
    std::string name;
    std::function<void(Scope&)> wait;
};

class MainNeverWaits : public ::testing::TestWithParam<MainWait> { };

TEST_P(MainNeverWaits, ABlockingCallOnMainIsRefused)
{
    TestMain main;
    FailureLog failures;
    Scope scope(failures.handler(), main.clock);

    // TestMain makes this thread the main one, so the call has to throw here. If it blocked
    // instead, a case such as "receive" on an empty channel without a sender would hang the test.
    EXPECT_THROW(GetParam().wait(scope), InvalidState);
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Waits, MainNeverWaits,
    ::testing::Values(MainWait { "join", [](Scope& scope) { scope.launch(Dispatchers::io(), [] {}).join(); } },
        MainWait { "await", [](Scope& scope) { (void)scope.async(Dispatchers::io(), [] { return 1; }).await(); } },
        MainWait { "cancelAndJoin", [](Scope& scope) { scope.cancelAndJoin(); } },
        MainWait { "lock", [](Scope&) { FairMutex().lock(); } },
        MainWait { "receive", [](Scope&) { Channel<int>().receive(); } },
        MainWait { "delay", [](Scope&) { delay(1); } }),
    [](const auto& named) { return named.param.name; });

TEST(MainLoop, InstallationsNestAndRestoreWhatWasThereBefore)
{
    std::vector<std::string> ran;
    const auto post = [&](const std::string& name) { Dispatchers::main().post([&ran, name] { ran.push_back(name); }); };
    EXPECT_FALSE(Dispatchers::onMainThread());
    {
        TestMain outer;
        post("outer");
        {
            TestMain inner;
            post("inner");
            // Pumps the inner loop only. "outer" stays in the outer loop's queue until that one is
            // pumped, which is why "inner" comes first in the result.
            inner.loop.runUntilIdle();
        }
        post("outer again");
        outer.loop.runUntilIdle();
    }
    EXPECT_EQ(ran, (std::vector<std::string> { "inner", "outer", "outer again" }));
    EXPECT_FALSE(Dispatchers::onMainThread());
}

// Workers that outlive the UI loop (a cancelled load finishing at exit) may still post to Main.
TEST(MainShutdown, PostingWithoutAnInstalledMainDoesNothing)
{
    // Keeps the address of the dispatcher past the end of its installation, as a worker holding on
    // to it would. The object behind it must still accept posts then.
    MainDispatcher* main = nullptr;
    {
        TestMain running;
        main = &Dispatchers::main();
    }
    bool ran = false;
    std::thread worker([&] {
        main->post([&] { ran = true; });
        Dispatchers::main().post([&] { ran = true; });
        EXPECT_TRUE(Dispatchers::main().postDelayed(10, [&] { ran = true; }).isCancelled());
        Dispatchers::mainImmediate().post([&] { ran = true; });
    });
    worker.join();

    // A new main is installed and pumped well past the 10 ms delay, so a post that had been kept
    // would run now and set the flag.
    TestMain later;
    later.loop.advanceBy(100);
    EXPECT_FALSE(ran) << "what was posted while no Main was installed is dropped, not kept for the next one";
}

TEST(MainShutdown, TheLoopMayEndWhileWorkersKeepPosting)
{
    std::atomic<bool> stop { false };
    std::atomic<int> posted { 0 };
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            while (!stop) {
                Dispatchers::main().post([] {});
                ++posted;
            }
        });
    }
    // Each Main ends with the workers' posts still queued: pumping it until idle would never end while
    // four threads post without pause.
    for (int round = 0; round < 50; ++round) {
        TestMain main;
        // Twenty more posts make sure the workers are posting while this main is installed. A
        // worker counts after it posts, so at most four of the twenty can date from before the
        // installation.
        const int before = posted;
        while (posted < before + 20) {
            std::this_thread::yield();
        }
    }
    // Must come before the joins, since the workers loop until they see it. Between rounds and
    // from here on their posts may find no main at all.
    stop = true;
    for (std::thread& worker : workers) {
        worker.join();
    }
}

} // namespace
} // namespace core
