/*
 * Drives the Steam screens the way their pages would, then reads the list models, recorded routes,
 * opened links and the requests that reached the loopback services. Answers from those services
 * come in through workers, so a test pumps the Qt loop until a condition holds; what the screens
 * work out themselves is checked right after the call. The harness stands before the screens in
 * each test, because they hold pointers into it and have to be destroyed first.
 */
#include "SteamScreensHarness.h"

#include "djmax/data/steam/PassNotificationDelegate.h"
#include "support/qt/MainBarrier.h"

#include "core/async/Latch.h"
#include "ui/room/ScreenWork.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace djmax::ui::testing {
namespace {

using testing_support::drainMain;
using testing_support::pumpUntil;

// Copies the row keys in display order, so one comparison covers which rows exist and how they are
// sorted.
std::vector<std::string> keys(const design::KeyedListModel& model)
{
    std::vector<std::string> out;
    for (const auto& item : model.items()) {
        out.push_back(item.key.toStdString());
    }
    return out;
}

// Nothing is pumped here: the store was initialised while the harness was built, and make() has
// drained Main, so the lists already hold the shipped pass and the five products.
TEST(SteamScreens, ListsFollowTheStoresState)
{
    SteamScreensHarness harness;
    const auto screens = harness.make();
    EXPECT_EQ(
        keys(*screens->homeItems()), (std::vector<std::string> { "current-pass", "latest-packs", "deals-entry" }));
    EXPECT_EQ(keys(*screens->passItems()), (std::vector<std::string> { "pass-reminder", "pass:12" }));
    EXPECT_EQ(keys(*screens->dealsItems()),
        (std::vector<std::string> {
            "steam-controls", "steam:105", "steam:104", "steam:103", "steam:102", "steam:101" }));

    // The controls row stays at index 0 in both orders, so the products start at index 1: 105 down
    // to 101 at first, 101 upwards after the switch.
    screens->setNewestFirst(false);
    EXPECT_EQ(keys(*screens->dealsItems())[1], "steam:101");
    EXPECT_EQ(keys(*screens->dealsItems())[2], "steam:102");
    screens->setQuery(QStringLiteral("pack 103"));
    EXPECT_EQ(keys(*screens->dealsItems()), (std::vector<std::string> { "steam-controls", "steam:103" }));
    // The controls row stays even when nothing matches, and a "steam-empty" row takes the place of
    // the products.
    screens->setQuery(QStringLiteral("nothing like it"));
    EXPECT_EQ(keys(*screens->dealsItems()), (std::vector<std::string> { "steam-controls", "steam-empty" }));
}

TEST(SteamScreens, TheDealsPageFetchesItsRegionWhileShown)
{
    SteamScreensHarness harness;
    // The replies for both regions are in place before the screens exist, so a fetch finds its
    // answer whenever it starts.
    harness.price("cn", "CNY");
    harness.price("jp", "JPY");
    const auto screens = harness.make("jp");
    EXPECT_EQ(screens->region().toStdString(), "jp");

    // Not on the deals page, or not shown: nothing is fetched.
    screens->setRoute(QStringLiteral("steam"));
    screens->setActive(false);
    // The route leaves the deals page before the screens become active. The other way round, both
    // conditions would hold for a moment and a fetch for "jp" could start.
    screens->setRoute(QStringLiteral("home"));
    screens->setActive(true);
    EXPECT_TRUE(harness.store.steam.requestedIds("jp", true).empty());

    // The screens are already active, so the change of route alone has to start the fetch.
    screens->setRoute(QStringLiteral("steam"));
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The size check guards the index: row 0 is the controls, row 1 the first product,
            // whose tag reads as priced once the reply has been taken into the list.
            return screens->dealsItems()->items().size() > 1
                && screens->dealsItems()
                       ->items()[1]
                       .payload.toMap()[QStringLiteral("tag")]
                       .toMap()[QStringLiteral("priced")]
                       .toBool();
        },
        kServicePatience));
    EXPECT_FALSE(harness.store.steam.requestedIds("jp", true).empty());

    // The argument is an index into the region table, where 0 is "cn". The region and the stored
    // preference change at once; the fetch follows, so the request is the part that is waited for.
    screens->chooseRegion(0);
    EXPECT_EQ(screens->region().toStdString(), "cn");
    EXPECT_EQ(harness.pickedRegions, std::vector<std::string> { "cn" });
    ASSERT_TRUE(pumpUntil([&] { return !harness.store.steam.requestedIds("cn", true).empty(); }, kServicePatience));
    EXPECT_EQ(screens->dealsItems()->items()[0].payload.toMap()[QStringLiteral("regionLabel")].toString().toStdString(),
        "中国大陆 · CNY");
    // Out-of-table choices change nothing.
    screens->chooseRegion(6);
    // The recorded picks are the evidence: an accepted index would add a second entry to the one
    // left by chooseRegion(0).
    screens->chooseRegion(-1);
    EXPECT_EQ(harness.pickedRegions.size(), 1U);
}

