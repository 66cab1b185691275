#include "osu/online/VeyraMapping.h"
#include "osu/online/VeyraMods.h"

#include "core/Failure.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "support/FailureText.h"
#include "support/FakeVeyra.h"

#include <gtest/gtest.h>

namespace osu::online {
namespace {

using testing_support::FakeVeyra;
using testing_support::FakeVeyraMap;

constexpr std::string_view kAvatars = "https://a.veyra.example";

core::json::Value parsedJson(std::string_view text)
{
    return core::json::parse(text);
}

FakeVeyraMap map(std::int64_t id, std::int32_t mode = 3)
{
    return FakeVeyraMap { id, id * 10, std::string(32, 'a'), "T", "A", "C", "V", mode, 4.0, 180.0, 100, 2 };
}

std::string scoresReply(const std::vector<std::string>& elements)
{
    std::string list;
    for (const std::string& element : elements) {
        list += (list.empty() ? "" : ",") + element;
    }
    return R"({"status":"success","player":{"id":1000},"scores":[)" + list + "]}";
}

TEST(VeyraModsTest, NamesEachBitAndLeavesOutWhatNcAndPfImply)
{
    const std::vector<std::pair<std::int64_t, std::string>> cases {
        { 0, "NM" },
        { 576, "NC" },
        { 64, "DT" },
        { 16416, "PF" },
        { 32, "SD" },
        { 24, "HD HR" },
        { 1, "NF" },
        { std::int64_t { 1 } << 30, "MR" },
        { std::int64_t { 1 } << 31, "NM" },
        { (std::int64_t { 1 } << 40) | 8, "HD" },
        { -1, "NF EZ TD HD HR RX HT NC FL AT SO AP PF 4K 5K 6K 7K 8K FI RD CN TP 9K CO 1K 3K 2K V2 MR" },
        { (std::int64_t { 1 } << 15) | (std::int64_t { 1 } << 29), "4K V2" },
    };
    for (const auto& [mask, text] : cases) {
        EXPECT_EQ(veyraMods(mask), text) << mask;
    }
}

TEST(VeyraMappingTest, ReadsAPlayerOfOneModeWithItsIdCheckedFirst)
{
    const auto reply = [](std::string info, std::string stats) {
        return parsedJson(R"({"status":"success","player":{"info":)" + info + R"(,"stats":)" + stats + "}}");
    };
    const OsuPlayer player
        = parseVeyraPlayer(reply(R"({"id":1000,"name":"Demo","country":"cn"})",
                               R"({"3":{"pp":6420.25,"acc":97.5,"rank":0,"country_rank":"12","plays":9}})"),
            Ruleset::Mania, kAvatars);
    EXPECT_EQ(player,
        (OsuPlayer { 1000, "Demo", "https://a.veyra.example/1000", "CN", 6420.25, 97.5, std::nullopt, 12, 9,
            std::nullopt, std::nullopt }));

    const OsuPlayer otherMode
        = parseVeyraPlayer(reply(R"({"id":1000,"name":""})", R"({"3":{"pp":1}})"), Ruleset::Osu, kAvatars);
    EXPECT_EQ(otherMode,
        (OsuPlayer { 1000, "", "https://a.veyra.example/1000", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt }));

    const std::vector<std::pair<std::string, std::string>> refused {
        { R"({"id":2,"name":"Demo"})", "veyra未提供可查询的玩家UID" },
        { R"({"id":2147483648,"name":"Demo"})", "veyra未提供可查询的玩家UID" },
        { R"({"name":"Demo"})", "veyra未提供可查询的玩家UID" },
        { R"({"id":2})", "veyra未提供可查询的玩家UID" },
        { R"({"id":1000})", "veyra缺少玩家名称" },
        { R"({"id":1000,"name":null})", "veyra缺少玩家名称" },
        { R"({"id":1000,"name":{}})", "veyra缺少玩家名称" },
    };
    for (const auto& [info, text] : refused) {
        EXPECT_EQ(testing_support::failureText<core::InvalidState>(
                      [&] { (void)parseVeyraPlayer(reply(info, "{}"), Ruleset::Mania, kAvatars); }),
            text)
            << info;
    }
}

TEST(VeyraMappingTest, MapsScoresInTheServersOrderWithTheirJudgements)
{
    const FakeVeyraMap first = map(11);
    const std::vector<OsuScore> scores = mapVeyraScores(
        parsedJson(
            scoresReply({ FakeVeyra::scoreElement(7, first, 321.5, 98.25, 24, "SS", 987654, "2024-05-01T12:00:00"),
                R"({"mode":3,"n300":0,"beatmap":{"status":1}})", R"({"mode":3,"grade":" "})" })),
        Ruleset::Mania, VerifiedMaps {});
    ASSERT_EQ(scores.size(), 3U);
    const OsuScore& full = scores[0];
    EXPECT_EQ(full.id, 7);
    EXPECT_EQ(full.map,
        (OsuMap { 11, 110, "T", "A", "C", "V", 3, 4.0, 180.0, 100, "ranked", std::nullopt, "veyra",
            std::string(32, 'a'), false }));
    EXPECT_EQ(full.pp, 321.5);
    EXPECT_EQ(full.accuracy, 98.25);
    EXPECT_EQ(full.combo, 400);
    EXPECT_EQ(full.grade, "SS");
    EXPECT_EQ(full.mods, "HD HR");
    EXPECT_EQ(full.time, "2024-05-01T12:00:00");
    EXPECT_EQ(full.lazer, std::nullopt);
    EXPECT_EQ(full.total, 987654);
    EXPECT_EQ(full.mode, 3);
    EXPECT_EQ(full.statistics,
        (std::vector<std::pair<std::string, std::string>> { { "count_geki", "200" }, { "count_300", "300" },
            { "count_katu", "20" }, { "count_100", "12" }, { "count_50", "3" }, { "count_miss", "1" } }));

    const OsuScore& bare = scores[1];
    EXPECT_EQ(bare.grade, "—");
    EXPECT_EQ(bare.mods, "NM");
    EXPECT_EQ(bare.map.mode, -1);
    EXPECT_EQ(bare.map.status, "pending");
    EXPECT_EQ(bare.map.title, "");
    EXPECT_EQ(bare.statistics, (std::vector<std::pair<std::string, std::string>> { { "count_300", "0" } }));
    EXPECT_EQ(scores[2].grade, "—") << "a grade without letters is none";
}

TEST(VeyraMappingTest, ReadsEveryStatusCodeOfAMap)
{
    const std::vector<std::pair<std::string, std::string>> cases { { "2", "ranked" }, { "3", "approved" },
        { "4", "qualified" }, { "5", "loved" }, { "1", "pending" }, { "0", "pending" }, { "-1", "pending" },
        { "null", "pending" } };
    for (const auto& [code, status] : cases) {
        const std::vector<OsuScore> scores
            = mapVeyraScores(parsedJson(scoresReply({ R"({"mode":0,"beatmap":{"status":)" + code + "}}" })),
                Ruleset::Osu, VerifiedMaps {});
        EXPECT_EQ(scores.at(0).map.status, status) << code;
    }
}

TEST(VeyraMappingTest, AnyWrongElementFailsTheWholeList)
{
    const std::string good = R"({"mode":3})";
    EXPECT_EQ(testing_support::failureText<core::InvalidState>([&] {
        (void)mapVeyraScores(parsedJson(scoresReply({ good, R"({"mode":0})" })), Ruleset::Mania, VerifiedMaps {});
    }),
        "veyra成绩模式不一致");
    EXPECT_EQ(testing_support::failureText<core::InvalidState>([&] {
        (void)mapVeyraScores(parsedJson(scoresReply({ good, R"({})" })), Ruleset::Mania, VerifiedMaps {});
    }),
        "veyra成绩模式不一致");
    EXPECT_THROW((void)mapVeyraScores(parsedJson(scoresReply({ good, "[1]" })), Ruleset::Mania, VerifiedMaps {}),
        core::InvalidArgument);
    // The server's mode narrowed to 32 bits, as its own client reads it.
    EXPECT_EQ(
        mapVeyraScores(parsedJson(scoresReply({ R"({"mode":4294967299})" })), Ruleset::Mania, VerifiedMaps {}).size(),
        1U);
}

TEST(VeyraMappingTest, TakesTheFirstHundredScoresOnly)
{
    std::vector<std::string> elements;
    for (int i = 0; i < 101; ++i) {
        elements.push_back(R"({"mode":3,"id":)" + std::to_string(i) + "}");
    }
    elements.back() = "[]";
    const std::vector<OsuScore> scores
        = mapVeyraScores(parsedJson(scoresReply(elements)), Ruleset::Mania, VerifiedMaps {});
    ASSERT_EQ(scores.size(), 100U);
    EXPECT_EQ(scores.back().id, 99);
}

TEST(VeyraMappingTest, AConfirmedTwinGivesItsCoverOnlyWithTheSameIds)
{
    OsuMap confirmed
        = mapVeyraScores(parsedJson(scoresReply({ FakeVeyra::scoreElement(1, map(11), 1, 1, 0, "A", 1, "t") })),
            Ruleset::Mania, VerifiedMaps {})
              .at(0)
              .map.withOfficialCover("https://assets.example/beatmaps/110/covers/cover@2x.jpg");
    const VerifiedMaps table = VerifiedMaps {}.with({ { std::string(32, 'a'), confirmed } });
    const OsuScore same = mapVeyraScores(
        parsedJson(scoresReply({ FakeVeyra::scoreElement(1, map(11), 1, 1, 0, "A", 1, "t") })), Ruleset::Mania, table)
                              .at(0);
    EXPECT_EQ(same.map, confirmed);
    FakeVeyraMap otherSet = map(11);
    otherSet.setId = 999;
    const OsuScore other = mapVeyraScores(
        parsedJson(scoresReply({ FakeVeyra::scoreElement(1, otherSet, 1, 1, 0, "A", 1, "t") })), Ruleset::Mania, table)
                               .at(0);
    EXPECT_FALSE(other.map.officialReference);
    EXPECT_EQ(other.map.cover, std::nullopt);
}

TEST(VeyraMappingTest, TheConfirmedTableKeepsTheLast128InInsertionOrder)
{
    VerifiedMaps table;
    const auto md5 = [](int i) {
        std::string text = std::to_string(i);
        return std::string(32 - text.size(), '0') + text;
    };
    for (int i = 0; i < 129; ++i) {
        OsuMap confirmed;
        confirmed.id = i;
        table = table.with({ { md5(i), confirmed } });
    }
    EXPECT_EQ(table.entries().size(), 128U);
    EXPECT_EQ(table.find(md5(0)), nullptr);
    EXPECT_EQ(table.entries().front().first, md5(1));

    OsuMap replaced;
    replaced.id = 1000;
    table = table.with({ { md5(5), replaced } });
    EXPECT_EQ(table.entries()[4].first, md5(5));
    EXPECT_EQ(table.find(md5(5))->id, 1000);
}

TEST(VeyraMappingTest, Md5TextIsThirtyTwoHexDigitsOfEitherCase)
{
    EXPECT_TRUE(isMd5Text("0123456789abcdefABCDEF0123456789"));
    EXPECT_FALSE(isMd5Text(std::string(31, 'a')));
    EXPECT_FALSE(isMd5Text(std::string(33, 'a')));
    EXPECT_FALSE(isMd5Text(std::string(31, 'a') + "g"));
}

} // namespace
} // namespace osu::online
