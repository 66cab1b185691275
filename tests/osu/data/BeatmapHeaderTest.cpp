#include "osu/data/BeatmapHeader.h"
#include "osu/data/BeatmapText.h"

#include "fixtures/osu/OsuCharts.h"
#include "fixtures/osu/OsuPrinting.h"

#include "core/Bytes.h"

#include <gtest/gtest.h>

namespace osu {
namespace {

using testing_support::ChartPlan;
using testing_support::osuChart;

std::optional<BeatmapHeader> headerOf(const std::string& text)
{
    return parseBeatmapHeader(text);
}

TEST(BeatmapHeaderTest, ReadsTheHeaderOfAChart)
{
    ChartPlan plan = testing_support::maniaChart(7, "Another");
    plan.title = "Plain";
    plan.titleUnicode = "題名";
    plan.artist = "Artist";
    plan.creator = "mapper";
    plan.beatmapId = 4094064;
    const std::optional<BeatmapHeader> header = headerOf(osuChart(plan));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->toString(),
        "BeatmapHeader(mode=3, keys=7, title=題名, artist=Artist, version=7K Another, creator=mapper, "
        "beatmapId=4094064)");
}

struct KeysCase {
    const char* circleSize;
    std::int32_t keys;
};

class CircleSizeTest : public ::testing::TestWithParam<KeysCase> { };

TEST_P(CircleSizeTest, RoundsHalfToEven)
{
    const std::string text
        = std::string("osu file format v14\n[Difficulty]\nCircleSize:") + GetParam().circleSize + "\n";
    EXPECT_EQ(headerOf(text)->keys, GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CircleSizeTest,
    ::testing::Values(KeysCase { "4.5", 4 }, KeysCase { "5.5", 6 }, KeysCase { "7.5", 8 }, KeysCase { "7", 7 },
        KeysCase { "6.49", 6 }, KeysCase { "four", 0 }, KeysCase { "", 0 }, KeysCase { "1e20", 2147483647 },
        KeysCase { "-1e20", -2147483647 - 1 }, KeysCase { "NaN", 0 }));

TEST(BeatmapHeaderTest, RefusesTextsThatAreNotBeatmaps)
{
    for (const char* text : { "", "osu file", "OSU FILE FORMAT v14", "x osu file format v14", "[General]\nMode: 3" }) {
        EXPECT_FALSE(headerOf(text)) << text;
    }
    EXPECT_TRUE(headerOf("\xEF\xBB\xBF \r\n\tosu file format v3"));
}

TEST(BeatmapHeaderTest, FollowsTheSectionRules)
{
    // Difficulty after TimingPoints still counts: TimingPoints ends reading only once keys are known.
    EXPECT_EQ(headerOf("osu file format v14\r\n[TimingPoints]\r\n0,400\r\n[Difficulty]\r\nCircleSize:6\r\n")->keys, 6);
    // Known keys end it at Events; what comes after is not read.
    const std::optional<BeatmapHeader> stopped
        = headerOf("osu file format v14\r[Difficulty]\rCircleSize:4\r[Events]\r[Metadata]\rTitle:late\r");
    EXPECT_EQ(stopped->keys, 4);
    EXPECT_EQ(stopped->title, "");
    EXPECT_EQ(headerOf("osu file format v14\n[HitObjects]\n[Metadata]\nTitle:late\n")->title, "");
    // Keys and sections compare case-sensitively; a key without a value before ":" is skipped.
    const std::optional<BeatmapHeader> loose
        = headerOf("osu file format v14\n[general]\nMode: 3\n[General]\nmode: 2\n:Mode: 1\n");
    EXPECT_EQ(loose->mode, 0);
    EXPECT_EQ(headerOf("osu file format v14\n[General]\nMode: taiko\n")->mode, 0);
    EXPECT_EQ(headerOf("osu file format v14\n[General]\n  Mode :  1  \n")->mode, 1);
}

TEST(BeatmapHeaderTest, PrefersTheUnicodeNamesUnlessBlank)
{
    const std::optional<BeatmapHeader> blank = headerOf(
        "osu file format v14\n[Metadata]\nTitle:Plain\nTitleUnicode:   \nArtist:A\nArtistUnicode:亜\nBeatmapID:x\n");
    EXPECT_EQ(blank->title, "Plain");
    EXPECT_EQ(blank->artist, "亜");
    EXPECT_EQ(blank->beatmapId, std::nullopt);
    const std::optional<BeatmapHeader> later
        = headerOf("osu file format v14\n[Metadata]\nTitle:one\nTitle:two\nBeatmapID:-3\n");
    EXPECT_EQ(later->title, "two");
    EXPECT_EQ(later->beatmapId, -3);
}

TEST(BeatmapTextTest, DecodesAFileAndDropsItsByteOrderMark)
{
    const std::string chart = osuChart(testing_support::maniaChart(4));
    const std::optional<std::string> text = decodeBeatmapText(core::bytesOf("\xEF\xBB\xBF" + chart));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, chart);
    // Ill-formed bytes become U+FFFD.
    EXPECT_EQ(decodeBeatmapText(core::bytesOf("osu file format v14\n\xFF\n")), "osu file format v14\n\xEF\xBF\xBD\n");
    EXPECT_FALSE(decodeBeatmapText({}));
    EXPECT_FALSE(decodeBeatmapText(core::bytesOf("not a beatmap")));
}

TEST(BeatmapTextTest, TakesSixteenMebibytesAndNoMore)
{
    std::string chart = osuChart(testing_support::maniaChart(4));
    chart.resize(kMaxBeatmapBytes, '\n');
    EXPECT_TRUE(decodeBeatmapText(core::bytesOf(chart)));
    chart.push_back('\n');
    EXPECT_FALSE(decodeBeatmapText(core::bytesOf(chart)));
}

} // namespace
} // namespace osu