TEST(SteamScreens, AStoredRegionOutsideTheTableReadsAsMainlandChina)
{
    SteamScreensHarness harness;
    // The match is exact: "CN" differs by case and "jp " by a trailing space, and neither is
    // folded or trimmed into a known region.
    for (const char* stored : { "", "xx", "CN", "jp " }) {
        EXPECT_EQ(harness.make(stored)->region().toStdString(), "cn") << stored;
    }
}

TEST(SteamScreens, PagesMoveOnlyThroughTheRoom)
{
    SteamScreensHarness harness;
    const auto screens = harness.make();
    screens->openHomePasses();
    EXPECT_EQ(screens->passOrigin().toStdString(), "home");
    screens->backFromPasses();
    screens->openPasses();
    EXPECT_EQ(screens->passOrigin().toStdString(), "steam");
    screens->backFromPasses();
    screens->openDeals();
    screens->openPriceHistory(103);
    EXPECT_EQ(screens->appId(), 103);
    // One route per page call, in order. The way back depends on the origin: passes opened from
    // the home return to "home", those opened by openPasses() to "steam". The second "steam" in a
    // row comes from openDeals().
    EXPECT_EQ(harness.routes,
        (std::vector<std::string> { "steam-passes", "home", "steam-passes", "steam", "steam", "steam-detail" }));
}

TEST(SteamScreens, OpeningAReminderOpensTheSeasonList)
{
    SteamScreensHarness harness;
    // Declared before the screens, which subscribe through a pointer to its flow, so the flow
    // outlives them.
    PassNotificationDelegate delegate("net.scorvane.app");
    const auto screens = harness.make("", &delegate.openRequests());
    int requested = 0;
    QObject::connect(screens.get(), &SteamScreens::passesRequested, screens.get(), [&] { ++requested; });
    // The flow's current value (no reminder opened yet) is handed to Main when the screens subscribe.
    ASSERT_TRUE(drainMain());
    // That first value must not count as an opening, or the screens would start on the season
    // list.
    EXPECT_TRUE(harness.routes.empty());

    // Another notification's opening, and a dismissal of ours, change nothing.
    delegate.didReceive({ { { "action", "other" } }, DEFAULT_NOTIFICATION_ACTION });
    // Our marker with another action; the call before had the default action with another marker.
    // An opening needs both, so the count reaches 1 with the next call.
    delegate.didReceive({ { { "action", openClearPassMarker("net.scorvane.app") } }, "dismiss" });
    delegate.didReceive({ { { "action", openClearPassMarker("net.scorvane.app") } }, DEFAULT_NOTIFICATION_ACTION });
    ASSERT_TRUE(pumpUntil([&] { return requested == 1; }));
    EXPECT_EQ(harness.routes, std::vector<std::string> { "steam-passes" });

    // The payload equals the previous one and still has to count as a new opening.
    delegate.didReceive({ { { "action", openClearPassMarker("net.scorvane.app") } }, DEFAULT_NOTIFICATION_ACTION });
    ASSERT_TRUE(pumpUntil([&] { return requested == 2; }));

    // Screens made after a reminder was opened still open the list.
    const std::size_t before = harness.routes.size();
    // The first screens are still alive and have already handled this opening, so the single added
    // route comes from the new ones, which act on the value they find when they subscribe.
    const auto later = harness.make("", &delegate.openRequests());
    ASSERT_TRUE(pumpUntil([&] { return harness.routes.size() == before + 1; }));
}

