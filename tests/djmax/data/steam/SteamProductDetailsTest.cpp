/*
 * Checks how a store answer updates an already known product, and which image and link addresses
 * are accepted. parsedProduct() wraps one member as a whole answer and parses it over kKnown, so
 * each test varies just the part it cares about. Doubtful details such as a date or an image
 * address become empty text, whereas an answer about the wrong product throws.
 */
#include "SteamFixtures.h"

#include "djmax/data/steam/SteamAddressRules.h"
#include "djmax/data/steam/SteamProductDetails.h"

#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

namespace djmax::test {
namespace {

using testing_support::failureText;

// Its name and date differ from those in the answers, which shows what gets replaced; code,
// aliases and kind must come through unchanged.
const SteamProduct kKnown { 7, "old", "2020-01-01", "", "VL", { "V LIBERTY" }, "music" };

// The key is fixed at 7, so the member is found only while appId keeps its default.
SteamProduct parsedProduct(const std::string& member, std::int32_t appId = 7)
{
    return parseSteamProduct(appId, json("{\"7\":" + member + "}"), kKnown, defaultSteamImageHosts());
}

TEST(SteamProductDetailsTest, TakesNameDateAndImageAndKeepsTheRest)
{
    const SteamProduct product = parsedProduct(dlcMember(7, "DJMAX RESPECT V - V LIBERTY II PACK", "9 Mar, 2023"));
    EXPECT_EQ(product,
        (SteamProduct { 7, "DJMAX RESPECT V - V LIBERTY II PACK", "2023-03-09",
            "https://shared.akamai.steamstatic.com/header.jpg", "VL", { "V LIBERTY" }, "music" }));
}

// The form is strict: day, three-letter capitalised month, comma, four-digit year. The day is then
// checked against the calendar, so 29 February passes in 2024 but not in 2100, a century year that
// is no leap year. A day too long for an integer also gives empty text and does not throw.
TEST(SteamProductDetailsTest, ReleaseDatesThatAreNotRealDatesAreEmpty)
{
    struct Case {
        std::string text;
        std::string date;
    };
    const std::vector<Case> cases {
        { "9 Mar, 2023", "2023-03-09" },
        { "29 Feb, 2024", "2024-02-29" },
        { "Mar 9, 2023", "" },
        { "9 March, 2023", "" },
        { "9 mar, 2023", "" },
        { "31 Apr, 2024", "" },
        { "0 Jan, 2024", "" },
        { "29 Feb, 2100", "" },
        { "9 Sept, 2023", "" },
        { "12 Mar, 20200", "" },
        { "99999999999999999999 Mar, 2020", "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseReleaseDate(c.text), c.date) << c.text;
    }
}

// A date counts only when the answer says outright that the product is not coming soon. Leaving
// coming_soon out has the same effect as true, although the date text itself is readable.
TEST(SteamProductDetailsTest, AComingProductHasNoDate)
{
    const std::string soon
        = R"({"success":true,"data":{"type":"dlc","name":"N","steam_appid":7,"fullgame":{"appid":960170},"release_date":{"coming_soon":true,"date":"9 Mar, 2023"}}})";
    EXPECT_EQ(parsedProduct(soon).releaseDate, "");
    const std::string undated
        = R"({"success":true,"data":{"type":"dlc","name":"N","steam_appid":7,"fullgame":{"appid":960170},"release_date":{"date":"9 Mar, 2023"}}})";
    EXPECT_EQ(parsedProduct(undated).releaseDate, "");
}

// The host must match as a whole, so a known host name followed by another domain is refused, and
// the scheme must be lowercase https. A refused address empties the image while the rest of the
// product still parses.
TEST(SteamProductDetailsTest, ImagesComeOnlyOverHttpsFromTheImageHosts)
{
    struct Case {
        std::string address;
        bool kept;
    };
    const std::vector<Case> cases {
        { "https://cdn.fastly.steamstatic.com/steam/apps/7/header.jpg", true },
        { "http://cdn.fastly.steamstatic.com/steam/apps/7/header.jpg", false },
        { "HTTPS://cdn.fastly.steamstatic.com/h.jpg", false },
        { "https://evil.example/h.jpg", false },
        { "https://cdn.fastly.steamstatic.com.evil.example/h.jpg", false },
        { "javascript:alert(1)", false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parsedProduct(dlcMember(7, "N", "9 Mar, 2023", c.address)).image, c.kept ? c.address : "")
            << c.address;
    }
}

// What decides is the real host: text before an @ is user information, and a permitted name in the
// query does not count. An explicit port is allowed up to 65535.
TEST(SteamAddressRulesTest, AnnouncementLinksOpenOnlyOverHttpsOnTheStoreAndCommunity)
{
    struct Case {
        std::string address;
        bool opens;
    };
    const std::vector<Case> cases {
        { "https://store.steampowered.com/news/app/960170", true },
        { "https://steamcommunity.com/games/960170/announcements/detail/1", true },
        { "http://steamcommunity.com/games/960170/announcements/detail/1", false },
        { "https://steamcommunity.com.evil.example/", false },
        { "https://user@evil.example/?steamcommunity.com", false },
        { "https://store.steampowered.com:443/news", true },
        { "https://store.steampowered.com:65535/news", true },
        // A port no connection can have: libcurl refuses the address, so it is no address at all.
        { "https://store.steampowered.com:65536/news", false },
        { "https://store.steampowered.com:83491/news", false },
        { "CLEAR PASS S8 开放", false },
        { "", false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isAllowedSteamAddress(c.address, defaultSteamLinkHosts()), c.opens) << c.address;
    }
}

TEST(SteamProductDetailsTest, AnswersThatDoNotDescribeTheProductFail)
{
    struct Case {
        std::string member;
        std::string text;
    };
    // These answers are well-formed JSON of the expected types but break a rule. In the second
    // entry only the type is wrong, in the last only the id, 8 where 7 was asked for.
    const std::vector<Case> refused {
        { R"({"success":false})", "Failed requirement." },
        { R"({"success":true,"data":{"type":"game","name":"N","steam_appid":7,"fullgame":{"appid":"960170"}}})",
            "Failed requirement." },
        { R"({"success":true,"data":{"type":"dlc","name":"N","steam_appid":7}})", "Failed requirement." },
        { R"({"success":true,"data":{"type":"dlc","name":"N","steam_appid":7,"fullgame":{"appid":"1"}}})",
            "Failed requirement." },
        { R"({"success":true,"data":{"type":"dlc","name":"N","fullgame":{"appid":"960170"}}})", "Failed requirement." },
        { R"({"success":true,"data":{"type":"dlc","name":"N","steam_appid":8,"fullgame":{"appid":"960170"}}})",
            "Failed requirement." },
    };
    for (const Case& c : refused) {
        EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)parsedProduct(c.member); }), c.text) << c.member;
    }
    // An answer without the requested id is InvalidState, distinct from a refused member.
    EXPECT_EQ(
        failureText<core::InvalidState>([] { (void)parseSteamProduct(8, json("{}"), kKnown, {}); }), "missing product");
    // Here the shape itself is wrong: a required name or data object is absent, or a value has the
    // wrong JSON type. An absent fullgame is a refusal above, but a fullgame that is an array is a
    // JsonError.
    const std::vector<std::string> malformed {
        R"({"success":true,"data":{"type":"dlc","steam_appid":7,"fullgame":{"appid":"960170"}}})",
        R"({"success":true})",
        R"({"success":[true]})",
        R"({"success":true,"data":{"type":"dlc","name":"N","steam_appid":7,"fullgame":[]}})",
        "[]",
    };
    for (const std::string& member : malformed) {
        EXPECT_THROW((void)parsedProduct(member), core::json::JsonError) << member;
    }
}

} // namespace
} // namespace djmax::test
