/*
 * Pins the rows `catalogChanges` gives for two catalogs and the chart text `patternText` puts into
 * them. Tests build small catalogs with `song` and `catalogWith`, compare them, and flatten the
 * result through `rows`, so one list of strings checks content and order together. Rows for the
 * current songs come first, in catalog order and with song fields ahead of charts, and removed
 * songs follow at the end. A side that does not exist is written as a dash.
 */
#include "djmax/data/CatalogChanges.h"

#include "djmax/domain/Catalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace djmax {
namespace {

using Charts = core::OrderedMap<std::string, Pattern>;

Song song(std::int32_t title, std::string name, Song::Charts patterns = {}, std::string pack = "R", bool newTab = false,
    std::string composer = "Kite")
{
    return Song { title, std::move(name), std::move(composer), std::move(pack), newTab, std::move(patterns) };
}

// The `checkedAt` of the current catalog becomes `discoveredAt` in its rows, which is why most
// expected rows end in 1700.
Catalog catalogWith(std::vector<Song> songs, std::int64_t checkedAt = 1700)
{
    return Catalog { std::move(songs), {}, checkedAt };
}

/// A row as "title|label|before|after|discoveredAt", so whole lists compare readably.
std::vector<std::string> rows(const std::vector<CatalogChange>& changes)
{
    std::vector<std::string> out;
    for (const CatalogChange& c : changes) {
        out.push_back(std::to_string(c.title) + "|" + c.label + "|" + c.before + "|" + c.after + "|"
            + std::to_string(c.discoveredAt));
    }
    return out;
}

// Unique titles matter here: with a repeated title, an earlier occurrence is compared with the
// later one, so a catalog could differ even from itself.
TEST(CatalogChangesTest, EqualCatalogsWithUniqueTitlesGiveNoRows)
{
    const Catalog same = catalogWith({ song(1, "A", { { "4B", Charts { { "NM", Pattern { 3 } } } } }), song(2, "B") });
    EXPECT_THAT(catalogChanges(same, same), testing::IsEmpty());
}

TEST(CatalogChangesTest, EmptySidesListEverySongAsAddedOrRemovedInTheirOrder)
{
    // Title 9 stands before title 3 to show that rows keep catalog order and are not sorted by
    // number.
    const Catalog some = catalogWith({ song(9, "Nine"), song(3, "Three") }, 55);
    EXPECT_THAT(rows(catalogChanges(catalogWith({}), some)),
        testing::ElementsAre("9|新增曲目|—|Nine|55", "3|新增曲目|—|Three|55"));
    // The stamp is 0 and not 55, since it comes from the current side even when that side is
    // empty.
    EXPECT_THAT(rows(catalogChanges(some, catalogWith({}, 0))),
        testing::ElementsAre("9|曲目移出目录|Nine|—|0", "3|曲目移出目录|Three|—|0"));
}

TEST(CatalogChangesTest, SongFieldsComeInPackNameComposerGroupOrderBeforeCharts)
{
    // All four song fields change and one chart is added, which makes five rows. The NM chart is
    // equal on both sides and gives none.
    const Catalog before
        = catalogWith({ song(7, "Old", { { "4B", Charts { { "NM", Pattern { 2 } } } } }, "P1", false, "Ann") });
    const Catalog after = catalogWith({ song(
        7, "New", { { "4B", Charts { { "NM", Pattern { 2 } }, { "HD", Pattern { 6 } } } } }, "P2", true, "Bea") });
    EXPECT_THAT(rows(catalogChanges(before, after)),
        testing::ElementsAre("7|曲包|P1|P2|1700", "7|曲名|Old|New|1700", "7|作曲家|Ann|Bea|1700",
            "7|分组|BASIC|NEW|1700", "7|4B HD|—|Lv.6|1700"));
}

TEST(CatalogChangesTest, ChartTextsShowLevelAndFloorLabel)
{
    struct Case {
        Pattern pattern;
        const char* text;
    };
    // The bracketed text comes from the label, not the numeric floor: the second case has no floor
    // and still shows 13F. A label that reads as a number gets an F, other text such as S+ stays
    // bare, outer blanks are trimmed, and a blank label drops the brackets.
    const std::vector<Case> cases {
        { Pattern { 12, 123, "12.3" }, "Lv.12 (12.3F)" },
        { Pattern { 12, std::nullopt, " 13 " }, "Lv.12 (13F)" },
        { Pattern { 9, std::nullopt, "S+" }, "Lv.9 (S+)" },
        { Pattern { 9, std::nullopt, "  " }, "Lv.9" },
        { Pattern { 1 }, "Lv.1" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(patternText(&c.pattern), c.text);
    }
    EXPECT_EQ(patternText(nullptr), "—");
}

TEST(CatalogChangesTest, KeyModesOnOneSideListEveryDifficultyAgainstTheDash)
{
    // A key mode has no row of its own; adding or removing it is told through its difficulties,
    // here two rows in each direction.
    const Song::Charts eight { { "8B", Charts { { "NM", Pattern { 4 } }, { "SC", Pattern { 12, 121, "12.1" } } } } };
    const Catalog without = catalogWith({ song(1, "A") });
    const Catalog with = catalogWith({ song(1, "A", eight) });
    EXPECT_THAT(rows(catalogChanges(without, with)),
        testing::ElementsAre("1|8B NM|—|Lv.4|1700", "1|8B SC|—|Lv.12 (12.1F)|1700"));
    EXPECT_THAT(rows(catalogChanges(with, without)),
        testing::ElementsAre("1|8B NM|Lv.4|—|1700", "1|8B SC|Lv.12 (12.1F)|—|1700"));
}

TEST(CatalogChangesTest, ChartRowsFollowThePreviousKeyOrderThenTheNewKeys)
{
    // The two sides order their key modes and difficulties differently. The previous order leads,
    // so 6B MX, 6B NM and 4B NM come first, and what exists just in the current catalog follows:
    // 4B HD, then 5B NM.
    const Catalog before = catalogWith({ song(1, "A",
        { { "6B", Charts { { "MX", Pattern { 9 } }, { "NM", Pattern { 2 } } } },
            { "4B", Charts { { "NM", Pattern { 1 } } } } }) });
    const Catalog after = catalogWith({ song(1, "A",
        { { "4B", Charts { { "HD", Pattern { 5 } }, { "NM", Pattern { 2 } } } },
            { "5B", Charts { { "NM", Pattern { 3 } } } },
            { "6B", Charts { { "NM", Pattern { 3 } }, { "MX", Pattern { 10 } } } } }) });
    EXPECT_THAT(rows(catalogChanges(before, after)),
        testing::ElementsAre("1|6B MX|Lv.9|Lv.10|1700", "1|6B NM|Lv.2|Lv.3|1700", "1|4B NM|Lv.1|Lv.2|1700",
            "1|4B HD|—|Lv.5|1700", "1|5B NM|—|Lv.3|1700"));
}

TEST(CatalogChangesTest, ARowIsDecidedByRecordEqualityNotByItsText)
{
    // Only the numeric floor differs, 121 against 122, while the label stays 12.3. The row must
    // appear although its before and after texts are the same.
    const Catalog before
        = catalogWith({ song(1, "A", { { "4B", Charts { { "SC", Pattern { 12, 121, "12.3" } } } } }) });
    const Catalog after = catalogWith({ song(1, "A", { { "4B", Charts { { "SC", Pattern { 12, 122, "12.3" } } } } }) });
    EXPECT_THAT(rows(catalogChanges(before, after)), testing::ElementsAre("1|4B SC|Lv.12 (12.3F)|Lv.12 (12.3F)|1700"));
}

TEST(CatalogChangesTest, DuplicateTitlesCompareWithTheLaterPreviousSongAndEachCurrentOccurrence)
{
    // For title 5 the later previous song, Second, is the one compared. The current Second equals
    // it and gives no row; the current Third gives the name row.
    const Catalog before = catalogWith({ song(5, "First"), song(5, "Second") });
    const Catalog after = catalogWith({ song(5, "Second"), song(5, "Third") });
    EXPECT_THAT(rows(catalogChanges(before, after)), testing::ElementsAre("5|曲名|Second|Third|1700"));
}

TEST(CatalogChangesTest, ARenumberedSongIsAddedThenRemovedAfterAllCurrentRows)
{
    // Songs are matched by title number, not by name, so moving from 1 to 10 is an addition and a
    // removal. The removal comes last, even after the pack change of song 2.
    const Catalog before = catalogWith({ song(1, "Moved"), song(2, "Kept") });
    const Catalog after = catalogWith({ song(10, "Moved"), song(2, "Kept", {}, "P1") });
    EXPECT_THAT(rows(catalogChanges(before, after)),
        testing::ElementsAre("10|新增曲目|—|Moved|1700", "2|曲包|R|P1|1700", "1|曲目移出目录|Moved|—|1700"));
}

TEST(CatalogChangesTest, TextsCompareExactly)
{
    // A trailing blank or a change of case is enough for a row; nothing is trimmed or folded
    // before comparing.
    const Catalog before = catalogWith({ song(1, "Name", {}, "R", false, "dj") });
    const Catalog after = catalogWith({ song(1, "Name ", {}, "R", false, "DJ") });
    EXPECT_THAT(
        rows(catalogChanges(before, after)), testing::ElementsAre("1|曲名|Name|Name |1700", "1|作曲家|dj|DJ|1700"));
}

} // namespace
} // namespace djmax