TEST(SteamScreens, StorePagesAndAnnouncementsOpenOnlyAllowedAddresses)
{
    SteamScreensHarness harness;
    const auto screens = harness.make();
    int failures = 0;
    QObject::connect(screens.get(), &SteamScreens::storePageFailed, screens.get(), [&] { ++failures; });

    screens->openStorePage(960170);
    EXPECT_EQ(harness.links.opened.back(), "https://store.steam.example/app/960170/");
    EXPECT_EQ(failures, 0);
    harness.links.refuse = true;
    screens->openStorePage(-4);
    // The fake records an address even when it refuses it, so the built address and the failure
    // signal can both be checked.
    EXPECT_EQ(harness.links.opened.back(), "https://store.steam.example/app/-4/");
    EXPECT_EQ(failures, 1);

    harness.links.refuse = false;
    const std::size_t opened = harness.links.opened.size();
    for (const char* address :
        { "http://store.steam.example/news", "https://evil.example/", "CLEAR PASS S4 开放", "" }) {
        // The first address has the allowed host but the wrong scheme, the second the right scheme
        // but another host. The four are turned down before they reach the links, with one message
        // for each.
        screens->openAnnouncement(QString::fromUtf8(address));
    }
    EXPECT_EQ(harness.links.opened.size(), opened);
    EXPECT_EQ(harness.links.messages, std::vector<std::string>(4, "无法打开公告"));
    screens->openAnnouncement(QStringLiteral("https://store.steam.example/news/12"));
    EXPECT_EQ(harness.links.opened.back(), "https://store.steam.example/news/12");
}

TEST(SteamScreens, TheCountdownCatchesUpWhenTheWindowReturns)
{
    SteamScreensHarness harness;
    const auto screens = harness.make();
    const auto countdown = [&] {
        return screens->homeItems()->items()[0].payload.toMap()[QStringLiteral("countdown")].toString().toStdString();
    };
    // The season ends on 2025-12-31, so 91 days left puts the clock on 2025-10-01.
    EXPECT_EQ(countdown(), "剩余 91 天结束");
    // Past midnight in Seoul while the window is away: nothing changes until it is back.
    harness.store.world.clock.advanceBy(12 * 3'600'000LL);
    EXPECT_EQ(countdown(), "剩余 91 天结束");
    // Becoming active recomputes the countdown within the call, so no pumping is needed before it
    // is read.
    screens->setActive(true);
    EXPECT_EQ(countdown(), "剩余 90 天结束");
}

TEST(SteamScreens, RefreshingTheHomeRunsAForcedUpdate)
{
    SteamScreensHarness harness;
    const auto screens = harness.make();
    // Taken first, because the store's initialisation may already have sent requests to the news
    // service.
    const std::size_t before = harness.store.news.server().requests().size();
    screens->refreshHome();
    ASSERT_TRUE(pumpUntil([&] { return harness.store.news.server().requests().size() > before; }, kServicePatience));
    ASSERT_TRUE(pumpUntil([&] { return !screens->homeRefreshing() && !screens->state().homeBusy; }, kServicePatience));
}

TEST(SteamScreens, InTheRoomAPullIsTheRoomsRefreshAndTheRetryTheStoresAlone)
{
    SteamScreensHarness harness;
    int roomRefreshes = 0;
    const auto screens = harness.make("", nullptr, [&] { ++roomRefreshes; });
    const std::size_t before = harness.store.news.server().requests().size();
    screens->refreshHome();
    EXPECT_EQ(roomRefreshes, 1);
    screens->retryStore();
    ASSERT_TRUE(pumpUntil([&] { return harness.store.news.server().requests().size() > before; }, kServicePatience));
    EXPECT_EQ(roomRefreshes, 1);

    // The host's refresh shows as the home's own and leads the list with what it found.
    ASSERT_TRUE(pumpUntil([&] { return !screens->state().homeBusy; }, kServicePatience));
    ::ui::room::ScreenWork hostRefresh { harness.graph.scope(), {}, [](std::exception_ptr) {} };
    // Shared with the work's closure, so the latch lives as long as either side needs it. It keeps
    // the host's refresh running until set() is called.
    auto ended = std::make_shared<core::Latch>();
    screens->setHomeRefresh(&hostRefresh, std::nullopt);
    // Created after setHomeRefresh(), so a signal sent by that call cannot be mistaken for the one
    // that start() has to cause.
    QSignalSpy told(screens.get(), &SteamScreens::stateChanged);
    hostRefresh.start([ended] { ended->wait(); }, [] {});
    EXPECT_TRUE(screens->homeRefreshing());
    EXPECT_FALSE(told.isEmpty()) << "the home hears that the host's refresh began";
    ended->set();
    ASSERT_TRUE(pumpUntil([&] { return !hostRefresh.busy(); }, kServicePatience));
    EXPECT_FALSE(screens->homeRefreshing());
    // With a text the result row leads the list; the earlier nullopt attached the refresh without
    // a result.
    screens->setHomeRefresh(&hostRefresh, std::string("站内信：服务暂时不可用"));
    EXPECT_EQ(screens->homeItems()->items()[0].key, QStringLiteral("home-refresh-result"));
}

} // namespace
} // namespace djmax::ui::testing
