#include "osu/ui/profilecard/OsuCardLayout.h"
#include "osu/ui/profilecard/OsuCardRecords.h"

#include <gtest/gtest.h>

namespace osu::ui {
namespace {

using cards::CardLayout;

TEST(OsuCardLayoutTest, BlocksStackFromTheFooterUp)
{
    struct Case {
        CardLayout layout;
        bool score;
        double panelTop, statsTop, tileWidth, boxTop, avatarTop, band;
        int columns, rows;
        bool big;
    };
    for (const Case& c : std::vector<Case> {
             { CardLayout::Portrait, true, 1016, 852, 222, 568, 340, 440, 4, 1, false },
             { CardLayout::Portrait, false, 0, 980, 468, 676, 448, 548, 2, 2, true },
             { CardLayout::Landscape, true, 584, 454, 318.5, 226, 256, 341.5, 4, 1, false },
             { CardLayout::Landscape, false, 0, 584, 318.5, 266, 341, 431, 4, 1, true },
         }) {
        const OsuCardGeometry g = osuCardGeometry(c.layout, c.score);
        const std::string name = std::string(c.layout == CardLayout::Portrait ? "portrait" : "landscape")
            + (c.score ? " with score" : " without score");
        if (c.score) {
            EXPECT_EQ(g.panelTop, c.panelTop) << name;
        }
        EXPECT_EQ(g.statsTop, c.statsTop) << name;
        EXPECT_EQ(g.tileWidth, c.tileWidth) << name;
        EXPECT_EQ(g.boxTop, c.boxTop) << name;
        EXPECT_EQ(g.avatarTop, c.avatarTop) << name;
        EXPECT_EQ(g.bandHeight, c.band) << name;
        EXPECT_EQ(g.columns, c.columns) << name;
        EXPECT_EQ(g.rows, c.rows) << name;
        EXPECT_EQ(g.bigTiles, c.big) << name;
    }
    EXPECT_EQ(osuCardGeometry(CardLayout::Portrait, false).boxHeight, 280);
    EXPECT_EQ(osuCardGeometry(CardLayout::Portrait, true).nameBaseline, 470);
}

TEST(OsuCardLayoutTest, NamesAndPlaceholdersOfABlankName)
{
    EXPECT_EQ(cardName(""), "osu! 玩家");
    EXPECT_EQ(cardName(" \u3000"), "osu! 玩家");
    EXPECT_EQ(cardName("peppy"), "peppy");
    EXPECT_EQ(avatarLetter(""), "O");
    EXPECT_EQ(avatarLetter("  "), "O");
    EXPECT_EQ(avatarLetter("peppy"), "P");
    EXPECT_EQ(avatarLetter("ßtar"), "SS");
    EXPECT_EQ(avatarLetter("雪"), "雪");
}

TEST(OsuCardLayoutTest, PercentileLineNeedsARankAndAFractionWithinOne)
{
    struct Case {
        std::optional<std::int64_t> rank;
        std::optional<double> percent;
        std::optional<std::string> line;
    };
    for (const Case& c : std::vector<Case> {
             { 5, 0.00004, "全球前 <0.01%" },
             { 5, 0.0567, "全球前 5.67%" },
             { 5, 0.1234, "全球前 12.3%" },
             { 5, 0.1, "全球前 10.0%" },
             { 5, 0.0, "全球前 <0.01%" },
             { 5, 1.0, "全球前 100.0%" },
             { 5, 1.2, std::nullopt },
             { 5, -0.1, std::nullopt },
             { std::nullopt, 0.05, std::nullopt },
             { 0, 0.05, std::nullopt },
             { 5, std::nullopt, std::nullopt },
         }) {
        EXPECT_EQ(percentileLine(c.rank, c.percent), c.line) << c.percent.value_or(-9);
    }
}

TEST(OsuCardLayoutTest, PerformanceWithoutPpSaysItIsUnavailable)
{
    EXPECT_EQ(performanceText(std::nullopt), (PerformanceText { "表现分暂不可用", false }));
    EXPECT_EQ(performanceText(8123.456), (PerformanceText { "8,123.46", true }));
    EXPECT_EQ(performanceText(0.0), (PerformanceText { "0.00", true }));
}

TEST(OsuCardLayoutTest, StatisticsShowADashForWhatIsMissing)
{
    OsuCardInput input;
    input.rank = 12345;
    input.countryRank = 0;
    input.accuracy = 97.614;
    input.plays = 0;
    std::array<StatTileText, 4> tiles = statTiles(input);
    EXPECT_EQ(tiles[0], (StatTileText { "全球排名", "#12,345" }));
    EXPECT_EQ(tiles[1], (StatTileText { "地区排名", "—" }));
    EXPECT_EQ(tiles[2], (StatTileText { "准确率", "97.61%" }));
    EXPECT_EQ(tiles[3], (StatTileText { "游玩次数", "0" }));
    input.rank.reset();
    input.accuracy.reset();
    input.plays.reset();
    tiles = statTiles(input);
    EXPECT_EQ(tiles[0].value, "—");
    EXPECT_EQ(tiles[2].value, "—");
    EXPECT_EQ(tiles[3].value, "—");
}

TEST(OsuCardLayoutTest, FooterNamesTheSourceAndTheDataDateOnlyWhenAsked)
{
    OsuCardInput input;
    input.queriedAt = 1'748'736'000'000; // 2025-06-01T00:00:00Z
    EXPECT_EQ(footerText(input, { true, true, false }, "Asia/Shanghai"), "osu! 官方公开资料");
    EXPECT_EQ(footerText(input, { true, true, true }, "Asia/Shanghai"), "osu! 官方公开资料 · 数据 2025-06-01");
    EXPECT_EQ(footerText(input, { true, true, true }, "America/Los_Angeles"), "osu! 官方公开资料 · 数据 2025-05-31");
}

TEST(OsuCardLayoutTest, ModeLabelsHoldTheIndexToTheFourRulesets)
{
    EXPECT_EQ(cardModeLabel(0), "osu!");
    EXPECT_EQ(cardModeLabel(2), "osu!catch");
    EXPECT_EQ(cardModeLabel(3), "osu!mania");
    EXPECT_EQ(cardModeLabel(-4), "osu!");
    EXPECT_EQ(cardModeLabel(9), "osu!mania");
}

// Every acronym is 20 units wide here; icons belong to the mods that have a picture.
ModRowPlan plan(const std::vector<std::string>& mods, double maxWidth)
{
    return modRowPlan(
        mods, 100, 10, maxWidth, [](const std::string& mod) { return mod == "HD" || mod == "DT"; },
        [](const std::string&) { return 20.0; });
}

TEST(OsuCardLayoutTest, ModChipsThatDoNotFitBecomeACount)
{
    // A chip is 20 + 8 wide, 22 more with an icon, and 5 apart.
    const std::vector<std::string> nine { "HD", "DT", "HR", "FL", "NF", "EZ", "SD", "PF", "SO" };
    const ModRowPlan some = plan(nine, 160);
    ASSERT_EQ(some.chips.size(), 3U);
    EXPECT_EQ(some.chips[0], (ModChipPlace { "HD", 100, 50, true }));
    EXPECT_EQ(some.chips[1], (ModChipPlace { "DT", 155, 50, true }));
    EXPECT_EQ(some.chips[2], (ModChipPlace { "HR", 210, 28, false }));
    EXPECT_EQ(some.more, 6U);
    EXPECT_EQ(some.moreX, 243);
    const ModRowPlan all = plan(nine, 1000);
    EXPECT_EQ(all.chips.size(), 9U);
    EXPECT_EQ(all.more, 0U);
    // Not even the first chip: nothing, not even the count.
    const ModRowPlan none = plan(nine, 40);
    EXPECT_TRUE(none.chips.empty());
    EXPECT_EQ(none.more, 0U);
}

TEST(OsuCardLayoutTest, ModChipsDropBlanksAndRepeatsAndShowNoModAsNm)
{
    const ModRowPlan repeated = plan({ "HD", "", " ", "HD", "HR" }, 1000);
    ASSERT_EQ(repeated.chips.size(), 2U);
    EXPECT_EQ(repeated.chips[1].acronym, "HR");
    const ModRowPlan empty = plan({}, 1000);
    ASSERT_EQ(empty.chips.size(), 1U);
    EXPECT_EQ(empty.chips[0], (ModChipPlace { "NM", 100, 28, false }));
}

} // namespace
} // namespace osu::ui
