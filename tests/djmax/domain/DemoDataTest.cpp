/*
 * Checks the made-up player data that demoSnapshots derives from a catalog: one snapshot per key
 * mode, with a perfect record for each chart whose level has a theoretical DJ POWER. Small
 * hand-built catalogs fix the exact values, and the shared fixture supplies enough charts to fill
 * a whole board. The stated sum has to match that board, while the maximum stays empty, so no
 * conversion factor can be derived.
 */
#include "djmax/domain/DemoData.h"
#include "djmax/domain/Board.h"
#include "djmax/domain/Catalog.h"
#include "djmax/domain/ConversionFactor.h"
#include "djmax/domain/TheoreticalDjPower.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace djmax {
namespace {

Song song(std::int32_t title, bool newTab, Song::Charts charts)
{
    return Song { title, "Song", "Composer", "R", newTab, std::move(charts) };
}

TEST(DemoSnapshots, HaveOneSnapshotPerKeyModeEvenWithoutCharts)
{
    // Only 6B has charts, so the snapshots for 4, 5 and 8 must come from the list of key modes and
    // not from the song.
    const Catalog catalog {
        { song(5, false, { { "6B", { { "SC", Pattern { 8, 85, "8.5" } }, { "HD", Pattern { 9 } } } } }) }, {}, 0
    };
    const auto snapshots = demoSnapshots(catalog, 777);
    std::vector<std::int32_t> modes;
    for (const auto& [mode, snapshot] : snapshots) {
        modes.push_back(mode);
        EXPECT_EQ(snapshot.queriedAt, 777);
        EXPECT_EQ(snapshot.scores.userNo, DEMO_USER_NO);
        EXPECT_EQ(snapshot.scores.nickname, "演示模式");
        EXPECT_EQ(snapshot.scores.button, mode);
        EXPECT_EQ(snapshot.djClass->djClass, "THE LORD OF DJMAX");
        EXPECT_EQ(snapshot.djClass->djPowerConversion, 10000.0);
        EXPECT_FALSE(snapshot.djClass->maxDjPower);
        EXPECT_FALSE(snapshot.tier);
    }
    EXPECT_EQ(modes, (std::vector<std::int32_t> { 4, 5, 6, 8 }));
    const Snapshot& four = *snapshots.find(4);
    EXPECT_TRUE(four.scores.records.empty());
    EXPECT_EQ(four.scores.count, 0);
    // An empty key mode still has a DJ class, with a sum of zero.
    EXPECT_EQ(four.djClass->djPowerSum, 0.0);
}

TEST(DemoSnapshots, PlayEveryChartPerfectlyInDifficultyOrder)
{
    // SC is placed before HD in the song, so the order of the records below can't be a copy of the
    // chart order.
    const Catalog catalog {
        { song(5, true, { { "6B", { { "SC", Pattern { 8, 85, "8.5" } }, { "HD", Pattern { 15 } } } } }) }, {}, 0
    };
    const auto snapshots = demoSnapshots(catalog, 1);
    const Snapshot& six = *snapshots.find(6);
    ASSERT_EQ(six.scores.records.size(), 2U);
    const Record& hd = six.scores.records[0];
    const Record& sc = six.scores.records[1];
    EXPECT_EQ(hd.pattern, "HD");
    EXPECT_EQ(sc.pattern, "SC");
    EXPECT_EQ(sc.score, 100.0);
    EXPECT_TRUE(sc.maxCombo);
    // SC 8 and a level 15 of the other difficulties are worth the same.
    EXPECT_EQ(sc.djpower, 68.91);
    EXPECT_EQ(hd.djpower, 68.91);
    EXPECT_EQ(sc.maxDjpower, 68.91);
    EXPECT_EQ(sc.newTab, true);
    EXPECT_EQ(sc.floor, 85);
    EXPECT_EQ(sc.floorName, "8.5");
    EXPECT_FALSE(sc.rating);
    EXPECT_FALSE(sc.updatedAt);
    // The expected value is written as a sum so that it goes through the same floating-point
    // addition, which lets the comparison be exact.
    EXPECT_EQ(six.djClass->djPowerSum, 68.91 + 68.91);
}

TEST(DemoSnapshots, SkipChartsWhoseLevelHasNoTheoreticalDjPower)
{
    // Levels 0 and 16 lie just outside the range that has a value, so only HD with level 7 becomes
    // a record. The count has to follow the records kept, not the charts in the catalog.
    const Catalog catalog {
        { song(
            1, false, { { "4B", { { "NM", Pattern { 0 } }, { "HD", Pattern { 7 } }, { "SC", Pattern { 16 } } } } }) },
        {}, 0
    };
    const auto snapshots = demoSnapshots(catalog, 1);
    const Snapshot& four = *snapshots.find(4);
    ASSERT_EQ(four.scores.records.size(), 1U);
    EXPECT_EQ(four.scores.records[0].pattern, "HD");
    EXPECT_EQ(four.scores.count, 1);
}

TEST(DemoSnapshots, BoardTakesTheHighestTheoreticalChartsAndIsNotConvertible)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    const auto snapshots = demoSnapshots(fixture.catalog, 1);
    const Snapshot& four = *snapshots.find(4);
    const Board b = board(four.scores.records);
    // The board holds at most 70 basic and 30 new charts; the fixture has enough of both to reach
    // these limits for key mode 4.
    EXPECT_EQ(b.basic.size(), 70U);
    EXPECT_EQ(b.new_.size(), 30U);
    // Charts beyond the board don't count: the sum is that of the 100 selected records, not of all
    // records.
    EXPECT_EQ(four.djClass->djPowerSum, b.total());
    EXPECT_EQ(b.basic.front().djpower, 99.99);
    // Without a maximum DJ POWER the figures cannot be checked against the records.
    EXPECT_EQ(conversionFactor(four), std::nullopt);
}

} // namespace
} // namespace djmax
