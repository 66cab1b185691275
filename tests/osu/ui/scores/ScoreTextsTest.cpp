/*
 * Pins the exact text that score pages show for mods, grades, stars, times, modes, lengths, counts
 * and judgements. Fixed inputs go straight to free functions and the results are compared as whole
 * values, so neither an app nor a network is needed. Tests that print a time set their own zone
 * first, because the result depends on it.
 */
#include "osu/ui/presentation/ScoreTexts.h"

#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <array>

namespace osu::ui {
namespace {

using Mods = std::vector<std::string>;

TEST(ScoreTextsTest, ModsAreSplitAtBlanksOnceEachAndNmWhenNone)
{
    // Neither an empty nor a blank text yields an empty list, so a row has at least one chip to
    // draw.
    EXPECT_EQ(displayedMods(""), (Mods { "NM" }));
    EXPECT_EQ(displayedMods("   "), (Mods { "NM" }));
    // The second HD is dropped and the first keeps its place, so the order is that of first
    // appearance.
    EXPECT_EQ(displayedMods("HD HD DT"), (Mods { "HD", "DT" }));
    // Any blank of the app's set separates, a tab or a full-width space as well as a space.
    EXPECT_EQ(displayedMods(" HD\tDT\u3000HR  "), (Mods { "HD", "DT", "HR" }));
    EXPECT_EQ(displayedMods("NM"), (Mods { "NM" }));
}

TEST(ScoreTextsTest, CompactRowsShowFiveChipsAndCountTheRest)
{
    // Seven mods leave five chips; NF and EZ are only counted, which gives the 2.
    EXPECT_EQ(
        compactMods(displayedMods("HD DT HR FL SD NF EZ")), (CompactMods { { "HD", "DT", "HR", "FL", "SD" }, 2 }));
    // Exactly five is the boundary: all fit and the rest is 0.
    EXPECT_EQ(compactMods(displayedMods("HD DT HR FL SD")), (CompactMods { { "HD", "DT", "HR", "FL", "SD" }, 0 }));
    EXPECT_EQ(compactMods(displayedMods("")), (CompactMods { { "NM" }, 0 }));
}

TEST(ScoreTextsTest, GradeLettersAndStarTexts)
{
    EXPECT_EQ(gradeLabel("X"), "SS");
    EXPECT_EQ(gradeLabel("XH"), "SSH");
    // Matching is case-sensitive, and a letter without a special label comes back unchanged.
    EXPECT_EQ(gradeLabel("x"), "x");
    EXPECT_EQ(gradeLabel("SH"), "SH");
    EXPECT_EQ(starBadgeText(std::nullopt), "★ —");
    EXPECT_EQ(starBadgeText(6.5), "★ 6.50");
    // Two decimals are rounded, not cut: 3.456 cut short would read 3.45.
    EXPECT_EQ(starBadgeText(3.456), "★ 3.46");
}

TEST(ScoreTextsTest, PlayTimesShowInTheDevicesZone)
{
    // Holds UTC+8 until the test ends. For example, 20:34 at -05:30 is 02:04 UTC on the next day,
    // hence 10:04 on 2 May.
    const testing_support::ScopedTimeZone zone("Asia/Shanghai");
    const std::array<std::pair<const char*, const char*>, 6> cases { {
        { "2024-05-01T12:34:56Z", "2024-05-01 20:34" },
        { "2024-05-01T12:34:56.000Z", "2024-05-01 20:34" },
        { "2024-05-01T12:34:56+08:00", "2024-05-01 12:34" },
        { "2024-05-01T20:34:56-05:30", "2024-05-02 10:04" },
        // Without its offset no instant is named: the text stays as written.
        { "2024-05-01T12:34:56", "2024-05-01 12:34" },
        { "2024-05", "2024-05" },
    } };
    for (const auto& [time, shown] : cases) {
        EXPECT_EQ(playTimeText(time), shown) << time;
    }
}

TEST(ScoreTextsTest, ModesLengthsAndCountsOfTheDetailPage)
{
    EXPECT_EQ(modeLabel(0), "osu!");
    EXPECT_EQ(modeLabel(1), "osu!taiko");
    EXPECT_EQ(modeLabel(3), "osu!mania");
    // Numbers on both sides of the known range get the fallback.
    EXPECT_EQ(modeLabel(7), "未知模式");
    EXPECT_EQ(modeLabel(-1), "未知模式");
    EXPECT_EQ(lengthText(59), "0:59");
    EXPECT_EQ(lengthText(65), "1:05");
    // Minutes are not carried into hours: 4500 seconds are 75 full minutes.
    EXPECT_EQ(lengthText(4500), "75:00");
    EXPECT_EQ(lengthText(std::nullopt), "—");
    EXPECT_EQ(countText(1'234'567), "1234567");
    EXPECT_EQ(rankText(std::nullopt), "—");
    EXPECT_EQ(rankText(12), "#12");
    EXPECT_EQ(mapTitle(" \t"), "谱面资料暂不可用");
    EXPECT_EQ(mapTitle("Title"), "Title");
}

TEST(ScoreTextsTest, JudgementsAreNamedByModeAndKeptInPairs)
{
    // The flag chooses the naming, so one key can have two labels; a key without a label is shown
    // as it is.
    EXPECT_EQ(judgementLabel("count_geki", true), "MAX / 320");
    EXPECT_EQ(judgementLabel("count_katu", true), "200");
    EXPECT_EQ(judgementLabel("count_geki", false), "Perfect");
    EXPECT_EQ(judgementLabel("good", false), "Good");
    EXPECT_EQ(judgementLabel("ok", true), "100");
    EXPECT_EQ(judgementLabel("slider_tail_hit", false), "滑条尾部命中");
    EXPECT_EQ(judgementLabel("legacy_combo_increase", false), "legacy_combo_increase");

    const std::vector<std::pair<std::string, std::string>> five { { "count_geki", "10" }, { "count_300", "9" },
        { "count_katu", "8" }, { "count_100", "7" }, { "count_miss", "1" } };
    const std::vector<JudgementRow> rows = judgementRows(five, true);
    // Five entries pair up as 2 + 2 + 1. The assertion also guards the indexing of the last row,
    // which holds one cell.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (JudgementRow { { "MAX / 320", "10" }, { "300", "9" } }));
    EXPECT_EQ(rows[2], (JudgementRow { { "Miss", "1" } }));
    EXPECT_TRUE(judgementRows({}, false).empty());
}

TEST(ScoreTextsTest, TheKindLineAndTheConvertedNote)
{
    const testing_support::ScopedTimeZone zone("Asia/Shanghai");
    EXPECT_EQ(playKindLine(true, std::string("2026-12-06T12:00:00Z"), false), "lazer · 2026-12-06 20:00");
    EXPECT_EQ(playKindLine(false, std::nullopt, false), "stable · 游玩时间未知");
    // With no client flag the last argument picks the source, and a time that cannot be read is
    // shown as written.
    EXPECT_EQ(playKindLine(std::nullopt, std::string("t"), false), "官方成绩 · t");
    EXPECT_EQ(playKindLine(std::nullopt, std::string("t"), true), "veyra 私服成绩 · t");
    EXPECT_EQ(convertedModeNote(1, 0), std::optional<std::string>("成绩模式 osu!taiko；谱面原生模式 osu!"));
    EXPECT_EQ(convertedModeNote(3, 3), std::nullopt);
    // A note needs two different known modes; an unknown native mode gives none.
    EXPECT_EQ(convertedModeNote(0, -1), std::nullopt);
}

} // namespace
} // namespace osu::ui
