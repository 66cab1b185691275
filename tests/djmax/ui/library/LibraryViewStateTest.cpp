#include "djmax/ui/library/LibraryViewState.h"
#include "LibraryBuilders.h"
#include "djmax/ui/library/LibraryReturn.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

using namespace test;

Catalog catalogOf(std::vector<Song> songs)
{
    return Catalog { std::move(songs), {}, 0 };
}

TEST(LibraryViewState, OpeningAndLeavingADetailRestoresModeAndDifficulty)
{
    LibraryViewState state;
    LibraryNavigation at;
    at.mode = 5;
    openSong(at, 42, std::nullopt, "favorites", "jacket", 6);
    EXPECT_EQ(at.route, "detail");
    EXPECT_EQ(at.pattern, "SC");
    EXPECT_EQ(at.mode, 6);
    EXPECT_EQ(at.detailTransition, "jacket");
    at.pattern = "HD";
    at.mode = 8;
    EXPECT_TRUE(goBack(state, at, nullptr));
    EXPECT_EQ(at.route, "favorites");
    EXPECT_EQ(at.mode, 5);
    EXPECT_EQ(at.pattern, "SC");
    EXPECT_FALSE(goBack(state, at, nullptr));

    at.twoPane = true;
    openSong(at, 42, "MX", "home", "jacket", std::nullopt);
    EXPECT_EQ(at.detailTransition, "none");
}

TEST(LibraryViewState, OpeningAPackSavesThePlaceOnceAndBackReturnsToIt)
{
    const Catalog catalog = catalogOf({ song(1, "a", "R"), song(2, "b", "P1") });
    LibraryViewState state;
    LibraryNavigation at;
    state.query = "abc";
    state.typedQuery = "abc";
    state.filter = LibraryFilter({ "R" }, {}, true);
    state.levels = true;
    state.index = 30;
    state.restoreLibrary = "{}";
    openSong(at, 1, "HD", "home", "jacket", std::nullopt);

    EXPECT_FALSE(openPack(state, at, &catalog, "NOPE"));
    EXPECT_FALSE(state.pendingPack.has_value());
    ASSERT_TRUE(openPack(state, at, &catalog, "P1"));
    showPack(at);
    EXPECT_EQ(at.route, "home");
    EXPECT_EQ(at.tab, 0);
    EXPECT_EQ(at.detailTransition, "none");
    EXPECT_TRUE(state.grid);
    EXPECT_FALSE(state.levels);
    EXPECT_EQ(state.filter, LibraryFilter());
    EXPECT_TRUE(state.query.empty());
    EXPECT_FALSE(state.restoreLibrary.has_value());
    EXPECT_EQ(state.expanded, std::vector<std::string> { "P1" });
    EXPECT_EQ(state.pendingPack, "P1");
    const std::string saved = *state.libraryReturn;
    // A second pack keeps the first place.
    ASSERT_TRUE(openPack(state, at, &catalog, "R"));
    EXPECT_EQ(state.libraryReturn, saved);

    EXPECT_TRUE(goBack(state, at, &catalog));
    EXPECT_FALSE(state.libraryReturn.has_value());
    EXPECT_FALSE(state.pendingPack.has_value());
    EXPECT_EQ(at.route, "detail");
    EXPECT_EQ(at.songId, 1);
    EXPECT_EQ(at.pattern, "HD");
    EXPECT_EQ(state.query, "abc");
    EXPECT_EQ(state.typedQuery, "abc");
    EXPECT_TRUE(state.levels);
    EXPECT_EQ(state.filter, LibraryFilter({ "R" }, {}, true));
    ASSERT_TRUE(state.restoreLibrary.has_value());
    EXPECT_EQ(parseLibraryReturn(*state.restoreLibrary).index, 30);
}

TEST(LibraryViewState, AStalePlaceIsClearedAndNeverLeadsIntoAMissingSongOrPack)
{
    const Catalog before = catalogOf({ song(1, "a", "R"), song(2, "b", "GONE") });
    LibraryViewState state;
    LibraryNavigation at;
    state.expanded = { "R", "GONE" };
    state.filter = LibraryFilter({ "GONE", "R" });
    openSong(at, 2, "SC", "home", "jacket", std::nullopt);
    ASSERT_TRUE(openPack(state, at, &before, "R"));
    showPack(at);

    const Catalog after = catalogOf({ song(1, "a", "R") });
    EXPECT_TRUE(goBack(state, at, &after));
    EXPECT_FALSE(state.libraryReturn.has_value());
    EXPECT_EQ(at.route, "home");
    EXPECT_EQ(state.expanded, std::vector<std::string> { "R" });
    EXPECT_EQ(state.filter.packs(), std::vector<std::string> { "R" });

    state.libraryReturn = "{\"not\":\"a place\"}";
    const LibraryViewState unchanged = [&] {
        LibraryViewState copy = state;
        copy.libraryReturn.reset();
        return copy;
    }();
    EXPECT_FALSE(restorePlace(state, &after).has_value());
    EXPECT_EQ(state, unchanged);
}

TEST(LibraryViewState, OtherTabsRestoreThePlaceWithoutReopeningTheDetail)
{
    const Catalog catalog = catalogOf({ song(1, "a", "R") });
    LibraryViewState state;
    LibraryNavigation at;
    state.query = "x";
    openSong(at, 1, "SC", "home", "jacket", std::nullopt);
    ASSERT_TRUE(openPack(state, at, &catalog, "R"));
    showPack(at);
    selectTab(state, at, &catalog, 0);
    EXPECT_TRUE(state.libraryReturn.has_value());
    selectTab(state, at, &catalog, 2);
    EXPECT_FALSE(state.libraryReturn.has_value());
    EXPECT_EQ(at.route, "home");
    EXPECT_EQ(at.tab, 2);
    EXPECT_EQ(state.query, "x");
}

TEST(LibraryViewState, SectionsFollowTheirOwnListWhileSearching)
{
    LibraryViewState state;
    EXPECT_FALSE(sectionOpen(state, "R"));
    toggleSection(state, "R");
    EXPECT_TRUE(state.packsTouched);
    EXPECT_TRUE(sectionOpen(state, "R"));
    state.query = "  ";
    EXPECT_TRUE(sectionOpen(state, "R"));
    state.query = "abc";
    EXPECT_TRUE(sectionOpen(state, "P1"));
    toggleSection(state, "R");
    EXPECT_FALSE(sectionOpen(state, "R"));
    EXPECT_EQ(state.expanded, std::vector<std::string> { "R" });
    EXPECT_EQ(state.collapsedSearch, std::vector<std::string> { "R" });
    state.query.clear();
    EXPECT_TRUE(sectionOpen(state, "R"));
}

} // namespace
} // namespace djmax::ui
