#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace osu::ui {

/// The osu! room's page names and the rules that hang on them. "home" shows the page of the
/// selected tab; the twelve sub-pages are pushed over it.
namespace routes {

inline constexpr std::string_view HOME = "home";
inline constexpr std::string_view ABOUT = "about";

/// The twelve sub-page routes, in no particular order.
[[nodiscard]] const std::vector<std::string_view>& subRoutes();
[[nodiscard]] bool isSubRoute(std::string_view route);
/// "player" and "api-help": never shown, never pushed, dropped from a restored stack.
[[nodiscard]] bool isRetired(std::string_view route);

/// The route a stack shows: its top, or "home" when it is empty or its top is retired.
[[nodiscard]] std::string routeOf(const std::vector<std::string>& stack);
/// The stack without its retired routes; ["home"] when nothing is left.
[[nodiscard]] std::vector<std::string> repaired(std::vector<std::string> stack);
/// The route just below the top, or "home" when there is none.
[[nodiscard]] std::string previousRoute(const std::vector<std::string>& stack);

/// The host counts sections more widely: the room's tabs are section codes 6 to 9, and 1 is the
/// personal page. Any other code starts on the home tab.
[[nodiscard]] int tabForSection(std::int64_t section);
[[nodiscard]] inline int sectionForTab(int tab)
{
    return tab + 6;
}

/// The page header's title: the tab's label on "home" (empty for a tab outside the table), a
/// sub-page's own title, and "关于" for any other route.
[[nodiscard]] std::string titleOf(std::string_view route, int tab);
/// How deep a page lies, for the direction of a page change: "home" 0, "map-detail" 2, "analysis"
/// and "preview" 3, every other route 1.
[[nodiscard]] int depthOf(std::string_view route);
/// Whether a guest is asked to sign in instead of seeing the page.
[[nodiscard]] bool needsAccount(std::string_view route, int tab);
/// The page the sign-in prompt names: "scores" on the home route, else the route.
[[nodiscard]] std::string loginPage(std::string_view route);
/// Which list a page shows: each sub-page its own; on "home" one per tab, and on the scores tab
/// one per ruleset (`ruleset` 0 to 3) of the score view shown. Any other route counts as "home".
[[nodiscard]] std::string listKeyOf(std::string_view route, int tab, int ruleset);
/// The section key of a page: the tab on "home", −1 elsewhere.
[[nodiscard]] int sectionKeyOf(std::string_view route, int tab);

} // namespace routes

/// One tab of the bottom tab bar: its icon (of the shipped outlined set) and label.
struct OsuTab {
    std::string_view icon;
    QString (*label)();
};

/// The four tabs in tab order: 首页, 成绩, 工具箱, 我的.
[[nodiscard]] const std::vector<OsuTab>& osuTabs();

} // namespace osu::ui
