/*
 * Decides a page header's title and back button from a HeaderPage alone. title settles "home"
 * through homeTitle, by section and scores sub-page, then "help-detail" from the caller's text,
 * and searches ROUTE_TITLES for the rest, with the about title as fallback. The fixed texts come
 * from DjmaxChromeTexts as QString and leave as std::string.
 */
#include "djmax/ui/chrome/PageHeaderRules.h"

#include "djmax/ui/chrome/DjmaxChromeTexts.h"

#include <algorithm>
#include <array>

namespace djmax::ui::headers {

namespace {

struct RouteTitle {
    std::string_view route;
    // A function pointer, so the text is fetched when the title is asked for and the table itself
    // can be constexpr.
    QString (*title)();
};

// Routes must match exactly. "home" and "help-detail" are left out because title answers them
// first, and "about" reaches its text through the fallback.
constexpr std::array ROUTE_TITLES {
    RouteTitle { "steam", &DjmaxChromeTexts::steamTitle },
    RouteTitle { "steam-detail", &DjmaxChromeTexts::steamDetailTitle },
    RouteTitle { "steam-passes", &DjmaxChromeTexts::steamPassesTitle },
    RouteTitle { "favorites", &DjmaxChromeTexts::favoritesTitle },
    RouteTitle { "growth", &DjmaxChromeTexts::growthTitle },
    RouteTitle { "stats", &DjmaxChromeTexts::statsTitle },
    RouteTitle { "theme", &DjmaxChromeTexts::themeTitle },
    RouteTitle { "profile", &DjmaxChromeTexts::accountTitle },
    RouteTitle { "account", &DjmaxChromeTexts::accountTitle },
    RouteTitle { "connection", &DjmaxChromeTexts::connectionTitle },
    RouteTitle { "help", &DjmaxChromeTexts::helpTitle },
    RouteTitle { "b100-image", &DjmaxChromeTexts::b100ImageTitle },
    RouteTitle { "profile-card", &DjmaxChromeTexts::profileCardTitle },
    RouteTitle { "alias-search", &DjmaxChromeTexts::aliasSearchTitle },
    RouteTitle { "events", &DjmaxChromeTexts::eventsTitle },
};

constexpr std::int32_t LIBRARY = 0;
constexpr std::int32_t SCORES = 1;
constexpr std::int32_t HOME = 3;
constexpr std::int32_t TOOLBOX = 4;

QString homeTitle(const HeaderPage& page)
{
    switch (page.section) {
    case LIBRARY:
        return DjmaxChromeTexts::librarySectionTitle();
    case SCORES:
        // Any sub-page other than "recommend", an empty one included, gets the B100 title.
        return page.scoreTab == "recommend" ? DjmaxChromeTexts::recommendTitle() : DjmaxChromeTexts::b100Title();
    case HOME:
        return DjmaxChromeTexts::homeTitle();
    case TOOLBOX:
        return DjmaxChromeTexts::toolboxTitle();
    default:
        return DjmaxChromeTexts::mySpaceTitle();
    }
}

} // namespace

bool shown(std::string_view route)
{
    return route != "detail";
}

std::string title(const HeaderPage& page)
{
    if (page.route == "home") {
        return homeTitle(page).toStdString();
    }
    if (page.route == "help-detail") {
        return std::string(page.helpTopicTitle);
    }
    const auto entry = std::find_if(
        ROUTE_TITLES.begin(), ROUTE_TITLES.end(), [&](const RouteTitle& row) { return row.route == page.route; });
    return (entry != ROUTE_TITLES.end() ? entry->title() : DjmaxChromeTexts::aboutTitle()).toStdString();
}

bool backShown(const HeaderPage& page)
{
    // On "home" a saved place is not enough by itself: with section 1 the result is false even
    // while libraryPlaceSaved is set.
    return page.route != "home" || (page.section == LIBRARY && page.libraryPlaceSaved);
}

} // namespace djmax::ui::headers
