/*
 * Holds playerRadar to a direct recomputation of the same result, plainRadar, with no tolerance
 * for rounding. For each axis plainRadar keeps the best value per song title, apart for BASIC
 * (index 0) and NEW (index 1), once from the player's records and once from the theoretical power
 * of the catalog's charts. total then cuts each part to its limit and adds the two up. One test
 * feeds both sides the generated player, the other a hand-made catalog full of irregular entries.
 */
#include "djmax/domain/Catalog.h"
#include "djmax/domain/PlayerRadar.h"
#include "djmax/domain/RadarAxes.h"
#include "djmax/domain/RadarData.h"
#include "djmax/domain/TheoreticalDjPower.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace djmax {
namespace {

using Bests = std::array<std::map<std::int32_t, double>, 2>;

// A title not seen before starts at 0.0 through operator[], so a negative value can never be
// stored: -2.0 leaves 0.0, which total later skips.
void keep(std::map<std::int32_t, double>& best, std::int32_t title, double value)
{
    double& held = best[title];
    held = std::max(held, value);
}

/// The best 70 BASIC and then the best 30 NEW song values, summed from the highest down.
std::pair<double, std::int32_t> total(const Bests& parts)
{
    double sum = 0.0;
    std::int32_t count = 0;
    // BASIC goes first and both parts share one running sum. Floating-point addition depends on
    // its order, so swapping the parts or the sort direction could change the last bits and break
    // the exact comparison.
    for (const auto& [part, limit] : { std::pair(0, 70), std::pair(1, 30) }) {
        std::vector<double> values;
        for (const auto& [title, value] : parts[static_cast<std::size_t>(part)]) {
            // Songs worth nothing on this axis are dropped before the cut, so they are not counted
            // as used.
            if (value > 0.0) {
                values.push_back(value);
            }
        }
        std::sort(values.begin(), values.end(), std::greater<>());
        // The minimum keeps resize from growing a short list, which would pad it with zeros and
        // inflate the count.
        values.resize(std::min<std::size_t>(values.size(), static_cast<std::size_t>(limit)));
        for (const double value : values) {
            sum += value;
        }
        count += static_cast<std::int32_t>(values.size());
    }
    return { sum, count };
}

/// The radar as its definition reads, one lookup at a time, to hold the computation to.
PlayerRadar plainRadar(const Catalog& catalog, const RadarData& radar, const std::vector<Record>& records, int mode)
{
    const auto axes = radarAxes(mode);
    const auto strength = [](const RadarChart& chart, std::string_view axis) {
        const std::int32_t* value = chart.values.find(std::string(axis));
        return value != nullptr ? *value : 0;
    };
    std::map<std::int32_t, const Song*> songs;
    for (const Song& song : catalog.songs) {
        // A repeated title overwrites the earlier entry, so records resolve to the last song with
        // that title. The maximum below walks the catalog itself and therefore still sees both.
        songs[song.title] = &song;
    }
    PlayerRadar result { mode, {}, 0, 0 };
    std::set<std::pair<std::int32_t, std::string>> played;
    std::vector<Bests> player(axes.size());
    std::vector<Bests> maximum(axes.size());
    for (const Record& record : records) {
        const auto found = songs.find(record.title);
        const RadarChart* chart = found == songs.end() ? nullptr : radar.chart(*found->second, mode, record.pattern);
        // The order of the checks matters, since chart and djpower are dereferenced only after
        // they are known to exist. NaN, infinite and negative powers are skipped, but 0.0 passes:
        // it adds nothing to an axis, yet its chart counts as played.
        if (chart == nullptr || chart->values.empty() || !record.djpower || !std::isfinite(*record.djpower)
            || *record.djpower < 0.0) {
            continue;
        }
        // The set makes a chart that is listed several times count once.
        played.emplace(record.title, record.pattern);
        // The record's own flag wins over the song's. One title can so reach both parts: song 2 is
        // NEW, and its HD records put 44.0 into NEW and, flagged false, 47.5 into BASIC.
        const bool isNew = record.newTab.value_or(found->second->newTab);
        for (std::size_t a = 0; a < axes.size(); ++a) {
            // Strength 3 yields the full power and strength 1 a third of it.
            keep(player[a][isNew ? 1 : 0], record.title, *record.djpower * strength(*chart, axes[a]) / 3.0);
        }
    }
    for (const Song& song : catalog.songs) {
        for (const std::string_view difficulty : { "NM", "HD", "MX", "SC" }) {
            const Pattern* own = song.chart(mode, difficulty);
            const RadarChart* chart = own == nullptr ? nullptr : radar.chart(song, mode, difficulty);
            // The level check has to come before theoreticalDjPower, which throws outside 1 to 15.
            // Charts at level 0 or 16 thus add nothing to available or to the maximum, though a
            // record on them still counts for the player.
            if (chart == nullptr || chart->values.empty() || own->level < 1 || own->level > 15) {
                continue;
            }
            ++result.available;
            const double power = theoreticalDjPower(own->level, difficulty);
            for (std::size_t a = 0; a < axes.size(); ++a) {
                keep(maximum[a][song.newTab ? 1 : 0], song.title, power * strength(*chart, axes[a]) / 3.0);
            }
        }
    }
    result.charts = static_cast<std::int32_t>(played.size());
    for (std::size_t a = 0; a < axes.size(); ++a) {
        // Only the player's count is reported as used; the count behind the maximum is discarded.
        const auto [value, used] = total(player[a]);
        result.axes.push_back({ std::string(axes[a]), value, total(maximum[a]).first, used });
    }
    return result;
}

// Level and score keep their defaults, because plainRadar never reads them from a record.
Record referencePlayed(
    std::int32_t title, std::string pattern, std::optional<double> djpower, std::optional<bool> newTab = std::nullopt)
{
    Record r;
    r.title = title;
    r.pattern = std::move(pattern);
    r.djpower = djpower;
    r.newTab = newTab;
    return r;
}

Song referenceSong(std::int32_t title, bool newTab, Song::Charts charts)
{
    return Song { title, std::to_string(title), "C", "R", newTab, std::move(charts) };
}

TEST(PlayerRadarReference, MatchesTheDefinitionForTheGeneratedPlayerInEveryMode)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    for (const std::int32_t mode : { 4, 5, 6, 8 }) {
        const std::vector<Record>& records = fixture.snapshot(mode).scores.records;
        EXPECT_EQ(playerRadar(fixture.catalog, fixture.radar, records, mode),
            plainRadar(fixture.catalog, fixture.radar, records, mode))
            << mode;
    }
}

