#include "osu/online/OfficialMapping.h"
#include "osu/online/OsuJson.h"

#include "core/Failure.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

#include <limits>

namespace osu::online {
namespace {

using core::json::parse;

TEST(OfficialMappingTest, MemberReadersTakeWhatThePrimitivesSayAndNothingElse)
{
    const core::json::Value o = parse(R"({"a":12.50,"b":true,"c":null,"d":{},"e":"123","f":1.5,)"
                                      R"("g":9223372036854775808,"h":"abc","i":"2.5","j":"NaN","l":[1]})");
    EXPECT_EQ(memberString(o, "a"), "12.50");
    EXPECT_EQ(memberString(o, "b"), "true");
    EXPECT_EQ(memberString(o, "c"), std::nullopt);
    EXPECT_EQ(memberString(o, "d"), std::nullopt);
    EXPECT_EQ(memberLong(o, "e"), 123);
    EXPECT_EQ(memberLong(o, "f"), std::nullopt);
    EXPECT_EQ(memberLong(o, "g"), std::nullopt);
    EXPECT_EQ(memberLong(o, "h"), std::nullopt);
    EXPECT_EQ(memberDouble(o, "i"), 2.5);
    EXPECT_EQ(memberDouble(o, "j"), std::nullopt);
    EXPECT_TRUE(memberObject(o, "missing").isObject());
    EXPECT_TRUE(memberObject(o, "l").members().empty());
    EXPECT_TRUE(memberArray(o, "d").isArray());
    EXPECT_TRUE(memberArray(o, "d").elements().empty());
    EXPECT_EQ(memberArray(o, "l").elements().size(), 1U);
}

TEST(OfficialMappingTest, PercentEncodingKeepsOnlyTheUnreservedBytes)
{
    EXPECT_EQ(percentEncode("a b+c/中"), "a%20b%2Bc%2F%E4%B8%AD");
    EXPECT_EQ(percentEncode("A-z_0.9~"), "A-z_0.9~");
    EXPECT_EQ(percentEncode(""), "");
}

TEST(OfficialMappingTest, APlayerNeedsAnIdAndTakesItsStatisticsAsGiven)
{
    const OsuPlayer full
        = parseOfficialPlayer(parse(R"({"id":"7","username":"x","avatar_url":"https://a.ppy.sh/7",)"
                                    R"("country_code":"CN","playmode":"mania","statistics":{"pp":"8123.45",)"
                                    R"("hit_accuracy":97.61,"global_rank":12,"country_rank":3,)"
                                    R"("play_count":99,"global_rank_percent":0.0005}})"));
    EXPECT_EQ(full.id, 7);
    EXPECT_EQ(full.pp, 8123.45);
    EXPECT_EQ(full.accuracy, 97.61);
    EXPECT_EQ(full.rankPercent, 0.0005);
    EXPECT_EQ(full.defaultMode, "mania");

    const OsuPlayer bare = parseOfficialPlayer(parse(R"({"id":2})"));
    EXPECT_EQ(bare.name, "");
    EXPECT_FALSE(bare.pp || bare.accuracy || bare.rank || bare.countryRank || bare.plays || bare.rankPercent);
    EXPECT_EQ(
        testing_support::failureText<core::InvalidState>([] { (void)parseOfficialPlayer(parse(R"({"id":1.5})")); }),
        "缺少玩家 ID");
}

TEST(OfficialMappingTest, AScoreMapsItsAccuracyModsModeAndStatistics)
{
    struct Case {
        std::string json;
        std::string mods;
        std::int32_t mode;
        std::int32_t mapMode;
    };
    const std::vector<Case> cases {
        { R"({"mods":["HD",{"acronym":"DT"},null,[1]],"ruleset_id":3})", "HD DT", 3, 3 },
        { R"({"mods":[],"mode":"fruits"})", "NM", 2, 2 },
        { R"({"mode":"Fruits"})", "NM", 1, -1 },
        { R"({})", "NM", 1, -1 },
        // A rank without letters is no grade.
        { R"({"rank":""})", "NM", 1, -1 },
        { R"({"rank":" \u3000"})", "NM", 1, -1 },
        { R"({"rank":null})", "NM", 1, -1 },
    };
    for (const Case& c : cases) {
        const OsuScore score = parseOfficialScore(parse(c.json), Ruleset::Taiko);
        EXPECT_EQ(score.mods, c.mods) << c.json;
        EXPECT_EQ(score.mode, c.mode) << c.json;
        EXPECT_EQ(score.map.mode, c.mapMode) << c.json;
        EXPECT_EQ(score.grade, "—") << c.json;
    }
    const OsuScore score = parseOfficialScore(parse(R"({"id":5,"accuracy":0.9876,"rank":"SH","is_lazer":"TRUE",)"
                                                    R"("statistics":{"great":120,"ok":null,"miss":"0"},"score":77,)"
                                                    R"("created_at":"then","beatmap":{"id":9,"mode":"mania"}})"),
        Ruleset::Osu);
    ASSERT_TRUE(score.accuracy);
    EXPECT_NEAR(*score.accuracy, 98.76, 1e-9);
    EXPECT_EQ(score.grade, "SH");
    EXPECT_EQ(score.lazer, true);
    EXPECT_EQ(
        score.statistics, (std::vector<std::pair<std::string, std::string>> { { "great", "120" }, { "miss", "0" } }));
    EXPECT_EQ(score.total, 77);
    EXPECT_EQ(score.time, "then");
    EXPECT_EQ(score.map.mode, 3);
    EXPECT_EQ(score.mode, 0);
}

TEST(OfficialMappingTest, ASetSharesItsTextsWithItsDifficultiesAndSkipsWhatIsNoBeatmap)
{
    const OsuMapset set
        = parseOfficialMapset(parse(R"({"id":5,"title_unicode":"   ","title":"Plain","artist_unicode":"歌",)"
                                    R"("covers":{"cover":"c"},"beatmaps":[1,{"id":50,"mode":"fruits"},null,)"
                                    R"({"version":"x","mode_int":3}]})"));
    EXPECT_EQ(set.title, "Plain");
    EXPECT_EQ(set.artist, "歌");
    EXPECT_EQ(set.cover, "c");
    ASSERT_EQ(set.maps.size(), 2U);
    EXPECT_EQ(set.maps[0].mode, 2);
    EXPECT_EQ(set.maps[0].setId, 5);
    EXPECT_EQ(set.maps[1].id, std::nullopt);
    EXPECT_EQ(set.maps[1].mode, 3);
    EXPECT_EQ(set.maps[1].title, "Plain");
    EXPECT_EQ(testing_support::failureText<core::InvalidState>([] { (void)parseOfficialMapset(parse("{}")); }),
        "官方谱包缺少 ID");
}

TEST(OsuJsonTest, DefaultsAndNullsStayOutAndReadBack)
{
    OsuScore score;
    score.map.title = "t";
    score.statistics = { { "great", "120" } };
    const std::string text = scoreToJson(score);
    EXPECT_EQ(text,
        R"({"map":{"title":"t","artist":"","creator":"","version":"","mode":-1},"grade":"—","mods":"NM",)"
        R"("statistics":[{"first":"great","second":"120"}]})");
    EXPECT_EQ(scoreFromJson(text), score);

    score.map.officialReference = false;
    score.map.provider = "veyra";
    EXPECT_NE(scoreToJson(score).find(R"("provider":"veyra","officialReference":false)"), std::string::npos);

    const OsuPlayer player = core::json::decode(R"({"id":1,"name":"n","extra":{"x":1}})", decodeOsuPlayer);
    EXPECT_EQ(player, (OsuPlayer { 1, "n" }));
    EXPECT_THROW((void)core::json::decode(R"({"id":1})", decodeOsuPlayer), core::json::JsonError);
    EXPECT_THROW((void)core::json::decode(R"({"id":1,"name":null})", decodeOsuPlayer), core::json::JsonError);

    score.pp = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW((void)scoreToJson(score), core::json::JsonError);
}

TEST(OsuJsonTest, RulesetFromIndexFallsBackToOsu)
{
    EXPECT_EQ(rulesetFromIndex(3), Ruleset::Mania);
    EXPECT_EQ(rulesetFromIndex(4), Ruleset::Osu);
    EXPECT_EQ(rulesetFromIndex(-1), Ruleset::Osu);
    EXPECT_EQ(apiName(Ruleset::Catch), "fruits");
    EXPECT_EQ(label(Ruleset::Catch), "catch");
}

} // namespace
} // namespace osu::online
