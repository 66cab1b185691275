#include "djmax/ui/root/RoomNavigator.h"
#include "djmax/ui/context/RoomTabs.h"
#include "djmax/ui/root/RouteTable.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace djmax::ui {
namespace {

struct BackCase {
    std::string route;
    std::string origin;
    std::string passOrigin;
    std::string expected;
};

TEST(RouteTableTest, BackFollowsTheRouteTable)
{
    const std::vector<BackCase> cases {
        { "detail", "favorites", "steam", "favorites" },
        { "detail", "home", "steam", "home" },
        { "steam-detail", "home", "steam", "steam" },
        { "steam-passes", "home", "home", "home" },
        { "steam-passes", "home", "steam", "steam" },
        { "help-detail", "home", "steam", "help" },
        { "b100-image", "favorites", "steam", "home" },
        { "profile-card", "home", "steam", "home" },
        { "alias-search", "home", "steam", "home" },
        { "favorites", "home", "steam", "home" },
        { "growth", "home", "steam", "home" },
        { "stats", "home", "steam", "home" },
        { "events", "home", "steam", "home" },
        { "theme", "home", "steam", "home" },
        { "account", "home", "steam", "home" },
        { "profile", "home", "steam", "home" },
        { "connection", "home", "steam", "home" },
        { "about", "home", "steam", "home" },
        { "help", "home", "steam", "home" },
        { "steam", "home", "steam", "home" },
        { "no-such-page", "favorites", "steam", "home" },
    };
    for (const BackCase& c : cases) {
        RoomNavigator navigator(RoomNavigation { .route = c.route, .origin = c.origin, .passOrigin = c.passOrigin });
        navigator.back();
        EXPECT_EQ(navigator.state().route, c.expected) << c.route;
    }
}

TEST(RouteTableTest, EveryRouteOfTheTableIsKnown)
{
    EXPECT_EQ(routes::all().size(), 19U);
    EXPECT_TRUE(routes::known("steam-passes"));
    EXPECT_FALSE(routes::known("settings"));
    EXPECT_TRUE(routes::ownsList("help"));
    EXPECT_FALSE(routes::ownsList("help-detail"));
}

TEST(RoomTabsTest, PagesOfTabValues)
{
    // value → page shown
    const std::vector<std::pair<int, int>> cases { { 3, 3 }, { 0, 0 }, { 1, 1 }, { 4, 4 }, { 2, 2 }, { 7, 2 },
        { -1, 2 } };
    for (const auto& [value, page] : cases) {
        EXPECT_EQ(tabs::page(value), page) << value;
    }
}

TEST(RoomNavigatorTest, OpenThenBackRestoresModeAndTheOpenedPattern)
{
    RoomNavigator navigator(RoomNavigation { .tab = tabs::SCORES, .mode = 4 });
    navigator.open(120, std::string("MX"), "home", "card", 6, RoomLayout {});
    EXPECT_EQ(navigator.state().route, "detail");
    EXPECT_EQ(navigator.state().songId, 120);
    EXPECT_EQ(navigator.state().mode, 6);
    EXPECT_EQ(navigator.state().sourceMode, 4);
    EXPECT_EQ(navigator.state().detailTransition, "card");
    // The user looks at another difficulty on the page; back still returns the opened one.
    navigator.navigation().pattern = "SC";
    navigator.back();
    EXPECT_EQ(navigator.state().route, "home");
    EXPECT_EQ(navigator.state().mode, 4);
    EXPECT_EQ(navigator.state().pattern, "MX");
    EXPECT_EQ(navigator.state().detailTransition, "card");
}

TEST(RoomNavigatorTest, OpenInTwoPanesEntersWithoutTransitionAndDefaultsToSC)
{
    RoomNavigator navigator;
    navigator.open(5, std::nullopt, "favorites", "jacket", std::nullopt, RoomLayout { .twoPane = true });
    EXPECT_EQ(navigator.state().detailTransition, "none");
    EXPECT_EQ(navigator.state().pattern, "SC");
    EXPECT_EQ(navigator.state().sourcePattern, "SC");
    EXPECT_EQ(navigator.state().origin, "favorites");
}

TEST(RoomNavigatorTest, GoScrollsTheSharedListAndThePagesThatKeepTheirOwnPlace)
{
    std::vector<std::string> scrolled;
    RoomNavigator navigator({}, { [&](const std::string& list) { scrolled.push_back(list); }, {}, {} });
    navigator.go("help");
    navigator.go("theme");
    navigator.go("b100-image");
    EXPECT_EQ(scrolled, (std::vector<std::string> { "route", "route:help", "route", "route", "route:b100-image" }));
    EXPECT_EQ(navigator.state().route, "b100-image");
    EXPECT_EQ(navigator.state().tab, tabs::HOME);
}

struct TabCase {
    std::string name;
    std::string route;
    RoomLayout layout;
    std::int32_t tab;
    std::string routeAfter;
};

TEST(RoomNavigatorTest, SelectTabClosesRoutePagesOnlyOnASideBarInOnePane)
{
    const std::vector<TabCase> cases {
        { "bottom bar keeps the page", "favorites", RoomLayout {}, tabs::MINE, "favorites" },
        { "rail closes the page", "favorites", RoomLayout { .sideNavigation = true }, tabs::MINE, "home" },
        { "two panes keep the page", "favorites", RoomLayout { .sideNavigation = true, .twoPane = true }, tabs::MINE,
            "favorites" },
        { "home stays home", "home", RoomLayout { .sideNavigation = true }, tabs::LIBRARY, "home" },
    };
    for (const TabCase& c : cases) {
        int focusCleared = 0;
        RoomNavigator navigator(
            RoomNavigation { .route = c.route, .detailTransition = "card" }, { {}, [&] { ++focusCleared; }, {} });
        navigator.selectTab(c.tab, c.layout);
        EXPECT_EQ(navigator.state().tab, c.tab) << c.name;
        EXPECT_EQ(navigator.state().route, c.routeAfter) << c.name;
        EXPECT_EQ(focusCleared, 1) << c.name;
    }
}

// A tab key shows its tab: in one pane the route page over the tab closes wherever the bar stands.
TEST(RoomNavigatorTest, ShowTabClosesRoutePagesInOnePane)
{
    const std::vector<TabCase> cases {
        { "bottom bar closes the page", "favorites", RoomLayout {}, tabs::LIBRARY, "home" },
        { "rail closes the page", "stats", RoomLayout { .sideNavigation = true }, tabs::MINE, "home" },
        { "two panes keep the page", "favorites", RoomLayout { .twoPane = true }, tabs::MINE, "favorites" },
    };
    for (const TabCase& c : cases) {
        RoomNavigator navigator(RoomNavigation { .route = c.route, .detailTransition = "card" });
        navigator.showTab(c.tab, c.layout);
        EXPECT_EQ(navigator.state().tab, c.tab) << c.name;
        EXPECT_EQ(navigator.state().route, c.routeAfter) << c.name;
    }
    RoomNavigator detail(
        RoomNavigation { .route = "detail", .mode = 8, .pattern = "NM", .sourceMode = 5, .sourcePattern = "HD" });
    detail.showTab(tabs::SCORES, RoomLayout {});
    EXPECT_EQ(detail.state().route, "home");
    EXPECT_EQ(detail.state().mode, 5);
    EXPECT_EQ(detail.state().pattern, "HD");
}

TEST(RoomNavigatorTest, SelectTabOnARailLeavesADetailWithItsModeAndPattern)
{
    RoomNavigator navigator(RoomNavigation { .route = "detail",
        .mode = 8,
        .pattern = "NM",
        .detailTransition = "card",
        .sourceMode = 5,
        .sourcePattern = "HD" });
    navigator.selectTab(tabs::SCORES, RoomLayout { .sideNavigation = true });
    EXPECT_EQ(navigator.state().route, "home");
    EXPECT_EQ(navigator.state().mode, 5);
    EXPECT_EQ(navigator.state().pattern, "HD");
    EXPECT_EQ(navigator.state().detailTransition, "none");
}

TEST(RoomNavigatorTest, LibraryPlaceIsRestoredByBackOnHomeAndByLeavingTheLibrary)
{
    std::vector<bool> restores;
    RoomNavigator::Hooks hooks { {}, {}, [&](bool withDetail) {
                                    restores.push_back(withDetail);
                                    return true;
                                } };
    RoomNavigator navigator({}, hooks);
    navigator.back();
    navigator.selectTab(tabs::LIBRARY, RoomLayout {});
    navigator.selectTab(tabs::HOME, RoomLayout {});
    EXPECT_EQ(restores, (std::vector<bool> { true, false }));
}

} // namespace
} // namespace djmax::ui
