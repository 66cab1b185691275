/*
 * Checks how store price answers become quotes. A member whose parts contradict each other gives
 * no quote and no exception, so one bad product cannot spoil the others in the same answer.
 * quoteOf() covers the single-product case with id 7 and a clock of 500.
 */
#include "SteamFixtures.h"

#include "djmax/data/steam/SteamQuotes.h"

#include <gtest/gtest.h>

namespace djmax::test {
namespace {

// Returns a copy because find() points into a map that ends with this function.
std::optional<SteamQuote> quoteOf(const std::string& member, const std::string& region = "cn")
{
    const std::int32_t ids[] { 7 };
    const SteamQuoteMap quotes = parseSteamQuotes(json("{\"7\":" + member + "}"), ids, region, 500);
    const SteamQuote* quote = quotes.find(7);
    return quote ? std::optional(*quote) : std::nullopt;
}

TEST(SteamQuotesTest, AConsistentPriceIsAQuoteCheckedAndObservedNow)
{
    const auto quote = quoteOf(priceMember("CNY", 2990, 1990, 33, "¥ 19.90", "¥ 29.90"));
    ASSERT_TRUE(quote.has_value());
    // priceMember() takes the final text before the original one, while SteamQuote lists the
    // original first. Both times equal the clock passed in, since a store price is observed when
    // it is checked.
    EXPECT_EQ(*quote, (SteamQuote { "CNY", 2990, 1990, 33, "¥ 29.90", "¥ 19.90", 500, "steam", 500 }));
}

TEST(SteamQuotesTest, InconsistentOrMissingPricesGiveNoQuote)
{
    struct Case {
        const char* why;
        std::string member;
        std::string region = "cn";
    };
    // Each entry breaks one rule. A discount needs both a real cut and the old price text: 35
    // percent with 100 on both sides is refused, and so is 200 to 100 with a blank old text. The
    // region has to be known and its currency has to match.
    const std::vector<Case> cases {
        { "not successful",
            R"({"success":false,"data":{"price_overview":{"currency":"CNY","initial":1,"final":1,"discount_percent":0,"final_formatted":"x"}}})" },
        { "no price block", R"({"success":true,"data":{}})" },
        { "data is an array", R"({"success":true,"data":[]})" },
        { "another currency", priceMember("USD", 100, 100, 0) },
        { "unknown region", priceMember("CNY", 100, 100, 0), "de" },
        { "discount without a cut", priceMember("CNY", 100, 100, 35, "x", "y") },
        { "discount without the old text", priceMember("CNY", 200, 100, 50, "x", " ") },
        { "final above initial", priceMember("CNY", 100, 200, 0) },
        { "negative amount", priceMember("CNY", -1, -1, 0) },
        { "discount over 100", priceMember("CNY", 200, 100, 101, "x", "y") },
        { "negative discount", priceMember("CNY", 200, 100, -5, "x", "y") },
        { "blank price text", priceMember("CNY", 100, 100, 0, "  ") },
        { "fractional amount",
            R"({"success":true,"data":{"price_overview":{"currency":"CNY","initial":19.8,"final":1,"discount_percent":0,"final_formatted":"x"}}})" },
        { "a member that is no object", "[1]" },
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(quoteOf(c.member, c.region).has_value()) << c.why;
    }
}

// Numbers and the success flag may arrive as text, in any letter case for TRUE. A price of zero is
// a valid quote for a free product, not a missing price.
TEST(SteamQuotesTest, LooselyTypedFieldsReadByTheirContent)
{
    const auto quote = quoteOf(
        R"({"success":"TRUE","data":{"price_overview":{"currency":"CNY","initial":"1980","final":"1980","discount_percent":"0","final_formatted":"¥ 19.80"}}})");
    ASSERT_TRUE(quote.has_value());
    EXPECT_EQ(quote->initial, 1980);
    EXPECT_EQ(quote->originalText, "");
    const auto free = quoteOf(priceMember("CNY", 0, 0, 0, "免费"));
    ASSERT_TRUE(free.has_value());
    EXPECT_EQ(free->final, 0);
}

TEST(SteamQuotesTest, EachIdStandsAloneAndKeepsTheRequestedOrder)
{
    const std::int32_t ids[] { 3, 1, 2 };
    const SteamQuoteMap quotes = parseSteamQuotes(
        json("{\"1\":" + priceMember("CNY", 100, 100, 0) + ",\"2\":[],\"3\":" + priceMember("CNY", 300, 300, 0) + "}"),
        ids, "cn", 1);
    std::vector<std::int32_t> order;
    for (const auto& [id, quote] : quotes) {
        order.push_back(id);
    }
    // The answer lists 1 before 3, but the map follows the requested order. Id 2, whose member is
    // an array, is simply left out.
    EXPECT_EQ(order, (std::vector<std::int32_t> { 3, 1 }));
}

} // namespace
} // namespace djmax::test
