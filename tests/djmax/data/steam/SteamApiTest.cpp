/*
 * Points a SteamApi at fake store, news and price-history servers, makes calls, and checks both
 * the requests the servers recorded and what the client made of the replies. Replies come from the
 * fakes' own tables or, through interrupt, as a raw answer handed to the store just before the
 * call under test. The cases cover addresses, retry delays taken from failed statuses, the body
 * size limit and the shape of the JSON. The retry parser is also tested alone, without a server.
 */
#include "SteamFixtures.h"

#include "djmax/data/steam/SteamApi.h"
#include "djmax/data/steam/SteamHttpException.h"

#include "core/ApplicationIdentity.h"
#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "support/FailureText.h"
#include "support/FakePriceHistory.h"
#include "support/FakeSteamNews.h"
#include "support/FakeSteamStore.h"

#include <gtest/gtest.h>

namespace djmax::test {
namespace {

using testing_support::failureText;
using testing_support::jsonReply;
using testing_support::reply;

class SteamApiTest : public ::testing::Test {
protected:
    // The fakes must stay above api_, because members are built in declaration order and its
    // initialiser asks them for their base addresses.
    testing_support::FakeSteamStore store_;
    testing_support::FakeSteamNews news_;
    testing_support::FakePriceHistory history_;
    std::shared_ptr<SteamApi> api_ = steamApiAt(store_.base(), news_.base(), history_.base());
};

TEST_F(SteamApiTest, BuildsEachAddressFromItsBase)
{
    // Several ids travel in one comma-joined appids list, and a single id goes out without a
    // comma.
    const std::int32_t three[] { 1, 2, 3 };
    const std::int32_t one[] { 7 };
    (void)api_->prices(three, "jp");
    (void)api_->prices(one, "jp");
    (void)api_->product(9);
    (void)api_->productInRegion(9, "kr");
    // An empty object is enough, as the answer is dropped and the request target is what gets
    // compared.
    history_.setReply(1, "kr", jsonReply(200, "{}"));
    (void)api_->history(1, "kr");
    (void)api_->news();

    std::vector<std::string> targets;
    for (const auto& request : store_.server().requests()) {
        targets.push_back(request.target);
        EXPECT_EQ(request.header("Accept"), "application/json");
        EXPECT_EQ(request.header("User-Agent"), "Scorvane/" + core::ApplicationIdentity::fromContext().versionName);
    }
    // The comparison depends on order, so this list must follow the sequence of the store calls
    // above. A product call without a region asks for cn.
    EXPECT_EQ(targets,
        (std::vector<std::string> { "/api/appdetails?appids=1,2,3&filters=price_overview&cc=jp&l=english",
            "/api/appdetails?appids=7&filters=price_overview&cc=jp&l=english",
            "/api/appdetails?appids=9&cc=cn&l=english", "/api/appdetails?appids=9&cc=kr&l=english" }));
    // at(0) throws when no request was recorded, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(history_.server().requests().at(0).target,
        "/game/get_game_prices/history/v2?appid=1&platf=steam&cc=kr&days=90");
    EXPECT_EQ(news_.server().requests().at(0).target,
        "/ISteamNews/GetNewsForApp/v2/"
        "?appid=960170&count=30&feeds=steam_community_announcements&maxlength=4000&format=json");
}

TEST_F(SteamApiTest, ANonSuccessStatusCarriesItsClampedRetryDelay)
{
    struct Case {
        testing_support::Reply answer;
        std::int32_t status;
        std::int64_t retry;
    };
    // Numeric delays are held between 30 and 86400 seconds: 5 and -5 rise to 30, and 100000 falls
    // to 86400. A missing header or one holding a date gives 60. The 302 case also shows that the
    // redirect is not followed, since its own status comes back.
    const std::vector<Case> cases {
        { reply(503).withHeader("Retry-After", "120"), 503, 120 },
        { reply(429).withHeader("Retry-After", "5"), 429, 30 },
        { reply(429).withHeader("Retry-After", "100000"), 429, 86400 },
        { reply(429).withHeader("Retry-After", "-5"), 429, 30 },
        { reply(429).withHeader("Retry-After", "Wed, 21 Oct 2015 07:28:00 GMT"), 429, 60 },
        { reply(403), 403, 60 },
        { reply(304), 304, 60 },
        { testing_support::redirectReply(302, "https://127.0.0.1:1/"), 302, 60 },
    };
    for (const Case& c : cases) {
        store_.interrupt({ c.answer });
        try {
            (void)api_->product(1);
            // Without this line a call that returned normally would skip the catch block and the
            // case would pass.
            ADD_FAILURE() << c.status << " went through";
        } catch (const SteamHttpException& failure) {
            EXPECT_EQ(failure.status(), c.status);
            EXPECT_EQ(failure.retryAfterSeconds(), c.retry) << c.status;
            EXPECT_EQ(failure.message(), "Steam HTTP " + std::to_string(c.status));
        }
    }
}

TEST(SteamRetryAfterTest, ReadsAnyLengthOfDigits)
{
    struct Case {
        std::optional<std::string> header;
        std::int64_t seconds;
    };
    // An optional sign followed by digits counts as a number; a bare sign, an inner space or a hex
    // prefix does not, and yields the default of 60. Numbers are then clamped, so "29" gives 30
    // and "-0" gives 30.
    const std::vector<Case> cases {
        { std::nullopt, 60 },
        { "", 60 },
        { "+", 60 },
        { "-", 60 },
        { "1 2", 60 },
        { "0x10", 60 },
        { "29", 30 },
        { "+120", 120 },
        { "86400", 86400 },
        { "86401", 86400 },
        { "9223372036854775807", 86400 },
        // Past 64 bits a number is still a number, and as large as any.
        { "9223372036854775808", 86400 },
        { std::string(400, '9'), 86400 },
        { "-" + std::string(400, '9'), 30 },
        { "-0", 30 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(retryAfterSeconds(c.header), c.seconds) << c.header.value_or("(none)");
    }
}

TEST_F(SteamApiTest, BodiesAreCappedAtTwoMebibytes)
{
    // The text around the padding takes 10 bytes, 8 before and 2 after, so the body lands exactly
    // on the limit and must still be accepted.
    const std::string padded = "{\"pad\":\"" + std::string(2'097'152 - 10, 'x') + "\"}";
    ASSERT_EQ(padded.size(), 2'097'152U);
    store_.interrupt({ jsonReply(200, padded) });
    EXPECT_TRUE(api_->product(1).isObject());

    // A trailing space keeps the JSON valid, so size is the one thing that can fail.
    store_.interrupt({ jsonReply(200, padded + " ") });
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)api_->product(1); }), "Failed requirement.");
    // A chunked body announces no length up front, so the excess shows up while reading and is
    // reported with a different message.
    store_.interrupt({ jsonReply(200, padded + " ").chunked() });
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)api_->product(1); }), "响应过大");
}

