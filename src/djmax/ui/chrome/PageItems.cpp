/*
 * Builds the ordered rows of one page as keyed items. pageItems adds the optional heading, hands
 * over to homeRouteItems or routeItems, adds the closing spacer and then fills in missing keys.
 * homeRouteItems picks a builder by tab and passes it the inputs that tab needs. The builders
 * defined here only append to the shared list, so the order of calls is the order of rows.
 */
#include "djmax/ui/chrome/PageItems.h"

#include "djmax/data/steam/SteamState.h"
#include "djmax/domain/RecommendationEvent.h"
#include "djmax/domain/Snapshot.h"
#include "djmax/ui/chrome/PageTitle.h"

#include <QVariantList>
#include <QVariantMap>

#include <array>

namespace djmax::ui {

namespace {

struct MenuEntry {
    std::string_view group;
    std::string_view route;
};

// Entries of one group must stay next to each other: myItems starts a new menu whenever the group
// changes, so a split group would produce two items with the same key. The array size must match
// the entries, since a spare slot would become a row with an empty group and route.
constexpr std::array<MenuEntry, 8> kMyMenu = {{
    {"账号", "account"},
    {"账号", "connection"},
    {"记录", "favorites"},
    {"记录", "growth"},
    {"记录", "stats"},
    {"设置", "theme"},
    {"设置", "help"},
    {"设置", "about"},
}};

// Routes with a page kind of their own. "account" is absent because routeItems maps it to
// "profile", and "about" because it is the fallback.
constexpr std::array<std::string_view, 16> kRoutePages = {"detail", "b100-image", "profile-card", "alias-search",
    "favorites", "growth", "stats", "events", "theme", "connection", "profile", "steam", "steam-detail",
    "steam-passes", "help", "help-detail"};

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void routeItems(QList<design::KeyedItem>& items, const std::string& route)
{
    // "account" and "profile" are one page; every route not known here is the About page.
    std::string_view page = "about";
    for (const std::string_view known : kRoutePages) {
        if (known == route) {
            page = known;
        }
    }
    if (route == "account") {
        page = "profile";
    }
    // The kind uses the mapped page while the data keeps the requested route: "account" gives
    // "route:profile" with route "account", and an unknown "xyz" gives "route:about". The empty
    // key is filled in by pageItems.
    items.append({QString(), QStringLiteral("route:") + qs(page),
        QVariantMap{{QStringLiteral("route"), qs(route)}, {QStringLiteral("title"), qs(pageTitle(route, -1, "", ""))}}});
}

void homeRouteItems(QList<design::KeyedItem>& items, const PageInputs& inputs)
{
    // Empty defaults for inputs whose pointer is null. As const objects of the same type as the
    // pointed-to data, they let the conditional expressions below yield a reference instead of
    // copying that data.
    static const SteamState noSteam;
    static const LibrarySongs noSongs;
    static const std::vector<LevelGroupView> noLevels;
    static const std::vector<RecommendationEvent> noEvents;
    switch (inputs.tab) {
    case 4:
        toolboxItems(items);
        return;
    case 3:
        homeTabItems(items, inputs.refresh, inputs.steam ? *inputs.steam : noSteam, inputs.steamRegion, inputs.now);
        return;
    case 0:
        libraryTabItems(items, inputs.library, inputs.librarySongs ? *inputs.librarySongs : noSongs,
            inputs.levelGroups ? *inputs.levelGroups : noLevels, inputs.levelSnapshot, inputs.anySnapshot);
        return;
    case 1:
        scoreTabItems(items, inputs.scores, inputs.scoreSnapshot, inputs.presentation,
            inputs.events ? *inputs.events : noEvents);
        return;
    default:
        // Any tab without a case lands here; with no score snapshot the name is empty and myItems
        // shows its own text for an unset player.
        myItems(items, inputs.scoreSnapshot ? inputs.scoreSnapshot->scores.nickname : std::string());
        return;
    }
}

} // namespace

void toolboxItems(QList<design::KeyedItem>& items)
{
    const auto row = [](const char* label, const char* route) {
        return QVariantMap{{QStringLiteral("label"), QString::fromUtf8(label)}, {QStringLiteral("route"), QString::fromUtf8(route)}};
    };
    items.append({QStringLiteral("toolbox-exports"), QStringLiteral("menu"),
        QVariantMap{{QStringLiteral("rows"), QVariantList{row("生成B100成绩图", "b100-image"),
                                                 row("生成个人成绩卡片", "profile-card"), row("别名搜索", "alias-search")}}}});
}

void myItems(QList<design::KeyedItem>& items, const std::string& playerName)
{
    items.append({QStringLiteral("my-header"), QStringLiteral("my-header"),
        QVariantMap{{QStringLiteral("name"), playerName.empty() ? QStringLiteral("未设置查分玩家") : qs(playerName)}}});
    // Starts empty, so the first entry already counts as a change of group; that flush does
    // nothing because rows is still empty.
    std::string_view group;
    QVariantList rows;
    const auto flush = [&] {
        if (!rows.isEmpty()) {
            items.append({QStringLiteral("menu-group:") + qs(group), QStringLiteral("menu"),
                QVariantMap{{QStringLiteral("heading"), qs(group)}, {QStringLiteral("rows"), rows}}});
            rows.clear();
        }
    };
    for (const MenuEntry& entry : kMyMenu) {
        if (entry.group != group) {
            flush();
            group = entry.group;
        }
        rows.append(QVariantMap{{QStringLiteral("label"), qs(pageTitle(entry.route, -1, "", ""))},
            {QStringLiteral("route"), qs(entry.route)}});
    }
    // The loop flushes only when the group changes, so the last group needs this call. The table
    // gives three menus of 2, 3 and 3 rows.
    flush();
}

QList<design::KeyedItem> pageItems(const PageInputs& inputs)
{
    QList<design::KeyedItem> items;
    if (inputs.headingInList) {
        items.append({QStringLiteral("main-heading"), QStringLiteral("heading"), QVariantMap{}});
    }
    if (inputs.route == "home") {
        homeRouteItems(items, inputs);
    } else {
        routeItems(items, inputs.route);
    }
    items.append({QStringLiteral("page-navigation-clearance"), QStringLiteral("clearance"), QVariantMap{}});
    // Runs after everything is appended because the key is the final position: on "steam" the
    // route item becomes "@1" after a heading and "@0" without one.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].key.isEmpty()) {
            items[i].key = QStringLiteral("@") + QString::number(i);
        }
    }
    return items;
}

} // namespace djmax::ui
