/*
 * Runs the store's home refresh against loopback fakes: it reads the news, the pass and the newest
 * products, then publishes a new state and saves it. The fixture supplies answers for a refresh
 * that succeeds, and each test changes one of them before calling home(). Time moves only through
 * the harness clock. Together the tests fix when a refresh may run, which failures stop it, and
 * what remains of the old data.
 */
#include "SteamStoreHarness.h"

#include "djmax/data/steam/PassReminder.h"

#include "core/UserDefaults.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace djmax::test {
namespace {

using testing_support::jsonReply;
using testing_support::reply;

const std::string kUpdate
    = R"json([{"title":"Clear Pass Season 12 Update (2025.07.01)","date":1751328000,"contents":""}])json";

// Appended inside the product's data, hence the leading comma. The pass counts as available only
// with both a package and a price.
const std::string kOnSale = R"(,"packages":[1],"price_overview":{})";

class SteamStoreHomeTest : public ::testing::Test {
protected:
    SteamStoreHomeTest()
    {
        // The shipped index calls these products "Pack 101" and so on, so a name starting with
        // "Fresh" shows that the store's answer was used.
        for (std::int32_t id = 101; id <= 105; ++id) {
            h_.steam.setApp(id, "cn", dlcMember(id, "Fresh " + std::to_string(id)));
        }
        h_.steam.setApp(960170, "cn", R"({"success":true,"data":{"dlc":[105,101,103]}})");
        h_.steam.setApp(900, "cn", dlcMember(900, "CLEAR PASS S12", "1 Jul, 2025", "", kOnSale));
        h_.news.setItems(kUpdate);
    }

    // Needs a loaded index, so call it after home() or initialize(). The state is held in a local
    // because state() returns it by value and the loop refers into it.
    [[nodiscard]] std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        const SteamState state = h_.state();
        for (const SteamProduct& product : state.index->products) {
            out.push_back(product.name);
        }
        return out;
    }

    SteamStoreHarness h_;
};

TEST_F(SteamStoreHomeTest, ARefreshReadsTheNewsThePassAndTheNewestProducts)
{
    SteamStore& store = h_.build();
    store.home();
    const SteamState state = h_.state();
    EXPECT_FALSE(state.homeBusy);
    EXPECT_EQ(state.homeError, std::nullopt);
    EXPECT_EQ(state.passState, "available");
    EXPECT_EQ(state.metadataAt, kStoreNow);
    EXPECT_EQ(state.index->pass->name, "CLEAR PASS S12");
    EXPECT_EQ(names(), (std::vector<std::string> { "Fresh 101", "Fresh 102", "Fresh 103", "Fresh 104", "Fresh 105" }));
    // The fake lists 105, 101, 103; the saved ids are sorted.
    EXPECT_EQ(core::textOf(core::AtomicDataFile(core::appDataPath("steam-discovered.json")).read()), "[101,103,105]");
    EXPECT_FALSE(std::filesystem::exists(core::appDataPath("steam-discovered.json.new")));

    // Building again destroys the earlier store, so its reference must not be used from here on.
    // The new store reads the refresh time back from disk but shows the pass as "recent", not
    // "available".
    h_.build().initialize();
    EXPECT_EQ(h_.state().passState, "recent");
    EXPECT_EQ(h_.state().metadataAt, kStoreNow);
}

TEST_F(SteamStoreHomeTest, ThePassStateFollowsTheNewsAndThePassProduct)
{
    struct Case {
        const char* why;
        std::string news;
        std::string passMember;
        std::string passState;
    };
    const std::vector<Case> cases {
        { "no packages", kUpdate, dlcMember(900, "P", "1 Jul, 2025", "", R"(,"packages":[],"price_overview":{})"),
            "unconfirmed" },
        { "no price", kUpdate, dlcMember(900, "P", "1 Jul, 2025", "", R"(,"packages":[1])"), "unconfirmed" },
        { "nothing confirmed", "[]", "", "unconfirmed" },
        { "an end announced",
            R"json([{"title":"Notice","date":1751328000,"contents":"Season 12 of DJMAX RESPECT V will conclude on September 24th, 2025 at 23:59 (KST)"}])json",
            "", "gap" },
    };
    for (const Case& c : cases) {
        h_.news.setItems(c.news);
        h_.steam.setApp(900, "cn", c.passMember.empty() ? R"({"success":false})" : c.passMember);
        SteamStore& store = h_.build();
        // The forced refresh is needed because the previous case has just saved a refresh time,
        // which would otherwise count for a day. The spacing between attempts does not carry over
        // to a newly built store.
        store.home(true);
        EXPECT_EQ(h_.state().passState, c.passState) << c.why;
        EXPECT_EQ(h_.state().homeError, std::nullopt) << c.why;
    }
}

TEST_F(SteamStoreHomeTest, AnEndedSeasonIsHandedToTheRemindersWithoutAskingForThePass)
{
    // The season ended on 30 September and the clock stands at 1 October, so the dates alone
    // settle the gap and product 900 need not be requested.
    h_.shipPasses(R"([{"season":12,"startDate":"2025-06-01","endDate":"2025-09-30","announcement":"a"}])");
    SteamStore& store = h_.build();
    store.home();
    EXPECT_EQ(h_.state().passState, "gap");
    EXPECT_EQ(h_.world.defaults->integer(REMINDERS_ENDED_SEASON_KEY), 12);
    for (const auto& ids : h_.steam.requestedIds("cn", false)) {
        EXPECT_NE(ids, std::vector<std::int32_t> { 900 });
    }
}

