/*
 * Checks the two text functions of the Steam data: one turns a caught exception into the message
 * shown to the user, the other turns an amount in hundredths into a price with its currency sign.
 * Both are tested from tables of input and exact output, without a store or network.
 */
#include "djmax/data/steam/SteamFailureText.h"
#include "djmax/data/steam/SteamHttpException.h"
#include "djmax/data/steam/SteamPriceText.h"

#include "core/Failure.h"
#include "core/HttpTimeout.h"
#include "core/HttpTransportFailure.h"
#include "core/json/JsonError.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

namespace djmax::test {
namespace {

// The type of the exception picks the text. Status 429 has its own message and other statuses are
// written into theirs; the second number of the exception never appears. Timeouts are kept apart
// from other connection failures, and a null pointer, unreadable JSON or a refused argument gets
// the general message.
TEST(SteamFailureTextTest, NamesEachKindOfFailure)
{
    struct Case {
        std::exception_ptr failure;
        std::string text;
    };
    const std::vector<Case> cases {
        { std::make_exception_ptr(SteamHttpException(429, 120)), "Steam 请求频繁，请稍后重试" },
        { std::make_exception_ptr(SteamHttpException(403, 60)), "Steam 暂不可用（403）" },
        { std::make_exception_ptr(SteamHttpException(500, 60)), "Steam 暂不可用（500）" },
        { nullptr, "Steam 资料暂不可用，请稍后重试" },
        { std::make_exception_ptr(core::HttpTimeout(core::HttpTimeoutKind::Request)), "Steam 请求超时，请稍后重试" },
        { std::make_exception_ptr(core::HttpTransportFailure(CURLE_COULDNT_RESOLVE_HOST, "x")),
            "暂时无法连接 Steam，请检查网络" },
        { std::make_exception_ptr(core::HttpTransportFailure(CURLE_PEER_FAILED_VERIFICATION, "x")),
            "暂时无法连接 Steam，请检查网络" },
        { std::make_exception_ptr(core::IoError("disk", false)), "暂时无法连接 Steam，请检查网络" },
        { std::make_exception_ptr(core::json::JsonError("bad")), "Steam 资料暂不可用，请稍后重试" },
        { std::make_exception_ptr(core::InvalidArgument("响应过大")), "Steam 资料暂不可用，请稍后重试" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(steamFailureText(c.failure), c.text) << c.text;
    }
}

TEST(SteamPriceTextTest, FormatsTheExactAmountInTheCurrencysHomeLocale)
{
    struct Case {
        std::int64_t amount;
        std::string currency;
        std::string text;
    };
    // The store's currencies in the store's signs and decimals, the sign right before the digits;
    // any other in ICU's en_US text; written out so that a change of locale or of the decimal value shows.
    const std::vector<Case> cases {
        { 198000, "JPY", "¥1,980" },
        { 1990, "CNY", "¥19.90" },
        { 1990, "HKD", "HK$19.90" },
        { 25900, "TWD", "NT$259" },
        { 48384, "TWD", "NT$484" },
        { 1990, "USD", "$19.90" },
        { 1990, "EUR", "€19.90" },
        { 199000, "KRW", "₩1,990" },
        { 0, "USD", "$0.00" },
        { -5, "USD", "-$0.05" },
        { -198000, "JPY", "-¥1,980" },
        { -20, "TWD", "NT$0" },
        { 900719925474099317, "USD", "$9,007,199,254,740,993.17" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatSteamPrice(c.amount, c.currency), c.text) << c.currency << " " << c.amount;
    }
}

TEST(SteamPriceTextTest, FallsBackToTheCodeAndTwoDecimals)
{
    EXPECT_EQ(formatSteamPrice(1990, "??"), "?? 19.90");
    // Dividing -5 by 100 gives a whole part of 0, which has no sign, so the minus has to be
    // written separately.
    EXPECT_EQ(hundredthsText(-5), "-0.05");
    // The smallest 64-bit value has no positive counterpart, so the digits can't be had by
    // negating it in the same type.
    EXPECT_EQ(hundredthsText(std::numeric_limits<std::int64_t>::min()), "-92233720368547758.08");
}

} // namespace
} // namespace djmax::test
