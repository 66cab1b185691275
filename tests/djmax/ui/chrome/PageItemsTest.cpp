/*
 * Checks the flat list of keyed items that pageItems builds from PageInputs for each tab and
 * route. The tests fill in only the inputs a page reads, then compare the keys in order, or the
 * kind and payload of single items. The keys matter beyond this list: an item's position is used
 * for scrolling, and a record's key leads back to its place on the board. PageInputs borrows the
 * library, groups and snapshot by pointer, so they must outlive the call.
 */
#include "djmax/domain/Snapshot.h"
#include "djmax/domain/Song.h"
#include "djmax/ui/chrome/PageItems.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QVariantMap>

namespace djmax::ui {
namespace {

using testing::ElementsAre;

// Keys are turned into std::string so that they compare with plain literals in ElementsAre and
// print readably on failure.
std::vector<std::string> keysOf(const QList<design::KeyedItem>& items)
{
    std::vector<std::string> keys;
    for (const design::KeyedItem& item : items) {
        keys.push_back(item.key.toStdString());
    }
    return keys;
}

// view holds pointers into songs, so the library is passed by reference: the view of a copy would
// still point into the songs of its source.
struct TinyLibrary {
    std::vector<Song> songs;
    LibrarySongs view;

    TinyLibrary()
    {
        // Five songs go to R and one to P1, because five is the smallest pack that needs a second
        // row of four.
        for (int title = 1; title <= 6; ++title) {
            Song song;
            song.title = title;
            song.name = "Song " + std::to_string(title);
            song.dlcCode = title <= 5 ? "R" : "P1";
            songs.push_back(song);
        }
        // Pointers are taken only once songs is complete, since a later push_back could move the
        // elements and leave the view dangling.
        for (const Song& song : songs) {
            view.matching.push_back(&song);
            view.groups[song.dlcCode].push_back(&song);
        }
        // R before P1 is the reverse of alphabetical order, so the grid test can tell that the
        // headers follow packOrder.
        view.packOrder = {"R", "P1"};
    }
};

// The result points at library.view and is valid only as long as the library lives.
PageInputs libraryPage(const TinyLibrary& library)
{
    PageInputs inputs;
    inputs.tab = 0;
    inputs.library.ready = true;
    inputs.library.hasCatalog = true;
    inputs.librarySongs = &library.view;
    return inputs;
}

// Items without a name of their own get "@" and their index in the list, so adding one near the
// top shifts the keys after it.
TEST(PageItemsTest, LibraryListKeysEverySong)
{
    const TinyLibrary library;
    EXPECT_THAT(keysOf(pageItems(libraryPage(library))),
        ElementsAre("main-heading", "@1", "@2", "song:1", "song:2", "song:3", "song:4", "song:5", "song:6",
            "page-navigation-clearance"));
}

TEST(PageItemsTest, GridOpensPacksByQuery)
{
    const TinyLibrary library;
    PageInputs inputs = libraryPage(library);
    inputs.library.grid = true;
    // Without a query packs start closed, and expanded names the open ones: R shows its rows and
    // P1 only its header.
    inputs.library.expanded = {"R"};
    const QList<design::KeyedItem> items = pageItems(inputs);
    // The first pack header is the list's fourth item: pack jumps scroll to it by index.
    EXPECT_THAT(keysOf(items),
        ElementsAre("main-heading", "@1", "@2", "pack:R", "grid:R:0", "grid:R:1", "pack:P1", "page-navigation-clearance"));
    // Item 5 is grid:R:1. Four of the five songs fill the row before it, which leaves one.
    EXPECT_EQ(items[5].payload.toMap().value(QStringLiteral("songs")).toList().size(), 1);

    // With a query the rule turns round: packs are open unless collapsedSearch names them. R is
    // still in expanded, yet it closes, and P1 opens without being listed.
    inputs.library.query = "song";
    inputs.library.collapsedSearch = {"R"};
    EXPECT_THAT(keysOf(pageItems(inputs)),
        ElementsAre("main-heading", "@1", "@2", "pack:R", "pack:P1", "grid:P1:0", "page-navigation-clearance"));
}

TEST(PageItemsTest, LibraryLoadingAndEmptyTexts)
{
    const TinyLibrary library;
    PageInputs inputs = libraryPage(library);
    // Until the library is ready one loading item stands in for the songs, even though the view is
    // already filled.
    inputs.library.ready = false;
    EXPECT_THAT(keysOf(pageItems(inputs)), ElementsAre("main-heading", "@1", "library-loading", "page-navigation-clearance"));

    const LibrarySongs none;
    inputs = libraryPage(library);
    inputs.librarySongs = &none;
    // An empty result under a filter that needs records has two causes. With no snapshot at all
    // the text asks the player to fetch scores first; once anySnapshot is set it says that no song
    // was found.
    inputs.library.filterWantsRecords = true;
    QList<design::KeyedItem> items = pageItems(inputs);
    EXPECT_EQ(items[3].payload.toMap().value(QStringLiteral("text")).toString(), QStringLiteral("尚无成绩缓存 · 请先查分"));
    inputs.anySnapshot = true;
    items = pageItems(inputs);
    EXPECT_EQ(items[3].payload.toMap().value(QStringLiteral("text")).toString(), QStringLiteral("未找到曲目"));
}

TEST(PageItemsTest, LevelRowsOfFourWithNullFloors)
{
    const TinyLibrary library;
    PageInputs inputs = libraryPage(library);
    inputs.library.levels = true;
    // The one group is left at its defaults, so it has no floor values and its keys spell them as
    // null. Its six charts make two rows, 0 with four and 1 with two.
    std::vector<LevelGroupView> groups(1);
    for (const Song& song : library.songs) {
        groups[0].charts.emplace_back(&song, "SC");
    }
    inputs.levelGroups = &groups;
    EXPECT_THAT(keysOf(pageItems(inputs)),
        ElementsAre("main-heading", "@1", "@2", "@3", "@4", "@5", "floor:null:null", "floor:null:null:0",
            "floor:null:null:1", "page-navigation-clearance"));
}

TEST(PageItemsTest, ScoresBoardRanksStayInBoardOrder)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    const Snapshot& snapshot = fixture.snapshot(4);
    const ScorePresentation presentation = ScorePresentation::of(snapshot);
    PageInputs inputs;
    inputs.tab = 1;
    inputs.scores.boardTab = "basic";
    inputs.scores.b70Ascending = true;
    inputs.scoreSnapshot = &snapshot;
    inputs.presentation = &presentation;
    const QList<design::KeyedItem> items = pageItems(inputs);
    // Headings and controls come before the records, so the first one is found by its kind and not
    // by a fixed index.
    const auto firstRecord = std::find_if(items.begin(), items.end(),
        [](const design::KeyedItem& item) { return item.kind == QStringLiteral("record"); });
    ASSERT_NE(firstRecord, items.end());
    const auto& basic = presentation.board.basic;
    ASSERT_EQ(basic.size(), 70U);
    // Ascending shows the lowest DJ POWER first, while the rank stays the place on the board.
    const auto shownFirst = std::find_if(basic.begin(), basic.end(),
        [&](const Record& record) { return QString::fromStdString(record.key()) == firstRecord->key; });
    ASSERT_NE(shownFirst, basic.end());
    // The values are compared, not the records, because several may tie for the lowest DJ POWER
    // and any of them may come first.
    EXPECT_EQ(*shownFirst->djpower, *basic.back().djpower);
    // The rank is the index on the board plus one: the last of 70 shows 70 although it is drawn at
    // the top.
    EXPECT_EQ(firstRecord->payload.toMap().value(QStringLiteral("rank")).toInt(), shownFirst - basic.begin() + 1);
    // The bound of 60 leaves room for ties among the last places, while a rank counted from the
    // displayed order would be 1 and fail.
    EXPECT_GE(shownFirst - basic.begin() + 1, 60);
    EXPECT_EQ(std::count_if(items.begin(), items.end(),
                  [](const design::KeyedItem& item) { return item.kind == QStringLiteral("record"); }),
        70);
}

TEST(PageItemsTest, ScoresWithoutSnapshotShowTheStatus)
{
    PageInputs inputs;
    inputs.tab = 1;
    // No snapshot is set, so the page shows one status item in place of records. An error about
    // the nickname also selects the action that leads to the configuration.
    inputs.scores.error = "请检查昵称";
    const QList<design::KeyedItem> items = pageItems(inputs);
    EXPECT_THAT(keysOf(items), ElementsAre("main-heading", "@1", "@2", "@3", "page-navigation-clearance"));
    const QVariantMap status = items[3].payload.toMap();
    EXPECT_EQ(status.value(QStringLiteral("text")).toString(), QStringLiteral("暂未取得成绩"));
    EXPECT_EQ(status.value(QStringLiteral("action")).toString(), QStringLiteral("核对配置"));
}

// kind is what the first item must be; tab is read only when the route is "home".
struct RouteCase {
    const char* route;
    std::int32_t tab;
    const char* kind;
};

class RouteCases : public testing::TestWithParam<RouteCase> {};

TEST_P(RouteCases, EveryRouteHasOnePage)
{
    PageInputs inputs;
    inputs.route = GetParam().route;
    inputs.tab = GetParam().tab;
    // Without the heading the page's own item comes first, so front() can be compared with the
    // expected kind. The clearance still closes the list, hence at least two items.
    inputs.headingInList = false;
    const QList<design::KeyedItem> items = pageItems(inputs);
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.front().kind, QString::fromUtf8(GetParam().kind));
    EXPECT_EQ(items.back().key, QStringLiteral("page-navigation-clearance"));
}

// "account" shares the profile page and the unknown "card" falls back to about. On home, tabs
// outside the known range, -1 and 5, open the personal page just as tab 2 does.
INSTANTIATE_TEST_SUITE_P(Routes, RouteCases,
    testing::Values(RouteCase{"detail", 3, "route:detail"}, RouteCase{"account", 3, "route:profile"},
        RouteCase{"steam-passes", 3, "route:steam-passes"}, RouteCase{"card", 3, "route:about"},
        RouteCase{"home", 4, "menu"}, RouteCase{"home", 2, "my-header"}, RouteCase{"home", -1, "my-header"},
        RouteCase{"home", 5, "my-header"}));

} // namespace
} // namespace djmax::ui
