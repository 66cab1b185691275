/*
 * Checks how a price-history reply becomes a SteamPriceHistory, how its newest point can serve as
 * a quote, and how the history survives its cache text. Reply tests go through parsed(), which
 * fixes the app id at 7 and the clock at kHistoryNow. Replies date prices in seconds but points
 * hold milliseconds, hence the factors of 1000. Amounts are whole hundredths, so 19.90 is 1990.
 */
#include "SteamFixtures.h"

#include "djmax/data/steam/SteamPriceHistory.h"

#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

namespace djmax::test {
namespace {

using testing_support::failureText;

// 2025-06-01T00:00:00Z.
constexpr std::int64_t kHistoryNow = 1'748'736'000'000;
constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kHistoryNowSeconds = kHistoryNow / 1000;

SteamPriceHistory parsed(const std::string& reply, std::string_view region = "cn")
{
    return parseSteamHistory(json(reply), 7, region, kHistoryNow);
}

// An amount must be an exact number of hundredths: 100e-3 is 0.1 and gives 10, and the third
// decimal of 0.010 is harmless because it is zero, while 29.999 would need rounding. The upper
// bound of 10000000000 is inclusive; one hundredth more is refused. Unusable input yields nullopt
// and does not throw.
TEST(HistoryAmountTest, ReadsExactHundredthsAndRefusesTheRest)
{
    struct Case {
        std::string element;
        std::optional<std::int64_t> amount;
    };
    const std::vector<Case> cases {
        { "\"29\"", 2900 },
        { "\"29.9\"", 2990 },
        { "29.9", 2990 },
        { "\"1.5e1\"", 1500 },
        { "\"1e3\"", 100000 },
        { "\"0.010\"", 1 },
        { "\".5\"", 50 },
        { "\"-0.00\"", 0 },
        { "\"+5\"", 500 },
        { "\"100e-3\"", 10 },
        { "\"10000000000\"", 1'000'000'000'000 },
        { "\"10000000000.01\"", std::nullopt },
        { "\"29.999\"", std::nullopt },
        { "\"-1\"", std::nullopt },
        { "\"5e\"", std::nullopt },
        { "\"1e100\"", std::nullopt },
        { "\"1e-100\"", std::nullopt },
        { "\"1e99999999999\"", std::nullopt },
        { "\"abc\"", std::nullopt },
        { "\".\"", std::nullopt },
        { "\"\"", std::nullopt },
        { "\" 29\"", std::nullopt },
        { "null", std::nullopt },
        { "[29]", std::nullopt },
        { "true", std::nullopt },
    };
    for (const Case& c : cases) {
        const core::json::Value element = json(c.element);
        EXPECT_EQ(parseHistoryAmount(&element), c.amount) << c.element;
    }
    EXPECT_EQ(parseHistoryAmount(nullptr), std::nullopt);
}

// The points arrive newest, oldest, newest again; they must come out in time order with the
// identical repeat folded into one.
TEST(SteamPriceHistoryTest, AReplyBecomesASortedHistoryWithoutRepeats)
{
    const SteamPriceHistory history = parsed(historyReply(
        {
            historyPrice(kHistoryNowSeconds - kDay, "19.90", 33),
            historyPrice(kHistoryNowSeconds - 3 * kDay, "29.90"),
            historyPrice(kHistoryNowSeconds - kDay, "19.90", 33),
        },
        R"({"currency":"CNY","price":"9.90"})"));
    EXPECT_EQ(history.appId, 7);
    EXPECT_EQ(history.currency, "CNY");
    EXPECT_EQ(history.checkedAt, kHistoryNow);
    EXPECT_EQ(history.points,
        (std::vector<SteamPricePoint> {
            { kHistoryNow - 3 * kDay * 1000, 2990, 0 }, { kHistoryNow - kDay * 1000, 1990, 33 } }));
    EXPECT_EQ(history.sourceLow, 990);
}

// A low that cannot be right is dropped without failing the reply: 29.90 is above the cheapest
// point, 19.90, and a low in another or no stated currency cannot be compared. An equal low is
// kept. Only a currency of the wrong JSON type throws.
TEST(SteamPriceHistoryTest, TheSourceLowIsKeptOnlyWhenItFits)
{
    const std::string price = historyPrice(kHistoryNowSeconds - kDay, "19.90");
    EXPECT_EQ(parsed(historyReply({ price }, R"({"currency":"CNY","price":"29.90"})")).sourceLow, std::nullopt);
    EXPECT_EQ(parsed(historyReply({ price }, R"({"currency":"USD","price":"1"})")).sourceLow, std::nullopt);
    EXPECT_EQ(parsed(historyReply({ price }, R"({"price":"1"})")).sourceLow, std::nullopt);
    EXPECT_EQ(parsed(historyReply({ price }, R"([1])")).sourceLow, std::nullopt);
    EXPECT_EQ(parsed(historyReply({ price }, R"({"currency":"CNY","price":"19.90"})")).sourceLow, 1990);
    EXPECT_THROW((void)parsed(historyReply({ price }, R"({"currency":["CNY"],"price":"1"})")), core::json::JsonError);
}

TEST(SteamPriceHistoryTest, OneBadPriceRejectsTheWholeReply)
{
    const std::string good = historyPrice(kHistoryNowSeconds - kDay, "19.90");
    // The good price beside a bad one shows that bad entries are not merely skipped. The 29.90
    // entry contradicts the good 19.90 at the same moment, so only exact repeats may merge. The
    // date 9223372036854775807 fits in 64 bits as seconds but not as milliseconds.
    const std::vector<std::string> rejected {
        historyReply({ good, historyPrice(kHistoryNowSeconds + 1, "19.90") }),
        historyReply({ good, historyPrice(kHistoryNowSeconds - kDay, "19.90", 0, "USD") }),
        historyReply({ good, historyPrice(1'230'767'999, "19.90") }),
        historyReply({ good, historyPrice(kHistoryNowSeconds - 2 * kDay, "19.999") }),
        historyReply({ good, historyPrice(kHistoryNowSeconds - 2 * kDay, "1", 101) }),
        historyReply({ good, historyPrice(kHistoryNowSeconds - kDay, "29.90") }),
        historyReply({ good, "[]" }),
        historyReply({ good, R"({"date":"9223372036854775807","price":"1","discount":0,"currency":"CNY"})" }),
        historyReply({}),
        R"({"status":"fail","result":{"prices":[]}})",
        R"({"result":{"prices":[]}})",
    };
    for (const std::string& reply : rejected) {
        EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)parsed(reply); }), "Failed requirement.") << reply;
    }
    // An absent price list is InvalidState, unlike the broken rules above, and a wrong type or an
    // absent result is JsonError.
    EXPECT_EQ(
        failureText<core::InvalidState>([] { (void)parsed(R"({"status":"ok","result":{}})"); }), "missing prices");
    EXPECT_THROW((void)parsed(R"({"status":{},"result":{}})"), core::json::JsonError);
    EXPECT_THROW((void)parsed(R"({"status":"ok"})"), core::json::JsonError);
}

TEST(SteamPriceHistoryTest, DatesAndDiscountsMayBeTexts)
{
    const SteamPriceHistory history = parsed(historyReply({ R"({"date":")" + std::to_string(kHistoryNowSeconds - kDay)
        + R"(","price":19.9,"discount":"10","currency":"CNY"})" }));
    EXPECT_EQ(history.points.at(0), (SteamPricePoint { kHistoryNow - kDay * 1000, 1990, 10 }));
}

// The age limit is inclusive: the point at 2000 counts up to 2000 + RECENT_QUOTE_MS and not one
// millisecond longer. At 1999 the newest point lies ahead, and the older one at 1000 is not used
// instead.
TEST(SteamPriceHistoryTest, TheNewestPointIsARecentQuoteForThirtySixHours)
{
    SteamPriceHistory history;
    history.currency = "JPY";
    history.points = { { 1000, 500, 0 }, { 2000, 198000, 40 } };
    const auto quote = recentQuote(history, 2000 + RECENT_QUOTE_MS);
    ASSERT_TRUE(quote.has_value());
    // The point's 40 percent discount is not carried over, so initial equals final and the
    // original text is empty. checkedAt is the moment asked about; observedAt stays the point's
    // own time.
    EXPECT_EQ(*quote, (SteamQuote { "JPY", 198000, 198000, 0, "", "¥1,980", 2000 + RECENT_QUOTE_MS, "heybox", 2000 }));
    EXPECT_FALSE(recentQuote(history, 2001 + RECENT_QUOTE_MS).has_value());
    EXPECT_FALSE(recentQuote(history, 1999).has_value());
    EXPECT_FALSE(recentQuote(SteamPriceHistory {}, 0).has_value());
}

TEST(SteamPriceHistoryTest, TheCacheFormKeepsItsKeysInOrder)
{
    SteamPriceHistory history { 7, "cn", "CNY", { { 1, 2, 3 } }, 4, std::nullopt };
    // An absent sourceLow is left out of the text, not written as null.
    EXPECT_EQ(steamPriceHistoryJson(history),
        R"({"appId":7,"region":"cn","currency":"CNY","points":[{"at":1,"amount":2,"discount":3}],"checkedAt":4})");
    history.sourceLow = 1;
    EXPECT_EQ(parseSteamPriceHistory(steamPriceHistoryJson(history)), history);
}

} // namespace
} // namespace djmax::test
