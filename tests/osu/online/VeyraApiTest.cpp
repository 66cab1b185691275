#include "osu/online/VeyraApi.h"
#include "osu/online/DefaultVeyraHttp.h"

#include "core/json/Value.h"
#include "support/FakeVeyra.h"
#include "support/LoopbackClient.h"
#include "support/TestClock.h"

#include "VeyraTasks.h"

#include <gtest/gtest.h>

namespace osu::online {
namespace {

using testing_support::FakeVeyra;
using testing_support::FakeVeyraMap;
using testing_support::jsonReply;

constexpr std::string_view kAssets = "https://assets.example";
constexpr std::string_view kTooFrequent = "veyra请求过于频繁，请稍后重试";

class VeyraApiTest : public ::testing::Test {
protected:
    VeyraApiTest() { fake.fillDemo(); }

    /// A client of its own, so that no earlier request spaces this one.
    std::shared_ptr<VeyraApi> api()
    {
        auto transport
            = std::make_shared<DefaultVeyraHttp>(core::platformHttpClient([](core::HttpClientConfig& config) {
                  config.followRedirects = false;
                  config.timeouts(12'000, 4'000, 10'000);
                  testing_support::trustTestCa(config);
              }),
                std::vector<VeyraHost> { { fake.origin(), false }, { alternate.baseUrl(), true } });
        return std::make_shared<VeyraApi>(transport, clock,
            VeyraApi::Hosts { "https://a.veyra.example", std::string(kAssets),
                VeyraProfileSites { "veyra.example", -1, "veyra-mirror.example", -1 } });
    }

    template <class Body> std::string outcome(Body body)
    {
        return test::outcomeOf([&] { return tasks.run(body); });
    }

    static OsuMap demoMap(std::size_t index)
    {
        const FakeVeyraMap m = FakeVeyra::demoMaps().at(index);
        return OsuMap { m.id, m.setId, m.title, m.artist, m.creator, m.version, m.mode, m.stars, m.bpm, m.length,
            "ranked", std::nullopt, "veyra", m.md5, false };
    }

    testing_support::TestClock clock;
    FakeVeyra fake;
    testing_support::LoopbackServer alternate { testing_support::Transport::Https };
    test::VeyraTasks tasks { clock };
};

TEST_F(VeyraApiTest, StartsEachRequestASecondAfterTheOneBefore)
{
    const std::shared_ptr<VeyraApi> client = api();
    auto first = tasks.start([&] { return client->lookup("1000", true, Ruleset::Mania); });
    EXPECT_EQ(first.get().name, "VeyraDemo");
    auto second = tasks.start([&] { return client->lookup("VeyraDemo", false, Ruleset::Mania); });
    ASSERT_TRUE(clock.awaitWaiters(1));
    clock.advanceBy(999);
    EXPECT_EQ(clock.waiters(), 1U);
    EXPECT_EQ(fake.targets().size(), 1U);
    clock.advanceBy(1);
    EXPECT_EQ(second.get().id, 1000);
    EXPECT_EQ(fake.targets(),
        (std::vector<std::string> {
            "/v1/get_player_info?scope=all&id=1000", "/v1/get_player_info?scope=all&name=VeyraDemo" }));
}

TEST_F(VeyraApiTest, AWallClockSetBackADayBlocksNothing)
{
    const std::shared_ptr<VeyraApi> client = api();
    EXPECT_EQ(tasks.run([&] { return client->player(1000, Ruleset::Mania); }).id, 1000);
    clock.advanceBy(1'000);
    clock.setWallMillis(clock.wallMillis() - 86'400'000);
    EXPECT_EQ(tasks.run([&] { return client->player(1000, Ruleset::Mania); }).id, 1000);

    fake.override("/v1/get_player_info", jsonReply(429, "{}").withHeader("Retry-After", "10"), 1);
    clock.advanceBy(1'000);
    EXPECT_EQ(outcome([&] { return client->player(1000, Ruleset::Mania); }), kTooFrequent);
    clock.advanceBy(10'000);
    clock.setWallMillis(clock.wallMillis() - 86'400'000);
    EXPECT_EQ(tasks.run([&] { return client->player(1000, Ruleset::Mania); }).id, 1000);
}

TEST_F(VeyraApiTest, A429BlocksEveryRequestForItsClampedDelay)
{
    const std::vector<std::pair<std::optional<std::string>, std::int64_t>> cases { { "0", 60 }, { "-5", 60 },
        { std::nullopt, 60 }, { "120", 120 }, { "200000", 86'400 }, { "Fri, 01 Jan 2100 00:00:00 GMT", 60 } };
    for (const auto& [header, seconds] : cases) {
        const std::shared_ptr<VeyraApi> client = api();
        testing_support::Reply limited = jsonReply(429, "{}");
        if (header) {
            limited = limited.withHeader("Retry-After", *header);
        }
        fake.override("/v1/get_player_info", limited, 1);
        fake.clearTargets();
        EXPECT_EQ(outcome([&] { return client->player(1000, Ruleset::Mania); }), kTooFrequent);
        clock.advanceBy(seconds * 1'000 - 1);
        EXPECT_EQ(outcome([&] { return client->scores(1000, Ruleset::Mania, false); }), kTooFrequent);
        EXPECT_EQ(fake.targets().size(), 1U) << header.value_or("none");
        clock.advanceBy(1);
        EXPECT_EQ(outcome([&] { return client->player(1000, Ruleset::Mania); }), "ok") << header.value_or("none");
        clock.advanceBy(1'000);
    }
}

TEST_F(VeyraApiTest, WordsEveryOtherStatusAndEnvelope)
{
    const std::vector<std::pair<testing_support::Reply, std::string>> cases {
        { jsonReply(404, "{}"), "veyra找不到该玩家" },
        { jsonReply(401, "{}"), "veyra暂不允许公开查询，请稍后重试" },
        { jsonReply(403, "{}"), "veyra暂不允许公开查询，请稍后重试" },
        { testing_support::redirectReply(301, "https://elsewhere.example/"), "veyra请求失败（HTTP 301）" },
        { jsonReply(418, "{}"), "veyra请求失败（HTTP 418）" },
        { jsonReply(200, R"([{"status":"success"}])"), "veyra响应格式无法识别" },
        { testing_support::reply(200, "not json"), "veyra响应格式无法识别" },
        { jsonReply(200, R"({"status":"error"})"), "veyra未返回有效的公开资料" },
        { jsonReply(200, R"({"status":null})"), "veyra未返回有效的公开资料" },
        { jsonReply(200, R"({"player":{}})"), "veyra未返回有效的公开资料" },
        { jsonReply(200, R"({"status":"success","player":{"info":{"id":2,"name":"x"}}})"),
            "veyra未提供可查询的玩家UID" },
    };
    for (const auto& [answer, text] : cases) {
        const std::shared_ptr<VeyraApi> client = api();
        fake.override("/v1/get_player_info", answer, 1);
        EXPECT_EQ(outcome([&] { return client->lookup("1000", true, Ruleset::Mania); }), text) << text;
    }
    // Both hosts failing: the alternate's 5xx is the answer.
    const std::shared_ptr<VeyraApi> client = api();
    fake.override("/v1/get_player_info", jsonReply(503, "{}"), 1);
    alternate.reply("GET", "/v1/get_player_info", jsonReply(502, "{}"));
    EXPECT_EQ(outcome([&] { return client->player(1000, Ruleset::Mania); }), "veyra请求失败（HTTP 502）");
}

TEST_F(VeyraApiTest, RefusedEntriesSendNothingAndDoNotSpaceTheNext)
{
    const std::shared_ptr<VeyraApi> client = api();
    for (const std::string_view uid : { "2", "2147483648", "12a" }) {
        EXPECT_EQ(outcome([&] { return client->lookup(uid, true, Ruleset::Mania); }), "请输入有效的veyra UID");
    }
    EXPECT_EQ(outcome([&] { return client->lookup("x", false, Ruleset::Mania); }),
        "请输入2–15位veyra用户名，纯数字用户名请选择用户名方式");
    EXPECT_EQ(outcome([&] { return client->lookup("https://veyra.example/users/1000", true, Ruleset::Mania); }),
        "请输入veyra玩家主页链接");
    EXPECT_TRUE(fake.targets().empty());
    EXPECT_EQ(tasks.run([&] { return client->lookup(" +01000 ", true, Ruleset::Mania); }).id, 1000);
    EXPECT_EQ(fake.targets(), (std::vector<std::string> { "/v1/get_player_info?scope=all&id=1000" }));
}

TEST_F(VeyraApiTest, APlayerOfAnotherIdIsRefused)
{
    fake.override("/v1/get_player_info",
        jsonReply(200, R"({"status":"success","player":{"info":{"id":1001,"name":"other"}}})"), 1);
    const std::shared_ptr<VeyraApi> client = api();
    EXPECT_EQ(outcome([&] { return client->player(1000, Ruleset::Mania); }), "veyra玩家资料不一致，请重新关联");
}

TEST_F(VeyraApiTest, ReadsAPlayersListAndRefusesOneOfAnotherPlayer)
{
    const std::shared_ptr<VeyraApi> client = api();
    const std::vector<OsuScore> best = tasks.run([&] { return client->scores(1000, Ruleset::Mania, false); });
    EXPECT_EQ(best.size(), 18U);
    EXPECT_EQ(fake.targets().back(), "/v1/get_player_scores?scope=best&id=1000&mode=3&limit=100&include_failed=true");
    clock.advanceBy(1'000);
    fake.override(
        "/v1/get_player_scores", jsonReply(200, R"({"status":"success","player":{"id":1001},"scores":[]})"), 1);
    EXPECT_EQ(outcome([&] { return client->scores(1000, Ruleset::Mania, true); }), "veyra成绩所属玩家不一致");
    clock.advanceBy(1'000);
    fake.override("/v1/get_player_scores",
        jsonReply(200, R"({"status":"success","player":{"id":1000},"scores":[{"mode":3},{"mode":1}]})"), 1);
    EXPECT_EQ(outcome([&] { return client->scores(1000, Ruleset::Mania, true); }), "veyra成绩模式不一致");
}

TEST_F(VeyraApiTest, ConfirmsAMapOnceAndGivesItTheOfficialCover)
{
    const std::shared_ptr<VeyraApi> client = api();
    const OsuMap map = demoMap(0);
    const OsuMap confirmed = tasks.run([&] { return client->verifyMap(map); });
    EXPECT_EQ(confirmed, map.withOfficialCover("https://assets.example/beatmaps/900/covers/cover@2x.jpg"));
    EXPECT_EQ(fake.targets(), (std::vector<std::string> { "/v2/maps/91001" }));
    // Known now: no second request, and scores of that map arrive confirmed.
    EXPECT_EQ(tasks.run([&] { return client->verifyMap(map); }), confirmed);
    EXPECT_EQ(fake.targets().size(), 1U);
    clock.advanceBy(1'000);
    const std::vector<OsuScore> best = tasks.run([&] { return client->scores(1000, Ruleset::Mania, false); });
    EXPECT_EQ(best.at(0).map, confirmed);
    EXPECT_FALSE(best.at(1).map.officialReference);
}

TEST_F(VeyraApiTest, ANotFoundSaysWhetherThePlayerOrTheMapIsMissing)
{
    const std::shared_ptr<VeyraApi> client = api();
    fake.override("/v2/maps/91002", jsonReply(404, "{}"), 1);
    EXPECT_EQ(outcome([&] { return client->verifyMap(demoMap(1)); }), "veyra找不到该谱面");
    clock.advanceBy(1'000);
    fake.override("/v1/get_player_scores", jsonReply(404, "{}"), 1);
    EXPECT_EQ(outcome([&] { return client->scores(1000, Ruleset::Mania, true); }), "veyra找不到该玩家");
}

TEST_F(VeyraApiTest, LeavesMapsItCannotOrNeedNotAskForAsTheyAre)
{
    const std::shared_ptr<VeyraApi> client = api();
    OsuMap shortMd5 = demoMap(0);
    shortMd5.md5 = shortMd5.md5->substr(1);
    OsuMap noId = demoMap(0);
    noId.id = 0;
    OsuMap noMd5 = demoMap(0);
    noMd5.md5.reset();
    for (const OsuMap& map : { shortMd5, noId, noMd5 }) {
        EXPECT_EQ(tasks.run([&] { return client->verifyMap(map); }), map);
    }
    EXPECT_TRUE(fake.targets().empty());

    // Another server's record: unchanged, and nothing recorded.
    const OsuMap unlisted = demoMap(7);
    EXPECT_EQ(tasks.run([&] { return client->verifyMap(unlisted); }), unlisted);
    EXPECT_TRUE(client->verifiedMaps()->entries().empty());
}

TEST_F(VeyraApiTest, ARecordThatContradictsTheMapFailsAndRecordsNothing)
{
    const OsuMap map = demoMap(1);
    FakeVeyraMap record = FakeVeyra::demoMaps().at(1);
    const std::vector<std::pair<std::string, std::string>> cases {
        { "md5",
            [&] {
                FakeVeyraMap other = record;
                other.md5 = std::string(32, 'f');
                return FakeVeyra::mapData(other);
            }() },
        { "set",
            [&] {
                FakeVeyraMap other = record;
                other.setId = 1;
                return FakeVeyra::mapData(other);
            }() },
        { "id", R"({"id":1,"set_id":901,"md5":")" + record.md5 + R"(","server":"osu!"})" },
        { "no md5", R"({"id":91002,"set_id":901,"server":"osu!"})" },
    };
    for (const auto& [name, data] : cases) {
        const std::shared_ptr<VeyraApi> client = api();
        fake.setMapData(record.id, data);
        EXPECT_EQ(outcome([&] { return client->verifyMap(map); }), "veyra谱面校验不一致，已保留原资料") << name;
        EXPECT_TRUE(client->verifiedMaps()->entries().empty()) << name;
    }
    // The md5 compares without regard to case; a map without a set is confirmed without a cover.
    FakeVeyraMap upper = record;
    for (char& c : upper.md5) {
        c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    }
    upper.setId = 0;
    fake.setMapData(record.id, R"({"id":91002,"md5":")" + upper.md5 + R"(","server":"osu!"})");
    OsuMap setless = map;
    setless.setId.reset();
    const std::shared_ptr<VeyraApi> client = api();
    const OsuMap confirmed = tasks.run([&] { return client->verifyMap(setless); });
    EXPECT_EQ(confirmed, setless.withOfficialCover(std::nullopt));
    ASSERT_EQ(client->verifiedMaps()->entries().size(), 1U);
    EXPECT_EQ(client->verifiedMaps()->entries()[0].first, record.md5);
}

} // namespace
} // namespace osu::online
