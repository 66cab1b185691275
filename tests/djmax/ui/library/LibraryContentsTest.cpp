#include "LibraryBuilders.h"
#include "djmax/ui/library/LibraryComputation.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

using namespace test;
using Ids = std::vector<std::int32_t>;

TEST(LibraryContents, WithoutACatalogEverythingIsEmpty)
{
    LibraryQuery input;
    input.query = "abc";
    const LibraryContents contents = libraryContents(input);
    EXPECT_TRUE(contents.matching.empty());
    EXPECT_TRUE(contents.groups.empty());
    EXPECT_TRUE(contents.packOrder.empty());
    EXPECT_TRUE(levelGroups(input, 4, "SC", 10).empty());
}

TEST(LibraryContents, BlankQueryOrdersByReleaseDateThenTitleThenId)
{
    LibraryQuery input = query({ song(1, "b"), song(2, "a"), song(3, "z"), song(4, "a"), song(5, "late") });
    input.resources = resources({ { 1, "2021-01-01" }, { 2, "2020-05-05" }, { 4, "2020-05-05" },
        { 5, "2023-02-29" /* no such day: undated */ } });
    input.query = "   ";
    EXPECT_EQ(ids(libraryContents(input).matching), (Ids { 1, 2, 4, 5, 3 }));
    input.newest = false;
    // Undated songs stay last, and the title and id tie-break does not turn around.
    EXPECT_EQ(ids(libraryContents(input).matching), (Ids { 2, 4, 1, 5, 3 }));
}

TEST(LibraryContents, SearchMatchesAndRanksByTitleAliasAndComposer)
{
    LibraryQuery input = query({
        song(1, "xyz", "R", { {} }, "ABC Sound"), // composer only: rank 4
        song(2, "한글", "R", { {} }), // English title "abc def": prefix, rank 1
        song(3, "abc", "R", { {} }), // exact: rank 0
        song(4, "the abc", "R", { {} }), // contains: rank 2
        song(5, "nothing", "R", { {} }), // alias equal: rank 3
        song(6, "other", "R", { {} }), // no match
    });
    input.resources = resources({ { 2, std::nullopt, std::nullopt, "abc def" } });
    input.aliases = SongAliases { { 5, { "A-B-C" } }, { 6, { "zzz" } } };
    input.query = "ABC";
    EXPECT_EQ(ids(libraryContents(input).matching), (Ids { 3, 2, 4, 5, 1 }));
    input.query = "!!!";
    EXPECT_TRUE(libraryContents(input).matching.empty());
}

TEST(LibraryContents, ASupplementMadeForAnotherSongGivesNoTitles)
{
    LibraryQuery input = query({ song(1, "real name") });
    input.resources = resources({ { 1, std::nullopt, "korean", "english", "another name" } });
    input.query = "english";
    EXPECT_TRUE(libraryContents(input).matching.empty());
    EXPECT_EQ(displayTitle(input.catalog->get().songs[0], input.resources.get(), "en"), "real name");
}

TEST(LibraryContents, FiltersByPackDifficultyFavouritesAndAchievement)
{
    const std::vector<Song> songs { song(1, "a", "R", { { 4, "NM" }, { 4, "SC" } }),
        song(2, "b", "P1", { { 4, "HD" } }), song(3, "c", "P1", { { 5, "SC" } }), song(4, "d", "RV", { { 4, "SC" } }) };
    struct Case {
        const char* name;
        LibraryFilter filter;
        Ids expected;
    };
    const Case cases[] = {
        { "none", LibraryFilter(), { 1, 2, 3, 4 } },
        { "pack", LibraryFilter({ "P1" }), { 2, 3 } },
        { "difficulty in any mode", LibraryFilter({}, { "SC" }), { 1, 3, 4 } },
        { "favourites", LibraryFilter({}, {}, true), { 2, 4 } },
        { "mc excludes a perfect play", LibraryFilter({}, {}, false, "mc"), { 2 } },
        { "pp in any key mode", LibraryFilter({}, {}, false, "pp"), { 1, 3 } },
        { "pp only on SC", LibraryFilter({}, { "SC" }, false, "pp"), { 3 } },
        { "range inclusive", LibraryFilter({}, {}, false, {}, 95.0, 99.99), { 2, 4 } },
        { "unknown achievement filters nothing", LibraryFilter({}, {}, false, "zz"), { 1, 2, 3, 4 } },
    };
    LibraryQuery input = query(songs);
    input.favorites = { 2, 4 };
    input.snapshots = {
        { 4,
            snapshot(4,
                { record(1, "NM", 100.0), record(2, "HD", 99.99, true), record(4, "SC", 95.0), record(9, "SC", 100.0),
                    record(4, "NM", 100.0) /* no such chart */ }) },
        { 5, snapshot(5, { record(3, "SC", 100.0, true) }) },
    };
    for (const Case& c : cases) {
        input.filter = c.filter;
        EXPECT_EQ(ids(libraryContents(input).matching), c.expected) << c.name;
    }
}

