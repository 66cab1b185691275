/*
 * Checks the plain catalog records without any JSON: chart lookup, difficulty lists, note counts,
 * floor labels, text form and equality. Songs are built by one helper that fixes every field
 * except the charts, so a difference between two songs can only come from their charts. Lookups
 * that find nothing are expected to answer with a null pointer or an empty optional, not with an
 * exception.
 */
#include "djmax/domain/FloorLabel.h"
#include "djmax/domain/KeyModes.h"
#include "djmax/domain/Song.h"
#include "djmax/domain/Supplement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace djmax {
namespace {

Song songWith(Song::Charts charts)
{
    return Song { 7, "Name", "Composer", "R", false, std::move(charts) };
}

TEST(KeyModes, AreTheFourButtonCountsAndDifficultiesInOrder)
{
    EXPECT_EQ(std::vector<std::int32_t>(BUTTONS.begin(), BUTTONS.end()), (std::vector<std::int32_t> { 4, 5, 6, 8 }));
    EXPECT_EQ(std::vector<std::string_view>(PATTERNS.begin(), PATTERNS.end()),
        (std::vector<std::string_view> { "NM", "HD", "MX", "SC" }));
    // The index is the position in PATTERNS, and the match is case-sensitive: SC gives 3, sc gives
    // nothing.
    EXPECT_EQ(patternIndex("SC"), 3U);
    EXPECT_FALSE(patternIndex("sc"));
    EXPECT_FALSE(isKeyMode(7));
}

TEST(SongChart, FindsAChartByKeyModeAndDifficulty)
{
    const Song song
        = songWith({ { "4B", { { "NM", Pattern { 3 } } } }, { "7B", { { "HD", Pattern { 9, 95, "9.5" } } } } });
    ASSERT_NE(song.chart(4, "NM"), nullptr);
    EXPECT_EQ(song.chart(4, "NM")->level, 3);
    EXPECT_EQ(song.chart(4, "HD"), nullptr);
    EXPECT_EQ(song.chart(5, "NM"), nullptr);
    // A key mode outside BUTTONS is found only because the document named it.
    ASSERT_NE(song.chart(7, "HD"), nullptr);
    EXPECT_EQ(*song.chart(7, "HD"), (Pattern { 9, 95, "9.5" }));
}

TEST(SongDifficultyNames, ListsDifficultiesOfAnyKeyModeInFixedOrder)
{
    const Song song = songWith(
        { { "6B", { { "SC", Pattern { 12 } }, { "EX", Pattern { 1 } } } }, { "8B", { { "NM", Pattern { 4 } } } } });
    // SC comes from 6B and NM from 8B, yet NM is listed first: the result follows the order of
    // PATTERNS, not that of the document.
    EXPECT_EQ(song.difficultyNames(), (std::vector<std::string_view> { "NM", "SC" }));
    // The unknown difficulty stays in the charts but is never listed.
    EXPECT_NE(song.patterns.find("6B")->find("EX"), nullptr);
    EXPECT_TRUE(songWith({}).difficultyNames().empty());
}

TEST(SupplementNote, ReadsCountsByKeyModeAndDifficultyPosition)
{
    // The list is read by difficulty position: NM 0, HD 1, MX 2, SC 3. A stored 0 reads as no
    // count, and SC falls behind the end of this three-entry list, so both give nullopt instead of
    // a number.
    Supplement supplement { 1, "180", "2:05", { { "4", { 0, 612, 1024 } } } };
    EXPECT_EQ(supplement.note(4, "NM"), std::nullopt);
    EXPECT_EQ(supplement.note(4, "HD"), 612);
    EXPECT_EQ(supplement.note(4, "MX"), 1024);
    EXPECT_EQ(supplement.note(4, "SC"), std::nullopt);
    EXPECT_EQ(supplement.note(5, "HD"), std::nullopt);
    EXPECT_EQ(supplement.note(4, "hard"), std::nullopt);
    EXPECT_EQ(supplement.source, "EZ2PATTERN · 2026-10-13");
}

struct FloorCase {
    std::optional<std::string> input;
    std::optional<std::string> expected;
};

class FloorLabelTest : public ::testing::TestWithParam<FloorCase> { };

TEST_P(FloorLabelTest, TrimsAndMarksPlainNumbers)
{
    EXPECT_EQ(floorLabel(GetParam().input), GetParam().expected);
}

// Only digits, or digits with one point between them, get the F. Outer blanks are removed first,
// including the ideographic space U+3000; a text left empty gives nullopt. Anything else comes
// back as it is, such as 13. with nothing after the point, full-width digits, or 13 F with its
// inner space.
INSTANTIATE_TEST_SUITE_P(Texts, FloorLabelTest,
    ::testing::Values(FloorCase { "13", "13F" }, FloorCase { " 13.5\t", "13.5F" },
        FloorCase { "\u300013\u3000", "13F" }, FloorCase { "13.", "13." }, FloorCase { ".5", ".5" },
        FloorCase { "S+", "S+" }, FloorCase { "1.2.3", "1.2.3" }, FloorCase { "   ", std::nullopt },
        FloorCase { "", std::nullopt }, FloorCase { std::nullopt, std::nullopt }, FloorCase { "１３", "１３" },
        FloorCase { "13 F", "13 F" }));

TEST(CatalogRecordText, NamesEveryFieldInDeclarationOrder)
{
    const Song song = songWith({ { "4B", { { "NM", Pattern { 3, std::nullopt, "3" } } } } });
    EXPECT_EQ(song.toString(),
        "Song(title=7, name=Name, composer=Composer, dlcCode=R, newTab=false, "
        "patterns={4B={NM=Pattern(level=3, floor=null, floorName=3)}})");
}

TEST(CatalogRecordEquality, ComparesMapsByContentWhateverTheOrder)
{
    const Song a = songWith({ { "4B", { { "NM", Pattern { 3 } }, { "HD", Pattern { 8 } } } } });
    const Song b = songWith({ { "4B", { { "HD", Pattern { 8 } }, { "NM", Pattern { 3 } } } } });
    EXPECT_EQ(a, b);
    // Equal songs must hash alike, so the hash may not depend on the order in which the charts
    // were inserted.
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_NE(a, songWith({ { "4B", { { "NM", Pattern { 3 } } } } }));
}

} // namespace
} // namespace djmax
