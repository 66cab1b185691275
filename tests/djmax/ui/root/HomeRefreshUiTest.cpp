#include "djmax/ui/root/HomeRefreshUi.h"

#include "core/async/CurrentJob.h"
#include "core/async/Scope.h"
#include "support/ManualLoop.h"
#include "support/TestClock.h"
#include "ui/room/ScreenWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace djmax::ui {
namespace {

/// The service over a host whose check the test decides, on a Main loop the test pumps.
struct Service {
    Service()
    {
        host.publicCheck = [this](bool firstEntry) {
            firstEntries.push_back(firstEntry);
            if (checkWaits) {
                core::delay(10'000'000);
            }
            return checkProblems;
        };
        refresh = std::make_unique<HomeRefreshUi>(scope, loop, host, core::Scope::FailureHandler {});
    }
    // A cancelled check may still be waking on a worker; it reads the members below.
    ~Service() { scope.cancelAndJoin(); }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    void settle()
    {
        ASSERT_TRUE(loop.runUntil([&] { return !refresh->work()->busy(); }));
    }

    testing_support::TestClock clock;
    testing_support::ManualLoop loop { clock };
    core::Scope scope { [](std::exception_ptr) {}, clock };
    std::vector<bool> firstEntries;
    std::vector<std::string> checkProblems;
    bool checkWaits = false;
    bool gateOpen = true;
    int claims = 0;
    int finished = 0;
    HomeRefreshUi::Host host { {},
        [this] {
            ++claims;
            return std::exchange(gateOpen, false);
        },
        [this] { ++finished; } };
    std::unique_ptr<HomeRefreshUi> refresh;
};

TEST(HomeRefreshUiTest, ProblemsOfBothPartsBecomeOneMessageWithoutRepeats)
{
    Service s;
    s.checkProblems = { "软件更新：暂未完成，请稍后重试", "首页内容：价格服务不可用" };
    s.refresh->markHome("djmax", true);
    s.refresh->refresh("djmax", [] { return std::vector<std::string> { "首页内容：价格服务不可用" }; });
    EXPECT_TRUE(s.refresh->work()->busy());
    s.settle();
    EXPECT_EQ(s.refresh->message().toStdString(), "首页内容：价格服务不可用\n软件更新：暂未完成，请稍后重试");
    EXPECT_EQ(s.refresh->resultGame(), QStringLiteral("djmax"));
    EXPECT_EQ(s.finished, 1);
    EXPECT_EQ(s.firstEntries, std::vector<bool> { false });
}

TEST(HomeRefreshUiTest, BothPartsTimingOutGiveTheirTimeOutTexts)
{
    Service s;
    s.checkWaits = true;
    s.refresh->markHome("djmax", true);
    s.refresh->refresh("djmax", [] {
        core::delay(10'000'000);
        return std::vector<std::string> {};
    });
    ASSERT_TRUE(s.clock.awaitWaiters(2));
    // Time moves a second at a time, so each part meets its own limit whenever its wait began.
    for (int second = 0; second < 200 && s.refresh->work()->busy(); ++second) {
        s.clock.advanceBy(1'000);
        s.loop.runUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    s.settle();
    EXPECT_EQ(s.refresh->message().toStdString(), "首页内容：连接超时，可稍后重试\n公共检查：连接超时，可稍后重试");
}

TEST(HomeRefreshUiTest, AFailingPartSaysSoAndTheOtherStillCounts)
{
    Service s;
    s.checkProblems = { "公告：连接超时，可稍后重试" };
    s.refresh->markHome("djmax", true);
    s.refresh->refresh("djmax", []() -> std::vector<std::string> { throw std::runtime_error("boom"); });
    s.settle();
    EXPECT_EQ(s.refresh->message().toStdString(), "首页内容：暂未完成，请稍后重试\n公告：连接超时，可稍后重试");
}

TEST(HomeRefreshUiTest, ResultsReachOnlyAHomeThatStayedOnScreen)
{
    struct Case {
        std::string name;
        bool shownAtStart;
        bool leaveAndReturn;
        bool posted;
    };
    const std::vector<Case> cases {
        { "stayed", true, false, true },
        { "hidden at start", false, false, false },
        { "left and came back", true, true, false },
    };
    for (const Case& c : cases) {
        Service s;
        s.checkProblems = { "公告：暂未完成，请稍后重试" };
        s.checkWaits = false;
        s.refresh->markHome("djmax", c.shownAtStart);
        std::atomic<bool> release { false };
        s.refresh->refresh("djmax", [&] {
            while (!release) {
                core::delay(10);
            }
            return std::vector<std::string> {};
        });
        if (c.leaveAndReturn) {
            s.refresh->markHome("djmax", false);
        }
        s.refresh->markHome("djmax", true);
        release = true;
        for (int i = 0; i < 100 && s.refresh->work()->busy(); ++i) {
            s.clock.advanceBy(10);
            s.loop.runUntilIdle();
        }
        s.settle();
        EXPECT_EQ(!s.refresh->message().isEmpty(), c.posted) << c.name;
        EXPECT_EQ(s.finished, c.posted ? 1 : 0) << c.name;
    }
}

TEST(HomeRefreshUiTest, ARefreshWhileOneRunsChangesNothing)
{
    Service s;
    s.checkWaits = true;
    s.refresh->markHome("djmax", true);
    s.refresh->refresh("djmax");
    s.refresh->markHome("osu", true);
    s.refresh->refresh("osu");
    EXPECT_EQ(s.refresh->resultGame(), QStringLiteral("djmax"));
    EXPECT_EQ(s.firstEntries.size() <= 1, true);
    s.scope.cancel();
    s.settle();
    EXPECT_FALSE(s.refresh->work()->busy());
    EXPECT_TRUE(s.refresh->message().isEmpty());
    EXPECT_EQ(s.finished, 0);
}

TEST(HomeRefreshUiTest, ARefreshDroppedBeforeItBeganStillEnds)
{
    Service s;
    s.checkProblems = { "公告：暂未完成，请稍后重试" };
    s.refresh->markHome("djmax", true);
    int changes = 0;
    QObject::connect(s.refresh.get(), &HomeRefreshUi::changed, [&] { ++changes; });
    s.scope.cancel();
    s.refresh->refresh("djmax");
    EXPECT_TRUE(s.refresh->work()->busy());
    s.settle();
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(s.refresh->message().isEmpty());
    EXPECT_EQ(s.finished, 0);
    EXPECT_TRUE(s.firstEntries.empty());
}

TEST(HomeRefreshUiTest, LeavingAnotherHomeKeepsTheMessage)
{
    Service s;
    s.checkProblems = { "公告：暂未完成，请稍后重试" };
    s.refresh->markHome("djmax", true);
    s.refresh->refresh("djmax");
    s.settle();
    s.refresh->markHome("osu", false);
    EXPECT_FALSE(s.refresh->message().isEmpty());
    s.refresh->markHome("djmax", false);
    EXPECT_TRUE(s.refresh->message().isEmpty());
}

TEST(HomeRefreshUiTest, TheFirstEntryRefreshRunsOncePerProcessAndOnlyOnAShownHome)
{
    Service s;
    s.refresh->enterFirstHome("djmax");
    EXPECT_EQ(s.claims, 0);
    EXPECT_FALSE(s.refresh->work()->busy());
    s.refresh->markHome("djmax", true);
    s.refresh->enterFirstHome("djmax");
    s.settle();
    s.refresh->enterFirstHome("djmax");
    s.settle();
    EXPECT_EQ(s.claims, 2);
    EXPECT_EQ(s.firstEntries, std::vector<bool> { true });
}

} // namespace
} // namespace djmax::ui
