#include "SteamScreensHarness.h"

#include "djmax/ui/steam/SteamHistoryController.h"

#include <gtest/gtest.h>

namespace djmax::ui::testing {
namespace {

using testing_support::pumpUntil;

struct HistoryPage {
    explicit HistoryPage(SteamScreensHarness& harness, int appId)
        : screens(harness.make())
    {
        screens->openPriceHistory(appId);
        controller.setScreens(screens.get());
    }

    bool settled()
    {
        return pumpUntil([&] { return !controller.loading(); }, kServicePatience);
    }

    std::unique_ptr<SteamScreens> screens;
    SteamHistoryController controller;
};

TEST(SteamHistoryController, AMissingPackShowsOnlyTheEmptyState)
{
    SteamScreensHarness harness;
    HistoryPage page(harness, 999);
    EXPECT_FALSE(page.controller.hasProduct());
    EXPECT_FALSE(page.controller.loading());
    EXPECT_EQ(harness.store.history.requestCount(), 0U);
}

TEST(SteamHistoryController, LoadsShowsAndOffersTheReferencePrice)
{
    SteamScreensHarness harness;
    harness.serveHistory(102, "19.90", 20);
    HistoryPage page(harness, 102);
    EXPECT_TRUE(page.controller.hasProduct());
    EXPECT_TRUE(page.controller.loading());
    ASSERT_TRUE(page.settled());
    EXPECT_TRUE(page.controller.hasHistory());
    EXPECT_FALSE(page.controller.failed());
    EXPECT_EQ(page.controller.chart()->pointCount(), 1);
    const QVariantMap header = page.controller.header();
    EXPECT_EQ(header[QStringLiteral("title")].toString().toStdString(), "Pack 102");
    EXPECT_EQ(header[QStringLiteral("regionLabel")].toString().toStdString(), "中国大陆 · CNY");
    // No store quote: the history's recent point stands in as a reference price.
    EXPECT_TRUE(header[QStringLiteral("tag")].toMap()[QStringLiteral("source")].toString().startsWith(
        QStringLiteral("参考 · ")));
}

TEST(SteamHistoryController, FailuresKeepTheStoredHistoryAndRetryForces)
{
    SteamScreensHarness harness;
    {
        HistoryPage first(harness, 103);
        ASSERT_TRUE(first.settled());
        EXPECT_TRUE(first.controller.failed());
        EXPECT_FALSE(first.controller.hasHistory());
        EXPECT_EQ(first.controller.failureText().toStdString(), "历史价格暂不可用");
    }

    harness.serveHistory(103, "9.90");
    // 30 s between attempts per pack.
    harness.store.world.clock.advanceBy(31'000);
    HistoryPage page(harness, 103);
    ASSERT_TRUE(page.settled());
    ASSERT_TRUE(page.controller.hasHistory());
    const std::size_t requests = harness.store.history.requestCount();

    // Fresh for six hours: an unforced load asks nothing; a retry forces a request, and its failure
    // keeps the stored chart under "更新失败 · 显示缓存".
    harness.store.history.setReply(103, "cn", testing_support::jsonReply(500, "{}"));
    harness.store.world.clock.advanceBy(31'000);
    page.controller.setLifecycleState(Qt::ApplicationHidden);
    page.controller.setLifecycleState(Qt::ApplicationActive);
    ASSERT_TRUE(page.settled());
    EXPECT_EQ(harness.store.history.requestCount(), requests);
    page.controller.retry();
    EXPECT_EQ(page.controller.retryCount(), 1);
    ASSERT_TRUE(pumpUntil([&] { return !page.controller.loading() && page.controller.failed(); }, kServicePatience));
    EXPECT_EQ(harness.store.history.requestCount(), requests + 1);
    EXPECT_TRUE(page.controller.hasHistory());
    EXPECT_EQ(page.controller.failureText().toStdString(), "更新失败 · 显示缓存");
}

TEST(SteamHistoryController, AHiddenWindowLoadsNothingAndShowsNoFailure)
{
    SteamScreensHarness harness;
    auto screens = harness.make();
    screens->openPriceHistory(101);
    SteamHistoryController controller;
    controller.setLifecycleState(Qt::ApplicationHidden);
    controller.setScreens(screens.get());
    EXPECT_FALSE(controller.loading());
    EXPECT_FALSE(controller.failed());
    // Every load runs in the graph's scope: once it is joined, none can still ask.
    harness.closeGraph();
    EXPECT_EQ(harness.store.history.requestCount(), 0U);
}

// The page's load runs in the player graph's scope, so closing the graph (a sign-out, the app
// quitting) ends it and waits for it before the store goes, even while the service keeps it waiting.
TEST(SteamHistoryController, ClosingTheGraphEndsALoadOnItsWay)
{
    SteamScreensHarness harness;
    harness.store.history.setReply(
        102, "cn", testing_support::jsonReply(200, test::historyReply({})).afterDelay(std::chrono::minutes(5)));
    HistoryPage page(harness, 102);
    ASSERT_TRUE(harness.store.history.server().waitForRequests(1, kServicePatience));
    ASSERT_TRUE(page.controller.loading());

    harness.closeGraph();
    ASSERT_TRUE(page.settled()) << "the cancelled load no longer shows as loading";
    EXPECT_FALSE(page.controller.failed()) << "a cancelled load is no failure";
}

} // namespace
} // namespace djmax::ui::testing
