/*
 * Checks the three rules that decide a page header: its title, whether its back button shows, and
 * whether the page has a header at all. The first two take the same bundle of route, section,
 * score tab, saved library place and help title, and the tables vary the parts that matter to
 * each. Both tables also hold rows where an input must be ignored, such as a section on a route
 * other than home.
 */
#include "djmax/ui/chrome/PageHeaderRules.h"

#include <gtest/gtest.h>

#include <string>

namespace djmax::ui {
namespace {

// section counts only on "home", and scoreTab only in section 1 there; the table uses -1 for most
// other routes.
struct TitleCase {
    const char* route;
    std::int32_t section;
    const char* scoreTab;
    const char* title;
};

class PageHeaderTitle : public testing::TestWithParam<TitleCase> { };

TEST_P(PageHeaderTitle, FollowsTheRouteAndOnHomeTheSection)
{
    const TitleCase& c = GetParam();
    // Every row passes the same help title, so the table also shows that no route but
    // "help-detail" picks it up.
    EXPECT_EQ(headers::title({ c.route, c.section, c.scoreTab, false, "如何注册" }), c.title);
}

// In section 1 only "recommend" changes the title; an empty score tab reads as BEST 100. Section 3
// with "recommend" keeps its own title, which shows that the tab does not leak into other
// sections. Tests are named by row index, so inserting a row renames those after it.
INSTANTIATE_TEST_SUITE_P(Table, PageHeaderTitle,
    testing::Values(TitleCase { "home", 0, "b100", "SONG SELECT" }, TitleCase { "home", 1, "b100", "BEST 100" },
        TitleCase { "home", 1, "recommend", "吃分推荐" }, TitleCase { "home", 1, "", "BEST 100" },
        TitleCase { "home", 3, "recommend", "首页" }, TitleCase { "home", 4, "b100", "工具箱" },
        TitleCase { "home", 2, "b100", "MY SPACE" },
        // A value that is no tab shows the personal page, and so its title.
        TitleCase { "home", 9, "b100", "MY SPACE" }, TitleCase { "home", -1, "b100", "MY SPACE" },
        TitleCase { "steam", -1, "b100", "DLC 优惠" }, TitleCase { "steam-detail", -1, "b100", "价格走势" },
        TitleCase { "steam-passes", -1, "b100", "CLEAR PASS" }, TitleCase { "favorites", -1, "b100", "收藏" },
        TitleCase { "growth", -1, "b100", "成长记录" }, TitleCase { "stats", -1, "b100", "成绩统计" },
        TitleCase { "theme", -1, "b100", "外观" }, TitleCase { "profile", -1, "b100", "账号中心" },
        TitleCase { "account", -1, "b100", "账号中心" }, TitleCase { "connection", -1, "b100", "查分玩家" },
        TitleCase { "help", -1, "b100", "帮助" }, TitleCase { "help-detail", -1, "b100", "如何注册" },
        TitleCase { "b100-image", -1, "b100", "生成B100成绩图" },
        TitleCase { "profile-card", -1, "b100", "生成个人成绩卡片" },
        TitleCase { "alias-search", -1, "b100", "别名搜索" }, TitleCase { "events", -1, "b100", "活动" },
        TitleCase { "about", -1, "b100", "关于" },
        // Any other route is the about page; the section is read on "home" only.
        TitleCase { "card", 0, "b100", "关于" }, TitleCase { "", -1, "b100", "关于" },
        TitleCase { "steam", 0, "recommend", "DLC 优惠" }),
    [](const testing::TestParamInfo<TitleCase>& param) { return std::to_string(param.index); });

// librarySaved tells whether the library has a place to go back to; it matters only on "home" in
// section 0.
struct BackCase {
    const char* route;
    std::int32_t section;
    bool librarySaved;
    bool shown;
};

class PageHeaderBack : public testing::TestWithParam<BackCase> { };

TEST_P(PageHeaderBack, ShowsOffHomeAndOnTheLibraryWhileItsPlaceIsSaved)
{
    const BackCase& c = GetParam();
    // The score tab is fixed and the help title empty because the expected result depends on
    // neither.
    EXPECT_EQ(headers::backShown({ c.route, c.section, "b100", c.librarySaved, {} }), c.shown);
}

// On home the only combination that shows the button is section 0 with a saved place; sections 1
// to 4 stay without it even when one is saved. Off home it shows whatever the section and the
// saved place are, as "b100-image" with section 3 and nothing saved proves.
INSTANTIATE_TEST_SUITE_P(Table, PageHeaderBack,
    testing::Values(BackCase { "home", 0, false, false }, BackCase { "home", 0, true, true },
        BackCase { "home", 1, true, false }, BackCase { "home", 2, true, false }, BackCase { "home", 3, true, false },
        BackCase { "home", 4, true, false }, BackCase { "home", 3, false, false },
        BackCase { "steam", -1, false, true }, BackCase { "stats", -1, false, true },
        BackCase { "steam-passes", 0, true, true }, BackCase { "about", -1, false, true },
        BackCase { "b100-image", 3, false, true }),
    [](const testing::TestParamInfo<BackCase>& param) { return std::to_string(param.index); });

TEST(PageHeaderPlace, EveryPageButTheDetailHasAHeader)
{
    // "card" stands for a route the title table does not know: it falls back to the about page and
    // so has a header too. The route is streamed into the message because one test covers the
    // whole loop.
    for (const char* route : { "home", "steam", "steam-detail", "steam-passes", "profile", "connection", "favorites",
             "growth", "stats", "theme", "help", "help-detail", "about", "account", "b100-image", "profile-card",
             "alias-search", "events", "card" }) {
        EXPECT_TRUE(headers::shown(route)) << route;
    }
    EXPECT_FALSE(headers::shown("detail"));
}

} // namespace
} // namespace djmax::ui
