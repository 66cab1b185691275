/*
 * Checks the plain values behind the card: how an online player and score become card records, how
 * mod text is split, and how the records compare and print. player() and score() build fixed
 * online records, cardInputOf and cardScoreOf convert them, and the expectations repeat the same
 * figures, so a value changed in a builder must be changed there too.
 */
#include "osu/ui/profilecard/OsuCardRecords.h"

#include "osu/online/OsuRecords.h"

#include <gtest/gtest.h>

namespace osu::ui {
namespace {

osu::online::OsuPlayer player()
{
    osu::online::OsuPlayer p;
    p.id = 7;
    p.name = "Demo Player";
    p.country = "CN";
    p.pp = 8123.45;
    p.accuracy = 97.61;
    p.rank = 1234;
    p.countryRank = 56;
    p.plays = 4321;
    p.rankPercent = 0.0012;
    return p;
}

osu::online::OsuScore score(std::string mods, std::int32_t mode)
{
    osu::online::OsuScore s;
    s.map.title = "Sky Chart";
    s.map.artist = "Demo Artist";
    s.map.creator = "Mapper";
    s.map.version = "Insane";
    s.map.stars = 5.25;
    s.pp = 600;
    s.accuracy = 99.0;
    s.combo = 1500;
    s.grade = "S";
    s.mods = std::move(mods);
    s.mode = mode;
    return s;
}

TEST(OsuCardRecordsTest, ModsSplitAtBlanksInTheirOrder)
{
    struct Case {
        std::string text;
        std::vector<std::string> mods;
    };
    // Runs of blanks and blanks at either end leave no empty entries. Tabs and the wide space
    // U+3000 count as blanks, and a repeated mod is kept.
    for (const Case& c : std::vector<Case> { { "HD  DT", { "HD", "DT" } }, { "", {} }, { "   ", {} },
             { "HD DT HD", { "HD", "DT", "HD" } }, { "\tHR\u3000NF ", { "HR", "NF" } }, { "NM", { "NM" } } }) {
        EXPECT_EQ(cardMods(c.text), c.mods) << c.text;
    }
}

TEST(OsuCardRecordsTest, AScoreTakesItsOwnModeOnlyWithinTheFourRulesets)
{
    struct Case {
        std::int32_t scoreMode;
        std::int32_t expected;
    };
    // The last argument, 2, is the fallback mode: 0 and 3 are kept, while -1, 4 and 99 fall
    // outside 0 to 3 and become 2.
    for (const Case& c : std::vector<Case> { { 0, 0 }, { 3, 3 }, { -1, 2 }, { 4, 2 }, { 99, 2 } }) {
        EXPECT_EQ(cardScoreOf(score("HD", c.scoreMode), 4, 2).mode, c.expected) << c.scoreMode;
    }
    const OsuCardScore card = cardScoreOf(score("HD  DT", 3), 4, 3);
    EXPECT_EQ(card.index, 4);
    EXPECT_EQ(card.title, "Sky Chart");
    EXPECT_EQ(card.creator, "Mapper");
    EXPECT_EQ(card.stars, 5.25);
    EXPECT_EQ(card.combo, 1500);
    EXPECT_EQ(card.mods, (std::vector<std::string> { "HD", "DT" }));
}

TEST(OsuCardRecordsTest, InputsDifferingOnlyInTheirFetchTimeAreDifferentValues)
{
    const OsuCardInput first = cardInputOf(player(), 3, 1000, std::nullopt);
    OsuCardInput second = first;
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.hashCode(), second.hashCode());
    // One millisecond more is enough to make another value, so a repeated fetch with equal figures
    // still counts as new input.
    second.queriedAt = 1001;
    EXPECT_NE(first, second);
    OsuCardInput withScore = first;
    withScore.score = cardScoreOf(score("HD", 3), 0, 3);
    EXPECT_NE(first, withScore);
    // Every profile figure is there without a score.
    EXPECT_EQ(first.user, 7);
    EXPECT_EQ(first.country, "CN");
    EXPECT_EQ(first.rankPercent, 0.0012);
    EXPECT_EQ(first.plays, 4321);
}

TEST(OsuCardRecordsTest, TextFormsListTheFieldsInOrder)
{
    EXPECT_EQ(OsuCardOptions {}.toString(), "OsuCardOptions(score=true, cover=true, date=false)");
    OsuCardScore s = cardScoreOf(score("HD", 3), 0, 3);
    // An absent figure prints as null, while a whole number keeps its decimal, so 600 prints as
    // 600.0.
    s.stars.reset();
    EXPECT_EQ(s.toString(),
        "OsuCardScore(index=0, title=Sky Chart, artist=Demo Artist, creator=Mapper, version=Insane, stars=null, "
        "pp=600.0, accuracy=99.0, combo=1500, grade=S, mods=[HD], mode=3)");
    EXPECT_TRUE(
        cardInputOf(player(), 3, 5, std::nullopt).toString().starts_with("OsuCardInput(user=7, name=Demo Player"));
    EXPECT_TRUE(cardInputOf(player(), 3, 5, std::nullopt).toString().ends_with("queriedAt=5, score=null)"));
}

} // namespace
} // namespace osu::ui
