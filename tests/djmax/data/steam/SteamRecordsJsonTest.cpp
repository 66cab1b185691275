/*
 * Checks the JSON form of quotes, the product index and the whole store cache. Values equal to
 * their defaults are left out when writing and filled in again when reading, so most tests go in
 * both directions. Reading is strict about required members and types, and one bad record fails
 * the whole cache.
 */
#include "SteamFixtures.h"

#include "djmax/data/steam/SteamRecordsJson.h"

#include "core/json/Codec.h"
#include "core/json/JsonError.h"

#include <gtest/gtest.h>

namespace djmax::test {
namespace {

// Leaves out source and observedAt on purpose; the first becomes "steam" and the second takes the
// value of checkedAt, 1000.
const std::string kQuote
    = R"({"currency":"CNY","initial":2990,"final":1990,"discount":33,"originalText":"¥ 29.90","priceText":"¥ 19.90","checkedAt":1000})";

SteamQuote quoteFrom(const std::string& text)
{
    return core::json::decode(text, decodeSteamQuote);
}

TEST(SteamRecordsJsonTest, AQuoteTakesItsDefaultsAndWritesThemBackOut)
{
    const SteamQuote quote = quoteFrom(kQuote);
    EXPECT_EQ(quote.source, "steam");
    EXPECT_EQ(quote.observedAt, 1000);
    EXPECT_EQ(core::json::encode(quote, encodeSteamQuote), kQuote);

    // Once the two members differ from their defaults they have to be written, or reading back
    // would turn them into "steam" and 1000.
    SteamQuote heybox = quote;
    heybox.source = "heybox";
    heybox.observedAt = 900;
    const std::string written = core::json::encode(heybox, encodeSteamQuote);
    EXPECT_NE(written.find(R"("source":"heybox","observedAt":900)"), std::string::npos) << written;
    EXPECT_EQ(quoteFrom(written), heybox);
}

TEST(SteamRecordsJsonTest, ABrokenQuoteSpoilsTheWholeCache)
{
    // In order: no priceText, a null amount, an app id key with a leading zero, and a time given
    // as text. Unlike store answers, the cache does not accept numbers in quotes.
    const std::vector<std::string> broken {
        R"({"quotes":{"cn":{"1":{"currency":"CNY","initial":1,"final":1,"discount":0,"originalText":"","checkedAt":1}}}})",
        R"({"quotes":{"cn":{"1":{"currency":"CNY","initial":null,"final":1,"discount":0,"originalText":"","priceText":"x","checkedAt":1}}}})",
        R"({"quotes":{"cn":{"01":{"currency":"CNY","initial":1,"final":1,"discount":0,"originalText":"","priceText":"x","checkedAt":1}}}})",
        R"({"metadataAt":"5"})",
    };
    for (const std::string& text : broken) {
        EXPECT_THROW((void)parseSteamCache(text), core::json::JsonError) << text;
    }
}

TEST(SteamRecordsJsonTest, ACacheOfDefaultsIsAnEmptyObjectBothWays)
{
    EXPECT_EQ(steamCacheJson(SteamCache {}), "{}");
    EXPECT_EQ(parseSteamCache("{}"), SteamCache {});
    EXPECT_EQ(parseSteamCache(R"({"schema":2})").schema, 2);
}

TEST(SteamRecordsJsonTest, QuotesAreKeyedByTheAppIdTextAndReadBack)
{
    SteamCache cache;
    cache.quotes["jp"][1234] = quoteFrom(kQuote);
    cache.completed["jp"] = 77;
    cache.passState = "gap";
    cache.metadataAt = 5;
    const std::string written = steamCacheJson(cache);
    EXPECT_NE(written.find(R"("quotes":{"jp":{"1234":{)"), std::string::npos) << written;
    // schema still has its default here, so it must not appear in the text.
    EXPECT_EQ(written.find("schema"), std::string::npos);
    EXPECT_EQ(parseSteamCache(written), cache);
}

TEST(SteamRecordsJsonTest, AProductAndAnIndexLeaveTheirDefaultsOut)
{
    // The unknown member is ignored on reading and is gone when the index is written again. The
    // pass keeps its kind in the output because "pass" is not the default, whereas the product's
    // "music" is dropped.
    const SteamIndex index = core::json::decode(
        R"({"checkedAt":7,"products":[{"appId":1,"name":"A","unknown":[1]}],"pass":{"appId":2,"name":"P","kind":"pass"}})",
        decodeSteamIndex);
    ASSERT_EQ(index.products.size(), 1U);
    EXPECT_EQ(index.products[0].kind, "music");
    EXPECT_TRUE(index.products[0].aliases.empty());
    EXPECT_EQ(index.season, 0);
    EXPECT_EQ(core::json::encode(index, encodeSteamIndex),
        R"({"checkedAt":7,"products":[{"appId":1,"name":"A"}],"pass":{"appId":2,"name":"P","kind":"pass"}})");
}

} // namespace
} // namespace djmax::test
