/*
 * Checks the radar against values worked out by hand, along with what it rests on: the theoretical
 * DJ POWER table, the axis names per mode and the lookup of a chart's radar entry. The fixture
 * builds four small songs and their radar data; its tests vary only the records passed to
 * playerRadar and read single axes back by name. Two larger runs follow, one to hit the song
 * limits and one to hold the generated player below the maximum.
 */
#include "djmax/domain/PlayerRadar.h"
#include "core/Failure.h"
#include "djmax/domain/Catalog.h"
#include "djmax/domain/RadarAxes.h"
#include "djmax/domain/RadarData.h"
#include "djmax/domain/TheoreticalDjPower.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace djmax {
namespace {

struct PowerCase {
    std::int32_t level;
    const char* difficulty;
    double expected;
};

class TheoreticalDjPowerTest : public ::testing::TestWithParam<PowerCase> { };

TEST_P(TheoreticalDjPowerTest, MatchesTheTable)
{
    EXPECT_EQ(theoreticalDjPower(GetParam().level, GetParam().difficulty), GetParam().expected);
}

// The points sit at the ends of the range and around the step from level 8 to 9. NM, HD and MX
// share one scale that climbs 4.44 there, from 37.83 to 42.27. SC climbs 15.54 over levels 1 to 8,
// half as steep on average, and then 4.44 from 8 to 9.
INSTANTIATE_TEST_SUITE_P(Points, TheoreticalDjPowerTest,
    ::testing::Values(PowerCase { 1, "NM", 6.75 }, PowerCase { 8, "HD", 37.83 }, PowerCase { 9, "MX", 42.27 },
        PowerCase { 15, "NM", 68.91 }, PowerCase { 1, "SC", 53.37 }, PowerCase { 8, "SC", 68.91 },
        PowerCase { 9, "SC", 73.35 }, PowerCase { 15, "SC", 99.99 }));

TEST(TheoreticalDjPower, RefusesLevelsOutsideOneToFifteenAndUnknownDifficulties)
{
    // Levels 0 and 16 are the nearest invalid ones; EX comes with a valid level, so only its name
    // can cause the throw.
    EXPECT_THROW((void)theoreticalDjPower(0, "NM"), core::InvalidArgument);
    EXPECT_THROW((void)theoreticalDjPower(16, "SC"), core::InvalidArgument);
    EXPECT_THROW((void)theoreticalDjPower(10, "EX"), core::InvalidArgument);
}

TEST(RadarAxesTable, HasEightOrNineAxesPerModeAndSixteenNames)
{
    std::set<std::string_view> names;
    for (const auto& [mode, axes] : RADAR_AXES) {
        EXPECT_EQ(axes.size(), mode == 4 ? 8U : 9U);
        // Modes share axis names, and the set folds the repeats, which leaves 16 distinct ones.
        names.insert(axes.begin(), axes.end());
    }
    EXPECT_EQ(names.size(), 16U);
    EXPECT_EQ(radarAxes(5)[6], "레이저 / 가변");
    // An unknown mode gives an empty list here rather than an exception; playerRadar is the one
    // that refuses it.
    EXPECT_TRUE(radarAxes(7).empty());
}

Song radarSong(std::int32_t title, bool newTab, Song::Charts charts)
{
    return Song { title, "S" + std::to_string(title), "C", "R", newTab, std::move(charts) };
}

// The level is 10 whatever the chart. For song 3 that equals the outdated radar entry but not the
// song, and the record must still not count: the entry is matched against the song's level, not
// the record's.
Record played(std::int32_t title, std::string pattern, double djpower, std::optional<bool> newTab = std::nullopt)
{
    Record r;
    r.title = title;
    r.pattern = std::move(pattern);
    r.level = 10;
    r.score = 98.0;
    r.djpower = djpower;
    r.newTab = newTab;
    return r;
}

TEST(RadarDataChart, UsesAnEntryOnlyWhileItsLevelMatchesTheSong)
{
    // Only SC agrees in both places. HD is level 9 here but 8 in the radar data, MX has radar data
    // but no chart in the song, and mode 4 has neither.
    const Song s = radarSong(3, false, { { "6B", { { "SC", Pattern { 12 } }, { "HD", Pattern { 9 } } } } });
    RadarData radar;
    radar.charts.insertOrAssign("3:6:SC", RadarChart { 12, { { "연타", 2 } } });
    radar.charts.insertOrAssign("3:6:HD", RadarChart { 8, { { "연타", 1 } } });
    radar.charts.insertOrAssign("3:6:MX", RadarChart { 13, { { "연타", 1 } } });
    ASSERT_NE(radar.chart(s, 6, "SC"), nullptr);
    EXPECT_EQ(radar.chart(s, 6, "SC")->values.find("연타")[0], 2);
    EXPECT_EQ(radar.chart(s, 6, "HD"), nullptr);
    EXPECT_EQ(radar.chart(s, 6, "MX"), nullptr);
    EXPECT_EQ(radar.chart(s, 4, "SC"), nullptr);
}

class PlayerRadarTest : public ::testing::Test {
protected:
    // Song 1: BASIC, HD 10 and SC 10 with features; song 2: NEW, NM 10; song 3: its radar
    // data predates a level change; song 4: an entry without values.
    Catalog catalog { { radarSong(1, false, { { "4B", { { "HD", Pattern { 10 } }, { "SC", Pattern { 10 } } } } }),
                          radarSong(2, true, { { "4B", { { "NM", Pattern { 10 } } } } }),
                          radarSong(3, false, { { "4B", { { "MX", Pattern { 11 } } } } }),
                          radarSong(4, false, { { "4B", { { "MX", Pattern { 12 } } } } }) },
        {}, 0 };
    RadarData radar;