TEST(LibraryContents, GroupsFollowMatchingAndPackOrderFollowsReleaseDates)
{
    LibraryQuery input = query({ song(1, "a", "OLD"), song(2, "b", "NEW"), song(3, "c", "GONE"), song(4, "d", "OLD"),
                                   song(5, "e", "UNDATED") },
        { Pack { "OLD", "Old", "2019-01-01 10:00:00" }, Pack { "UNDATED", "Undated", "soon" },
            Pack { "NEW", "New", "2023-05-10T08:00" }, Pack { "EMPTY", "Empty", "2024-01-01" },
            Pack { "OLD", "Old again", "2025-01-01" } });
    const LibraryContents contents = libraryContents(input);
    EXPECT_EQ(contents.packOrder, (std::vector<std::string> { "NEW", "OLD", "UNDATED", "GONE" }));
    EXPECT_EQ(ids(contents.group("OLD")), (Ids { 1, 4 }));
    EXPECT_TRUE(contents.group("EMPTY").empty());
    input.newest = false;
    EXPECT_EQ(libraryContents(input).packOrder, (std::vector<std::string> { "OLD", "NEW", "UNDATED", "GONE" }));
    EXPECT_EQ(libraryContents(input), libraryContents(input));
}

TEST(LevelGroups, GroupsOneLevelByFloorHighestFirstWithoutFloorLast)
{
    LibraryQuery input = query({
        song(1, "a", "R", { { 4, "SC", 15, 3, "B" } }),
        song(2, "b", "R", { { 4, "SC", 15, 3, "A" } }),
        song(3, "c", "R", { { 4, "SC", 15, std::nullopt, std::nullopt } }),
        song(4, "d", "R", { { 4, "SC", 15, 9, " " } }),
        song(5, "e", "R", { { 4, "SC", 15, 7, "X" } }),
        song(6, "f", "R", { { 4, "SC", 14, 9, "X" } }),
        song(7, "g", "R", { { 4, "MX", 15, 9, "X" } }),
    });
    const std::vector<LevelGroup> groups = levelGroups(input, 4, "SC", 15);
    ASSERT_EQ(groups.size(), 4U);
    const std::pair<std::optional<std::int32_t>, std::string> expected[]
        = { { 7, "X" }, { 3, "A" }, { 3, "B" }, { std::nullopt, "暂无分层" } };
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].floor, expected[i].first) << i;
        EXPECT_EQ(groups[i].name, expected[i].second) << i;
    }
    EXPECT_EQ(groups[3].charts.size(), 2U);
    input.filter = LibraryFilter({}, { "HD" });
    EXPECT_TRUE(levelGroups(input, 4, "SC", 15).empty());
}

TEST(LevelGroups, AnAchievementCountsOnlyTheViewsModeAndDifficulty)
{
    LibraryQuery input = query({ song(1, "a", "R", { { 4, "SC", 15 }, { 5, "SC", 15 } }),
        song(2, "b", "R", { { 4, "SC", 15 }, { 4, "HD", 15 } }) });
    input.snapshots = { { 4, snapshot(4, { record(2, "SC", 100.0), record(1, "HD", 100.0) }) },
        { 5, snapshot(5, { record(1, "SC", 100.0) }) } };
    input.filter = LibraryFilter({}, {}, false, "pp");
    EXPECT_EQ(ids(libraryContents(input).matching), (Ids { 1, 2 }));
    const auto groups = levelGroups(input, 4, "SC", 15);
    ASSERT_EQ(groups.size(), 1U);
    ASSERT_EQ(groups[0].charts.size(), 1U);
    EXPECT_EQ(groups[0].charts[0].song->title, 2);
}

} // namespace
} // namespace djmax::ui
