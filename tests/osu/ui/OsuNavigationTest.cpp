#include "osu/ui/root/OsuNavigation.h"
#include "osu/ui/root/OsuPageChange.h"
#include "osu/ui/root/OsuRoutes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace osu::ui {
namespace {

using Stack = std::vector<std::string>;

TEST(OsuRoutes, TheHostsSectionChoosesTheFirstTab)
{
    const std::vector<std::pair<std::int64_t, int>> cases { { 6, 0 }, { 7, 1 }, { 8, 2 }, { 9, 3 }, { 1, 3 }, { 0, 0 },
        { 5, 0 }, { 10, 0 }, { -1, 0 } };
    for (const auto& [section, tab] : cases) {
        EXPECT_EQ(routes::tabForSection(section), tab) << section;
        const OsuNavigation navigation({ std::nullopt, std::nullopt, section });
        EXPECT_EQ(navigation.tab(), tab) << section;
        EXPECT_EQ(navigation.stack(), Stack { "home" }) << section;
    }
    EXPECT_EQ(routes::sectionForTab(2), 8);
}

TEST(OsuRoutes, TitlesDepthsGatesAndListsFollowTheRoute)
{
    struct Case {
        std::string route;
        int tab;
        std::string title;
        int depth;
        bool gated;
        std::string list;
    };
    const std::vector<Case> cases {
        { "home", 0, "首页", 0, false, "home:0" },
        { "home", 1, "成绩", 0, true, "home:1:2" },
        { "home", 2, "工具箱", 0, false, "home:2" },
        { "home", 3, "我的", 0, false, "home:3" },
        { "home", 7, "", 0, false, "home:3" },
        { "account", 1, "账号中心", 1, false, "account" },
        { "profile", 1, "账号中心", 1, false, "profile" },
        { "theme", 0, "外观", 1, false, "theme" },
        { "history", 0, "分析记录", 1, false, "history" },
        { "api", 0, "osu! 账号与授权", 1, true, "api" },
        { "search", 0, "官方谱面搜索", 1, true, "search" },
        { "map-detail", 0, "谱面详情", 2, true, "map-detail" },
        { "score-detail", 0, "成绩详情", 1, true, "score-detail" },
        { "profile-card", 0, "生成个人成绩卡片", 1, true, "profile-card" },
        { "analysis", 0, "谱面分析", 3, false, "analysis" },
        { "preview", 0, "谱面预览", 3, false, "preview" },
        { "about", 0, "关于", 1, false, "about" },
        { "somewhere", 2, "关于", 1, false, "home:2" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(routes::titleOf(c.route, c.tab), c.title) << c.route;
        EXPECT_EQ(routes::depthOf(c.route), c.depth) << c.route;
        EXPECT_EQ(routes::needsAccount(c.route, c.tab), c.gated) << c.route;
        EXPECT_EQ(routes::listKeyOf(c.route, c.tab, 2), c.list) << c.route;
    }
    EXPECT_EQ(routes::subRoutes().size(), 12U);
    EXPECT_EQ(routes::loginPage("home"), "scores");
    EXPECT_EQ(routes::loginPage("api"), "api");
}

TEST(OsuNavigation, TheRoomStartsFromItsSignInTargetOrItsSavedState)
{
    struct Case {
        const char* name;
        std::optional<Stack> saved;
        std::optional<LoginTarget> target;
        Stack stack;
        int tab;
    };
    const std::vector<Case> cases {
        { "the scores target", std::nullopt, LoginTarget { "osu", "scores" }, { "home" }, 1 },
        { "a page's target", std::nullopt, LoginTarget { "osu", "api" }, { "home", "api" }, 2 },
        { "the home target", std::nullopt, LoginTarget { "osu", "home" }, { "home" }, 2 },
        { "a retired page restored", Stack { "home", "player" }, std::nullopt, { "home" }, 0 },
        { "retired pages among others", Stack { "home", "api-help", "about", "player" }, std::nullopt,
            { "home", "about" }, 0 },
        { "nothing restored", Stack {}, std::nullopt, { "home" }, 0 },
        { "a stack without its root", Stack { "about" }, std::nullopt, { "home", "about" }, 0 },
    };
    for (const Case& c : cases) {
        std::optional<OsuSavedState> saved;
        if (c.saved) {
            saved = OsuSavedState { *c.saved, 0 };
        }
        const OsuNavigation navigation({ saved, c.target, 8 });
        EXPECT_EQ(navigation.stack(), c.stack) << c.name;
        EXPECT_EQ(navigation.tab(), c.tab) << c.name;
        EXPECT_EQ(navigation.route(), c.stack.back()) << c.name;
    }
    EXPECT_EQ(routes::routeOf({ "home", "player" }), "home") << "a retired route never shows, even before the repair";
}

TEST(OsuNavigation, GoPushesOnlyANewPageAndAsksForItsTop)
{
    int focusCleared = 0;
    int snapshotsCancelled = 0;
    std::vector<std::string> scrolled;
    OsuNavigation navigation({},
        { [&] { ++focusCleared; }, [&] { ++snapshotsCancelled; },
            [&](const std::string& list) { scrolled.push_back(list); } });
    navigation.setListPlace("about", { 5, 12 });

    EXPECT_TRUE(navigation.go("about"));
    EXPECT_EQ(navigation.stack(), (Stack { "home", "about" }));
    EXPECT_EQ(scrolled, std::vector<std::string> { "about" });
    EXPECT_EQ(navigation.listPlace("about"), ListPlace {}) << "a page opened again starts at its top";
    EXPECT_EQ(focusCleared, 1);
    EXPECT_EQ(snapshotsCancelled, 1);

    for (const char* same : { "about", "player", "api-help" }) {
        EXPECT_FALSE(navigation.go(same)) << same;
    }
    EXPECT_EQ(navigation.stack(), (Stack { "home", "about" }));
    EXPECT_EQ(scrolled.size(), 1U) << "nothing scrolled for a page that was not opened";
    EXPECT_EQ(focusCleared, 1);
}

TEST(OsuNavigation, BackLeavesTheFullscreenPreviewFirstThenPopsAndKeepsTheRoot)
{
    OsuNavigation navigation({});
    navigation.go("preview");
    navigation.setPreviewFullscreen(true);
    EXPECT_FALSE(navigation.backEnabled()) << "the fullscreen preview takes no gesture";

    EXPECT_TRUE(navigation.back());
    EXPECT_FALSE(navigation.previewFullscreen());
    EXPECT_EQ(navigation.stack(), (Stack { "home", "preview" })) << "only fullscreen was left";
    EXPECT_TRUE(navigation.backEnabled());

    EXPECT_TRUE(navigation.back());
    EXPECT_EQ(navigation.stack(), Stack { "home" });
    EXPECT_FALSE(navigation.backEnabled()) << "no back off the home pages";
    EXPECT_FALSE(navigation.back());
    EXPECT_EQ(navigation.stack(), Stack { "home" });

    navigation.go("api");
    navigation.setPreviewFullscreen(true);
    navigation.go("theme");
    EXPECT_FALSE(navigation.previewFullscreen()) << "opening a page leaves the fullscreen preview";
}

TEST(OsuNavigation, ThePreviousRouteIsTheOneBelowTheTop)
{
    const std::vector<std::pair<Stack, std::string>> cases {
        { { "home" }, "home" },
        { { "home", "api" }, "home" },
        { { "home", "api", "theme" }, "api" },
    };
    for (const auto& [stack, previous] : cases) {
        EXPECT_EQ(routes::previousRoute(stack), previous) << stack.size();
        const OsuNavigation navigation({ OsuSavedState { stack, 0 } });
        EXPECT_EQ(navigation.previousRoute(), previous) << stack.size();
    }
}

TEST(OsuNavigation, ATargetThatComesBackWhileTheRoomIsOpenAndTheAboutRequests)
{
    OsuNavigation navigation({ std::nullopt, std::nullopt, 9, 3 });
    navigation.go("history");
    navigation.applyLoginTarget("scores");
    EXPECT_EQ(navigation.stack(), Stack { "home" });
    EXPECT_EQ(navigation.tab(), 1);
    navigation.applyLoginTarget("api");
    EXPECT_EQ(navigation.stack(), (Stack { "home", "api" }));

    EXPECT_FALSE(navigation.aboutRequested(3)) << "the count the room started with was acted on";
    EXPECT_TRUE(navigation.aboutRequested(4));
    EXPECT_EQ(navigation.route(), "about");
    navigation.back();
    EXPECT_FALSE(navigation.aboutRequested(4)) << "one opening per request";
    EXPECT_EQ(navigation.route(), "api");
}

TEST(OsuPageChange, TheScoreDetailCrossFadesWithTheScoresTabWhileItsCardStands)
{
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        bool reduced;
        bool gesture;
        bool shared;
        bool crossFade;
    };
    const std::vector<Case> cases {
        { "opening a score", "home", "score-detail", false, false, true, true },
        { "coming back to the list", "score-detail", "home", false, false, true, true },
        { "no card to share", "home", "score-detail", false, false, false, false },
        { "reduced motion", "home", "score-detail", true, false, true, false },
        { "a back gesture", "score-detail", "home", false, true, true, false },
        { "another page", "score-detail", "analysis", false, false, true, false },
    };
    for (const Case& c : cases) {
        const OsuPageChange change = osuPageChange(c.from, c.to, c.reduced, c.gesture, c.shared);
        EXPECT_EQ(change.cardMorph, c.crossFade) << c.name;
        EXPECT_EQ(change.transform.zIndex, static_cast<float>(routes::depthOf(c.to))) << c.name;
        if (c.crossFade) {
            EXPECT_EQ(change.transform.enter.fade, (motion::TweenPlan { 220, 0, motion::Easing::standard() }));
            EXPECT_EQ(change.transform.exit.fade, (motion::TweenPlan { 160, 0, motion::Easing::standard() }));
            EXPECT_EQ(change.transform.enter.scale, std::nullopt) << "a cross-fade, nothing scales";
            EXPECT_EQ(change.transform.exit.scale, std::nullopt);
        } else if (c.reduced || c.gesture) {
            EXPECT_EQ(change.transform.enter.fade, std::nullopt) << c.name;
            EXPECT_EQ(change.transform.exit.fade, std::nullopt) << c.name;
        } else {
            EXPECT_EQ(change.transform,
                motion::pageMotion(false, routes::depthOf(c.from) < routes::depthOf(c.to), routes::depthOf(c.to)))
                << c.name;
        }
    }
}

TEST(OsuNavigation, AnotherScoreViewDropsTheSelectionAndClosesItsDetail)
{
    OsuSavedState saved { { "home", "score-detail" }, 1, 0, { std::string(R"({"id":1})"), "official:a" } };
    OsuNavigation navigation({ saved });
    EXPECT_FALSE(navigation.scoreViewKeyChanged("official:a"));
    EXPECT_TRUE(navigation.scoreViewKeyChanged("official:b"));
    EXPECT_EQ(navigation.stack(), Stack { "home" });
    EXPECT_FALSE(navigation.state().selectedScore.json.has_value());
    EXPECT_EQ(navigation.state().selectedScore.authKey, "official:b");
}

} // namespace
} // namespace osu::ui