    void SetUp() override
    {
        // The strengths of song 1 are mirrored, HD strong in 연타 and SC in 트릴, so the best
        // difficulty differs from axis to axis.
        radar.charts.insertOrAssign("1:4:HD", RadarChart { 10, { { "연타", 3 }, { "트릴", 1 } } });
        radar.charts.insertOrAssign("1:4:SC", RadarChart { 10, { { "연타", 1 }, { "트릴", 3 } } });
        radar.charts.insertOrAssign("2:4:NM", RadarChart { 10, { { "롱잡", 3 } } });
        radar.charts.insertOrAssign("3:4:MX", RadarChart { 10, { { "연타", 3 } } });
        radar.charts.insertOrAssign("4:4:MX", RadarChart { 12, {} });
    }

    // The reference points into the result passed in, so that result has to outlive it; a
    // temporary would leave it dangling. An unknown name throws, which fails the test instead of
    // reading a wrong axis.
    static const PlayerRadarAxis& axis(const PlayerRadar& result, std::string_view name)
    {
        for (const PlayerRadarAxis& a : result.axes) {
            if (a.axis == name) {
                return a;
            }
        }
        throw std::out_of_range(std::string(name));
    }
};

TEST_F(PlayerRadarTest, TakesEachSongsBestChartPerAxis)
{
    const std::vector<Record> records { played(1, "HD", 30.0), played(1, "SC", 60.0), played(3, "MX", 50.0),
        played(4, "MX", 50.0), played(9, "NM", 50.0) };
    const PlayerRadar result = playerRadar(catalog, radar, records, 4);
    EXPECT_EQ(result.mode, 4);
    ASSERT_EQ(result.axes.size(), 8U);
    EXPECT_EQ(result.axes[0].axis, "연타");
    // 연타: max(30 × 3 / 3, 60 × 1 / 3) = 30; 트릴: max(30 × 1 / 3, 60 × 3 / 3) = 60.
    EXPECT_EQ(axis(result, "연타").value, 30.0);
    // Both charts of song 1 have this feature, but a song enters an axis once, with its best
    // chart.
    EXPECT_EQ(axis(result, "연타").used, 1);
    EXPECT_EQ(axis(result, "트릴").value, 60.0);
    // Songs 3 (stale level), 4 (no values) and 9 (not in the catalog) count nowhere.
    EXPECT_EQ(result.charts, 2);
    // The available charts are 1:HD, 1:SC and 2:NM, whether or not they were played.
    EXPECT_EQ(result.available, 3);
}

TEST_F(PlayerRadarTest, UntouchedAxesKeepTheirMaximum)
{
    const PlayerRadar result = playerRadar(catalog, radar, std::vector<Record> { played(1, "HD", 30.0) }, 4);
    // Only song 2 has this feature and it was not played, so the value stays 0 while the maximum,
    // which does not depend on records, remains.
    const PlayerRadarAxis& hold = axis(result, "롱잡");
    EXPECT_EQ(hold.value, 0.0);
    EXPECT_EQ(hold.used, 0);
    // Written as × 3 / 3.0 on purpose: the comparison is exact, and the detour can round
    // differently from the plain power.
    EXPECT_EQ(hold.max, theoreticalDjPower(10, "NM") * 3 / 3.0);
    // The maximum takes the best difficulty of song 1 per axis with theoretical DJ POWER.
    EXPECT_EQ(axis(result, "연타").max, theoreticalDjPower(10, "HD") * 3 / 3.0);
    EXPECT_EQ(axis(result, "트릴").max, theoreticalDjPower(10, "SC") * 3 / 3.0);
}

TEST_F(PlayerRadarTest, ARecordWithoutPartCountsInItsSongsPart)
{
    // The same play is counted once as NEW, taken from the song, and once as BASIC, forced by the
    // record. Neither part is full, so the axis reads 45.0 both times.
    const PlayerRadar asSong = playerRadar(catalog, radar, std::vector<Record> { played(2, "NM", 45.0) }, 4);
    const PlayerRadar asBasic = playerRadar(catalog, radar, std::vector<Record> { played(2, "NM", 45.0, false) }, 4);
    EXPECT_EQ(axis(asSong, "롱잡").value, 45.0);
    EXPECT_EQ(axis(asBasic, "롱잡").value, 45.0);
    EXPECT_EQ(axis(asSong, "롱잡").used, 1);
}

TEST_F(PlayerRadarTest, RefusesAModeWithoutAxes)
{
    EXPECT_THROW((void)playerRadar(catalog, radar, {}, 7), core::InvalidArgument);
}

TEST(PlayerRadarLimits, CountsTheBestSeventyBasicAndThirtyNewSongs)
{
    Catalog catalog;
    RadarData radar;
    std::vector<Record> records;
    // Titles 1 to 80 are BASIC and 81 to 120 NEW, ten more than each limit. The power equals the
    // title and the strength is 3, so each song is worth its own number and the ten lowest of each
    // part must drop out.
    for (std::int32_t title = 1; title <= 120; ++title) {
        const bool isNew = title > 80;
        catalog.songs.push_back(radarSong(title, isNew, { { "8B", { { "MX", Pattern { 10 } } } } }));
        radar.charts.insertOrAssign(std::to_string(title) + ":8:MX", RadarChart { 10, { { "동치", 3 } } });
        records.push_back(played(title, "MX", title));
    }
    const PlayerRadar result = playerRadar(catalog, radar, records, 8);
    const PlayerRadarAxis& chords = result.axes[4];
    ASSERT_EQ(chords.axis, "동치");
    // BASIC titles 11..80 and NEW titles 91..120.
    double expected = 0.0;
    for (std::int32_t title = 80; title >= 11; --title) {
        expected += title;
    }
    for (std::int32_t title = 120; title >= 91; --title) {
        expected += title;
    }
    // The BASIC titles add up to 3185 and the NEW ones to 3165, 6350 together.
    EXPECT_EQ(chords.value, expected);
    EXPECT_EQ(chords.used, 100);
    // The limits cut the sum, not the number of played charts.
    EXPECT_EQ(result.charts, 120);
}

TEST(PlayerRadarRealistic, StaysWithinTheMaximumForTheGeneratedPlayer)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    for (const std::int32_t mode : { 4, 5, 6, 8 }) {
        const PlayerRadar result
            = playerRadar(fixture.catalog, fixture.radar, fixture.snapshot(mode).scores.records, mode);
        // Guards against a run in which no record matched and the bounds below would hold for
        // zeros.
        EXPECT_GT(result.charts, 0);
        for (const PlayerRadarAxis& a : result.axes) {
            EXPECT_LE(a.value, a.max) << mode << " " << a.axis;
            EXPECT_LE(a.used, 100);
        }
    }
}

} // namespace
} // namespace djmax
