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

#include <thread>

namespace core {
namespace {

using async_test::FailureLog;
using testing_support::TestMain;

TEST(MainLoop, DelayedPostsRunInDueOrderAtTheirDueTime)
{
    TestMain main;
    std::vector<std::string> ran;
    const auto note = [&](const std::string& name) {
        return [&ran, &main, name] { ran.push_back(name + "@" + std::to_string(main.clock.monotonicMillis())); };
    };
    Dispatchers::main().postDelayed(300, note("c"));
    Dispatchers::main().postDelayed(100, note("a"));
    const DelayedPost dropped = Dispatchers::main().postDelayed(150, note("dropped"));
    Dispatchers::main().postDelayed(100, note("a2"));
    Dispatchers::main().postDelayed(200, note("b"));
    dropped.cancel();

    main.loop.advanceBy(99);
    EXPECT_TRUE(ran.empty());
    main.loop.advanceBy(200);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@100", "a2@100", "b@200"}));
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
    std::thread worker([&] { Dispatchers::mainImmediate().post([&] { ranFromWorker = Dispatchers::onMainThread(); }); });
    worker.join();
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
    ASSERT_TRUE(main.clock.awaitWaiters(1));

    main.loop.advanceBy(1999);
    EXPECT_TRUE(shown.empty());
    main.loop.advanceBy(1);

    ASSERT_TRUE(main.loop.runUntil([&] { return job.isCompleted(); }));
    EXPECT_EQ(shown, std::vector<std::string>{"after 2000 ms"});
}

TEST(MainLoop, ATaskOnMainImmediateRunsBeforeLaunchReturns)
{
    TestMain main;
    FailureLog failures;
    Scope scope(failures.handler(), main.clock);
    bool onMain = false;

    const Job job = scope.launch(Dispatchers::mainImmediate(), [&] { onMain = Dispatchers::onMainThread(); });

    EXPECT_TRUE(onMain);
    EXPECT_TRUE(job.isCompleted());
}

struct MainWait {
    std::string name;
    std::function<void(Scope&)> wait;
};

class MainNeverWaits : public ::testing::TestWithParam<MainWait> {};

TEST_P(MainNeverWaits, ABlockingCallOnMainIsRefused)
{
    TestMain main;
    FailureLog failures;
    Scope scope(failures.handler(), main.clock);

    EXPECT_THROW(GetParam().wait(scope), InvalidState);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, MainNeverWaits,
    ::testing::Values(MainWait{"join", [](Scope& scope) { scope.launch(Dispatchers::io(), [] {}).join(); }},
                      MainWait{"await", [](Scope& scope) { (void)scope.async(Dispatchers::io(), [] { return 1; }).await(); }},
                      MainWait{"cancelAndJoin", [](Scope& scope) { scope.cancelAndJoin(); }},
                      MainWait{"lock", [](Scope&) { FairMutex().lock(); }},
                      MainWait{"receive", [](Scope&) { Channel<int>().receive(); }},
                      MainWait{"delay", [](Scope&) { delay(1); }}),
    [](const auto& named) { return named.param.name; });

TEST(MainLoop, InstallationsNestAndRestoreWhatWasThereBefore)
{
    EXPECT_THROW((void)Dispatchers::main(), InvalidState);
    {
        TestMain outer;
        EXPECT_EQ(&Dispatchers::main(), &outer.loop);
        {
            TestMain inner;
            EXPECT_EQ(&Dispatchers::main(), &inner.loop);
        }
        EXPECT_EQ(&Dispatchers::main(), &outer.loop);
    }
    EXPECT_THROW((void)Dispatchers::main(), InvalidState);
    EXPECT_FALSE(Dispatchers::onMainThread());
}

} // namespace
} // namespace core
