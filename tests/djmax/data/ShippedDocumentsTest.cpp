/*
 * Checks the shipped JSON documents against one another, with the catalog as the reference:
 * resource packs must cover its packs, and supplements and radar entries must name its songs. The
 * resource root and the catalog are each loaded on first use and then shared by the tests through
 * function-local statics, so the tests only read them. The pass and product documents stand apart
 * and are checked for their required keys alone.
 */
#include "djmax/data/BundledText.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/data/ResourceRules.h"
#include "djmax/data/ResourceStore.h"
#include "djmax/data/ShippedCatalog.h"

#include "djmax/domain/Catalog.h"
#include "djmax/domain/KeyModes.h"
#include "djmax/domain/RadarAxes.h"
#include "djmax/domain/RadarData.h"
#include "djmax/domain/RadarJson.h"

#include "core/ApplicationIdentity.h"
#include "core/json/Codec.h"
#include "core/json/ObjectReader.h"
#include "core/text/LocalDate.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <charconv>
#include <set>

// The shipped documents are read through the decoders that read the downloaded ones, and hold
// enough to exercise every screen offline.
namespace djmax {
namespace {

const DirectoryResourceRoot& shipped()
{
    static const DirectoryResourceRoot root(SCORVANE_SOURCE_DIR "/resources");
    return root;
}

// Calls the loader of the same name that takes a root. If loading throws, the static stays
// uninitialised and the next call tries again, so each test that needs the catalog reports the
// failure.
const Catalog& shippedCatalog()
{
    static const Catalog loaded = shippedCatalog(shipped());
    return loaded;
}

TEST(ShippedDocumentsTest, TheCatalogCoversEveryKeyModeDifficultyAndLevel)
{
    EXPECT_EQ(shippedCatalog().checkedAt, 0);
    std::set<std::string> packs;
    for (const Pack& pack : shippedCatalog().packs) {
        packs.insert(pack.dlcCode);
    }
    // Holds two kinds of key in one set: a level 12 MX chart in mode 4 adds "4MX" and "4:12". The
    // loops at the end look up both forms.
    std::set<std::string> charts;
    bool newSongs = false;
    std::set<std::int32_t> titles;
    for (const Song& song : shippedCatalog().songs) {
        // The second member is false when the title number was seen before, so this keeps titles
        // unique. The radar test relies on that when it finds a song by number.
        EXPECT_TRUE(titles.insert(song.title).second) << song.title;
        EXPECT_TRUE(packs.contains(song.dlcCode)) << song.title;
        newSongs = newSongs || song.newTab;
        for (const std::int32_t mode : BUTTONS) {
            for (const std::string_view difficulty : PATTERNS) {
                // A song may lack a chart for a mode and difficulty and is then skipped; coverage
                // is required of the catalog as a whole, not of each song.
                if (const Pattern* chart = song.chart(mode, difficulty)) {
                    charts.insert(std::to_string(mode) + std::string(difficulty));
                    charts.insert(std::to_string(mode) + ":" + std::to_string(chart->level));
                }
            }
        }
    }
    EXPECT_TRUE(newSongs);
    EXPECT_GE(packs.size(), 5U);
    for (const std::int32_t mode : BUTTONS) {
        for (const std::string_view difficulty : PATTERNS) {
            EXPECT_TRUE(charts.contains(std::to_string(mode) + std::string(difficulty))) << mode << difficulty;
        }
        // Every key mode needs a chart at each level from 1 to 15, whatever its difficulty.
        for (int level = 1; level <= 15; ++level) {
            EXPECT_TRUE(charts.contains(std::to_string(mode) + ":" + std::to_string(level))) << mode << " Lv." << level;
        }
    }
}

TEST(ShippedDocumentsTest, TheResourceDocumentPassesEveryRuleAndDressesEveryPack)
{
    const testing_support::TempDir dir;
    // The directory is empty, so neither saved document exists and only the shipped data is in
    // play.
    const ResourceStore store(shipped(), core::ApplicationIdentity { "net.scorvane.test", "1.0.0", 1 },
        core::AtomicDataFile((dir / "current.json").string()), core::AtomicDataFile((dir / "previous.json").string()));
    const ResourceData& data = store.shippedData();
    // The store replaces shipped data that breaks a rule with empty data, so this check alone
    // would not tell the two apart. The pack lookups and the supplement check below fail on empty
    // data.
    EXPECT_NO_THROW(checkResourceData(data));
    for (const Pack& pack : shippedCatalog().packs) {
        EXPECT_NE(data.packs.find(pack.dlcCode), nullptr) << pack.dlcCode;
    }
    std::set<std::string> titles;
    for (const Song& song : shippedCatalog().songs) {
        // Supplements are keyed by the title number as text, so the numbers are converted before
        // the comparison.
        titles.insert(std::to_string(song.title));
    }
    EXPECT_FALSE(data.supplements.empty());
    for (const auto& [key, supplement] : data.supplements) {
        EXPECT_TRUE(titles.contains(key)) << key;
    }
}

TEST(ShippedDocumentsTest, EveryRadarEntryMatchesAChartOfTheCatalog)
{
    const RadarData radar = core::json::decode(bundledText(shipped(), "radar.json"), decodeRadarData);
    EXPECT_EQ(radar.source, RadarData::kDefaultSource);
    EXPECT_EQ(radar.sourceUrl, RadarData::kDefaultSourceUrl);
    // Without this an empty map would skip the loop and pass.
    ASSERT_FALSE(radar.charts.empty());
    for (const auto& [key, entry] : radar.charts) {
        // For "12:4:MX" the colons are at 2 and 4, which gives title 12, mode 4 and difficulty
        // "MX". With no colon at all, first is npos and first + 1 wraps to 0, so the second search
        // also finds nothing and the assertion below stops the test before any pointer is formed.
        const std::size_t first = key.find(':');
        const std::size_t second = key.find(':', first + 1);
        ASSERT_NE(second, std::string::npos) << key;
        // from_chars leaves its target unchanged when no number is found, so text in place of the
        // title keeps -1 and is looked up as that.
        std::int32_t title = -1;
        std::int32_t mode = 0;
        std::from_chars(key.data(), key.data() + first, title);
        std::from_chars(key.data() + first + 1, key.data() + second, mode);
        const std::string_view difficulty = std::string_view(key).substr(second + 1);
        const Song* song = nullptr;
        for (const Song& candidate : shippedCatalog().songs) {
            // Keeps the last match, which is the only one as long as titles are unique.
            song = candidate.title == title ? &candidate : song;
        }
        ASSERT_NE(song, nullptr) << key;
        // Compares addresses: a lookup by song, mode and difficulty has to reach this very entry,
        // not merely an equal one.
        EXPECT_EQ(radar.chart(*song, mode, difficulty), &entry) << key;
        const auto axes = radarAxes(mode);
        for (const auto& [axis, value] : entry.values) {
            // The permitted axes depend on the key mode, so an axis valid in one mode can be wrong
            // in another.
            EXPECT_NE(std::find(axes.begin(), axes.end(), axis), axes.end()) << key << " " << axis;
            EXPECT_TRUE(value >= 0 && value <= 3) << key;
        }
    }
}

TEST(ShippedDocumentsTest, TheSteamDocumentsHoldTheirRequiredKeys)
{
    const core::json::Value passes = core::json::parse(bundledText(shipped(), "steam-passes.json"));
    ASSERT_FALSE(passes.elements().empty());
    for (const core::json::Value& pass : passes.elements()) {
        // Results cast to void are not needed; the calls are made so that a missing key fails the
        // test.
        const core::json::ObjectReader reader(pass, "SteamPass");
        (void)reader.required<std::int32_t>("season");
        EXPECT_TRUE(core::text::parseIsoDate(reader.required<std::string>("startDate")));
        const std::string end = reader.optional<std::string>("endDate", "");
        // A pass without an end date reads as empty text and is accepted, but a date that is
        // present must parse.
        EXPECT_TRUE(end.empty() || core::text::parseIsoDate(end)) << end;
        (void)reader.required<std::string>("announcement");
    }
    const core::json::Value index = core::json::parse(bundledText(shipped(), "steam-products.json"));
    const core::json::ObjectReader reader(index, "SteamIndex");
    (void)reader.required<std::int64_t>("checkedAt");
    // The function runs on each product, so a missing appId or name fails here; what remains to
    // check is that the list is not empty.
    const auto products = reader.requiredList("products", [](const core::json::Value& product) {
        const core::json::ObjectReader fields(product, "SteamProduct");
        return std::make_pair(fields.required<std::int32_t>("appId"), fields.required<std::string>("name"));
    });
    EXPECT_FALSE(products.empty());
}

} // namespace
} // namespace djmax