// The stored season number only moves up: the ended season 12 must not overwrite 14.
TEST_F(SteamStoreHomeTest, ALargerStoredEndedSeasonStays)
{
    h_.world.defaults->setInteger(REMINDERS_ENDED_SEASON_KEY, 14);
    h_.shipPasses(R"([{"season":12,"startDate":"2025-06-01","endDate":"2025-09-30","announcement":"a"}])");
    h_.build().home();
    EXPECT_EQ(h_.world.defaults->integer(REMINDERS_ENDED_SEASON_KEY), 14);
}

TEST_F(SteamStoreHomeTest, ARefreshCountsForADayAndAttemptsForThirtySeconds)
{
    SteamStore& store = h_.build();
    store.home();
    const std::size_t afterFirst = h_.news.requestCount();
    h_.world.clock.advanceBy(23 * kHourMs);
    store.home();
    EXPECT_EQ(h_.news.requestCount(), afterFirst);
    // This makes exactly 24 hours since the first refresh, and the limit is inclusive.
    h_.world.clock.advanceBy(kHourMs);
    store.home();
    EXPECT_EQ(h_.news.requestCount(), afterFirst + 1);
    h_.world.clock.advanceBy(10'000);
    // Forcing skips the one-day rule but not the spacing between attempts, of which only 10
    // seconds have passed.
    store.home(true);
    EXPECT_EQ(h_.news.requestCount(), afterFirst + 1);
    // Setting the wall clock does not shorten the spacing.
    h_.world.clock.setWallMillis(h_.world.clock.wallMillis() + 2 * 86'400'000);
    store.home(true);
    EXPECT_EQ(h_.news.requestCount(), afterFirst + 1);
}

TEST_F(SteamStoreHomeTest, TooManyRequestsOrAForbiddenAnswerBackOff)
{
    for (const int status : { 429, 403 }) {
        // A new harness for each status keeps the first back-off and its saved files out of the
        // second round.
        SteamStoreHarness fresh;
        fresh.news.setReply(reply(status).withHeader("Retry-After", "120"));
        SteamStore& store = fresh.build();
        store.home(true);
        EXPECT_EQ(fresh.state().homeError, status == 429 ? "Steam 请求频繁，请稍后重试" : "Steam 暂不可用（403）");
        EXPECT_EQ(fresh.state().passState, "recent");
        // Retry-After is in seconds, so 120 means 120,000 ms: even a forced refresh waits at
        // 119,999 and runs one millisecond later.
        fresh.world.clock.advanceBy(119'999);
        store.home(true);
        EXPECT_EQ(fresh.news.requestCount(), 1U) << status;
        fresh.world.clock.advanceBy(1);
        store.home(true);
        EXPECT_EQ(fresh.news.requestCount(), 2U) << status;
    }
}

TEST_F(SteamStoreHomeTest, ABackOffWhileReadingProductsFailsTheWholeRefresh)
{
    SteamStore& store = h_.build();
    h_.news.setItems("[]");
    store.initialize();
    const SteamState before = h_.state();
    // The DLC list and the two newest products (105, 104) are answered, then 103 is refused.
    std::vector<testing_support::Reply> answers;
    answers.push_back(jsonReply(200, R"({"960170":{"success":true,"data":{"dlc":[]}}})"));
    answers.push_back(jsonReply(200, "{\"105\":" + dlcMember(105, "Fresh 105") + "}"));
    answers.push_back(jsonReply(200, "{\"104\":" + dlcMember(104, "Fresh 104") + "}"));
    answers.push_back(reply(429).withHeader("Retry-After", "60"));
    h_.steam.interrupt(std::move(answers));
    store.home(true);
    const SteamState after = h_.state();
    EXPECT_EQ(after.homeError, "Steam 请求频繁，请稍后重试");
    // Products 105 and 104 had already been answered, yet none of their new data may show: the
    // index is replaced as a whole or not at all. The pass state still ends as "unconfirmed".
    EXPECT_EQ(after.index, before.index);
    EXPECT_EQ(after.metadataAt, before.metadataAt);
    EXPECT_EQ(after.passState, "unconfirmed");
}

// A refused product, unlike a back-off, does not stop the refresh: 103 keeps its shipped name, the
// others are updated, and the refresh time still advances without an error.
TEST_F(SteamStoreHomeTest, OneProductThatFailsKeepsItsOldData)
{
    h_.news.setItems("[]");
    h_.steam.setApp(103, "cn", R"({"success":false})");
    SteamStore& store = h_.build();
    store.home();
    EXPECT_EQ(names(), (std::vector<std::string> { "Fresh 101", "Fresh 102", "Pack 103", "Fresh 104", "Fresh 105" }));
    EXPECT_EQ(h_.state().homeError, std::nullopt);
    EXPECT_EQ(h_.state().metadataAt, kStoreNow);
}

TEST_F(SteamStoreHomeTest, MissingNewsIsAFailure)
{
    // The reply has status 200 but holds no news, which must count as a failure and not as an
    // empty news list. The busy flag has to be cleared on this path too.
    h_.news.setReply(jsonReply(200, "{}"));
    SteamStore& store = h_.build();
    store.home();
    EXPECT_EQ(h_.state().homeError, "Steam 资料暂不可用，请稍后重试");
    EXPECT_FALSE(h_.state().homeBusy);
}

} // namespace
} // namespace djmax::test
