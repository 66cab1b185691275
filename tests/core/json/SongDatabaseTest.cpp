/*
 * Runs the parser and the codec over a large shared data file and checks exact totals: 687 songs,
 * 9534 charts and 32 floors written as 0. One test writes the tree back and compares it with the
 * input, one walks the raw tree, and one decodes into Song records. The totals belong to this
 * snapshot of the data, so another file needs new numbers.
 */
#include "core/json/Codec.h"
#include "core/json/ObjectReader.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "support/SharedData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The archive service's public song list, as it served it in April 2025 (minified, 687 songs).

namespace {

using namespace core::json;

struct Chart {
    std::int32_t level;
    // A double, because the data has floors such as 5.3.
    std::optional<double> floor;
};

struct Song {
    std::int32_t title;
    std::string name;
    std::string dlcCode;
    // The outer key is a mode such as 4B and the inner key a difficulty such as SC. Both levels
    // keep the order of the file, which the checks by index rely on.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, Chart>>>> patterns;
};

Chart decodeChart(const Value& v)
{
    ObjectReader r(v, "Chart");
    return Chart { r.required<std::int32_t>("level"), r.nullable<double>("floor") };
}

// The lambda receives one entry of the outer map and passes it to readMap, which decodes the inner
// map with decodeChart.
Song decodeSong(const Value& v)
{
    ObjectReader r(v, "Song");
    return Song { r.required<std::int32_t>("title"), r.required<std::string>("name"),
        r.required<std::string>("dlcCode"),
        r.requiredMap("patterns", [](const Value& byMode) { return readMap(byMode, decodeChart); }) };
}

class SongDatabase : public testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so the tests can dereference text_ without
    // checking it.
    void SetUp() override
    {
        text_ = testing_support::sharedDataFile("varchive-songs-raw-2025-04.json");
        if (!text_) {
            GTEST_SKIP() << "SCORVANE_SHARED_DATA does not hold varchive-songs-raw-2025-04.json";
        }
    }

    std::optional<std::string> text_;
};

TEST_F(SongDatabase, ParsesIntoATreeThatWritesBackByteForByte)
{
    const Value tree = parse(*text_);
    ASSERT_EQ(tree.elements().size(), 687U);
    EXPECT_EQ(tree.toText(), *text_);
}

TEST_F(SongDatabase, KeepsFloorLiteralsAsTheServiceWroteThem)
{
    const Value tree = parse(*text_);
    const Value& first = tree.elements().front();
    EXPECT_EQ(first.find("name")->asString(), "비상 ~Stay With Me~");
    EXPECT_EQ(primitiveContent(*first.find("patterns")->find("4B")->find("SC")->find("floor")), "5.3");
    int unplaced = 0;
    for (const Value& song : tree.elements()) {
        for (const Member& mode : song.find("patterns")->members()) {
            for (const Member& chart : mode.value.members()) {
                const Value* floor = chart.value.find("floor");
                // The literal is compared as text, so 0 counts but 0.0 would not, and a chart
                // without a floor adds nothing.
                unplaced += floor != nullptr && floor->literal() == "0" ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(unplaced, 32);
}

TEST_F(SongDatabase, DecodesIntoRecords)
{
    const std::vector<Song> songs = decodeList(*text_, decodeSong);
    ASSERT_EQ(songs.size(), 687U);
    std::size_t charts = 0;
    for (std::size_t i = 0; i < songs.size(); ++i) {
        // In this data a song's title number equals its index, starting at 0 with no gaps.
        EXPECT_EQ(songs[i].title, static_cast<std::int32_t>(i));
        for (const auto& [mode, byDifficulty] : songs[i].patterns) {
            charts += byDifficulty.size();
            for (const auto& [difficulty, chart] : byDifficulty) {
                EXPECT_GE(chart.level, 1) << songs[i].title << " " << mode << " " << difficulty;
                EXPECT_LE(chart.level, 15);
            }
        }
    }
    EXPECT_EQ(charts, 9534U);
    EXPECT_EQ(songs[0].dlcCode, "R");
    ASSERT_EQ(songs[0].patterns[0].first, "4B");
    EXPECT_EQ(songs[0].patterns[0].second[2].first, "SC");
    // Exact comparison works because both sides are the double nearest to 5.3; an empty floor
    // would compare unequal.
    EXPECT_EQ(songs[0].patterns[0].second[2].second.floor, 5.3);
    EXPECT_EQ(songs.back().name, "Phoenix Virus");
}

} // namespace