// Data the generated player never has: repeated titles and charts, odd powers and strengths,
// unknown and look-alike feature keys, levels outside the theoretical table.
TEST(PlayerRadarReference, MatchesTheDefinitionOnIrregularData)
{
    Catalog catalog;
    // Besides the repeated title, this holds levels 0 and 16 on either side of the valid range, a
    // song with charts in two modes and a difficulty outside the usual four.
    catalog.songs = { referenceSong(1, false, { { "5B", { { "NM", Pattern { 3 } }, { "SC", Pattern { 14 } } } } }),
        referenceSong(2, true, { { "5B", { { "HD", Pattern { 7 } }, { "MX", Pattern { 0 } } } } }),
        // The same title twice: the player's records take the later song.
        referenceSong(1, true, { { "5B", { { "HD", Pattern { 9 } } } } }),
        referenceSong(3, false, { { "5B", { { "MX", Pattern { 16 } } } } }),
        referenceSong(4, false,
            { { "4B", { { "SC", Pattern { 12 } } } },
                { "5B", { { "SC", Pattern { 12 } }, { "EX", Pattern { 12 } } } } }) };
    RadarData radar;
    // Keys read title:mode:difficulty. The strengths include 7, 0 and -2, and some feature names
    // match no axis, one of them differing from a real axis only by a hyphen in place of the
    // slash.
    radar.charts.insertOrAssign("1:5:NM", RadarChart { 3, { { "연타", 3 }, { "레이저 / 고정", 3 }, { "변속", 2 } } });
    radar.charts.insertOrAssign("1:5:SC", RadarChart { 14, { { "변속", 1 }, { "레이저 / 가변", 3 }, { "연타", -2 } } });
    radar.charts.insertOrAssign("1:5:HD", RadarChart { 9, { { "트릴", 7 }, { "없음", 3 }, { "레이저 / 가변", 2 } } });
    radar.charts.insertOrAssign("2:5:HD", RadarChart { 7, { { "동치", 2 }, { "레이저 - 가변", 3 }, { "따닥", 1 } } });
    radar.charts.insertOrAssign("2:5:MX", RadarChart { 0, { { "동치", 3 } } });
    radar.charts.insertOrAssign("3:5:MX", RadarChart { 16, { { "폭타", 3 }, { "드르륵", 1 } } });
    radar.charts.insertOrAssign("4:5:SC", RadarChart { 12, { { "폭타", 2 }, { "연타", 0 } } });
    radar.charts.insertOrAssign("4:4:SC", RadarChart { 12, { { "폭타", 3 } } });
    // A difficulty outside the four still finds its chart for the player's record.
    radar.charts.insertOrAssign("4:5:EX", RadarChart { 12, { { "폭타", 1 } } });
    // Adds 120 songs, 30 of them NEW, so that the limits of 70 and 30 come into play. The level is
    // the same expression in catalog and radar data, because an entry with another level would not
    // be used.
    for (std::int32_t title = 10; title < 130; ++title) {
        catalog.songs.push_back(
            referenceSong(title, title % 4 == 0, { { "5B", { { "MX", Pattern { title % 15 + 1 } } } } }));
        radar.charts.insertOrAssign(std::to_string(title) + ":5:MX",
            RadarChart {
                title % 15 + 1, { { "연타", title % 4 }, { "트릴", 3 - title % 4 }, { "변속", title % 2 * 3 } } });
    }
    // Covers repeated charts, unusable powers, a lower-case difficulty that finds no chart, and a
    // last zero that makes 4:SC count as played after its earlier records were all skipped.
    std::vector<Record> records { referencePlayed(1, "NM", 40.0), referencePlayed(1, "NM", 55.5),
        referencePlayed(1, "SC", 60.25), referencePlayed(1, "HD", 31.0, false), referencePlayed(2, "HD", 44.0),
        referencePlayed(2, "HD", 47.5, false), referencePlayed(2, "MX", 20.0), referencePlayed(3, "MX", 70.0),
        referencePlayed(4, "SC", std::numeric_limits<double>::quiet_NaN()), referencePlayed(4, "SC", -1.0),
        referencePlayed(4, "SC", std::numeric_limits<double>::infinity()), referencePlayed(4, "sc", 50.0),
        referencePlayed(4, "EX", 50.0), referencePlayed(4, "SC", std::nullopt), referencePlayed(99, "MX", 50.0),
        referencePlayed(4, "SC", 0.0) };
    for (std::int32_t title = 10; title < 130; ++title) {
        // Every ninth title is flagged NEW whatever its song says. Title 99 thus lands in both
        // parts: 50.0 in BASIC from the list above and 20 + 99 × 0.37 = 56.63 in NEW.
        records.push_back(
            referencePlayed(title, "MX", 20.0 + title * 0.37, title % 9 == 0 ? std::optional(true) : std::nullopt));
    }
    for (const std::int32_t mode : { 4, 5 }) {
        EXPECT_EQ(playerRadar(catalog, radar, records, mode), plainRadar(catalog, radar, records, mode)) << mode;
    }
    const PlayerRadar radar5 = playerRadar(catalog, radar, records, 5);
    // Only the later song 1 counts for the player, and the look-alike keys are no axes.
    EXPECT_EQ(radar5.axes[6].axis, "레이저 / 가변");
    // Comes from the 31.0 on 1:HD at strength 2. Had the earlier song 1 counted, its SC at 60.25
    // and strength 3 would win; had the hyphenated key counted, 2:HD would give 47.5.
    EXPECT_EQ(radar5.axes[6].value, 31.0 * 2 / 3.0);
    // Played charts with features: 1:HD, 2:HD (listed twice), 2:MX, 3:MX, 4:SC, 4:EX and the MX of 10..129.
    EXPECT_EQ(radar5.charts, 6 + 120);
}

} // namespace
} // namespace djmax