TEST_F(SteamApiTest, ARootThatIsNoObjectIsAShapeFailure)
{
    store_.interrupt({ jsonReply(200, "[]") });
    EXPECT_THROW((void)api_->product(1), core::json::JsonError);
}

TEST_F(SteamApiTest, DiscoveredIdsReadTheGamesDlcList)
{
    // The string "2" is read as a number and the repeated 2 is dropped. 3.5, "x" and 4294967296,
    // which is too large for 32 bits, are skipped without failing the list.
    store_.setApp(960170, "cn", R"({"success":true,"data":{"dlc":[1,"2",2,3.5,"x",4294967296]}})");
    EXPECT_EQ(api_->discoveredIds(), (std::vector<std::int32_t> { 1, 2 }));
    store_.setApp(960170, "cn", R"({"success":false})");
    EXPECT_TRUE(api_->discoveredIds().empty());
    store_.removeApp(960170);
    // An answer with no member for the game counts as no ids, the same as success being false.
    store_.interrupt({ jsonReply(200, "{}") });
    EXPECT_TRUE(api_->discoveredIds().empty());
    // Unlike an unreadable string, an object inside the list is a shape failure, and so is an
    // array in place of data below.
    store_.setApp(960170, "cn", R"({"success":true,"data":{"dlc":[{"id":1}]}})");
    EXPECT_THROW((void)api_->discoveredIds(), core::json::JsonError);
    store_.setApp(960170, "cn", R"({"success":true,"data":[]})");
    EXPECT_THROW((void)api_->discoveredIds(), core::json::JsonError);
}

} // namespace
} // namespace djmax::test
