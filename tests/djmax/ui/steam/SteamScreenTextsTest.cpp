/*
 * Checks the plain functions that turn Steam data into text: pack titles, store addresses, the
 * season countdown and label, and the price tag. They take the time as an argument, so the tests
 * move around kNow, which is 03:00 UTC and noon in Seoul on 2025-10-01, instead of waiting or
 * changing a clock. Most cases sit in tables on both sides of a limit, such as 7 and 8 days or 59
 * minutes and one hour. Season days are counted in Seoul, while the tag's times are expected in
 * UTC.
 */
#include "ZoneGuard.h"

#include "djmax/data/steam/SteamPriceText.h"
#include "djmax/ui/steam/PassCountdown.h"
#include "djmax/ui/steam/SteamPriceTagText.h"
#include "djmax/ui/steam/SteamScreenTexts.h"

#include <gtest/gtest.h>

namespace djmax::ui::testing {
namespace {

// The prefix must match to the letter, including case and the space after the dash, and stand at
// the very start. A name that is nothing but the prefix becomes an empty title.
TEST(SteamScreenTexts, PackTitlesLoseOnlyTheExactLeadingGameName)
{
    const struct {
        const char* name;
        const char* title;
    } cases[] {
        { "DJMAX RESPECT V - V EXTENSION", "V EXTENSION" },
        { "DJMAX RESPECT V -V EXTENSION", "DJMAX RESPECT V -V EXTENSION" },
        { "djmax respect v - V EXTENSION", "djmax respect v - V EXTENSION" },
        { "Pack DJMAX RESPECT V - X", "Pack DJMAX RESPECT V - X" },
        { "DJMAX RESPECT V - ", "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(steamPackTitle(c.name), c.title) << c.name;
    }
}

// A trailing slash on the base is not doubled, and the id is written as it is, so 0 and negative
// ids still give an address.
TEST(SteamScreenTexts, StorePagesKeepTheIdsSign)
{
    EXPECT_EQ(
        steamStorePageAddress("https://store.steampowered.com", 960170), "https://store.steampowered.com/app/960170/");
    EXPECT_EQ(steamStorePageAddress("https://store.steampowered.com/", 0), "https://store.steampowered.com/app/0/");
    EXPECT_EQ(steamStorePageAddress("https://s.example", -7), "https://s.example/app/-7/");
}

// The scheme must be https and the whole host must equal a listed one; the fourth case merely
// begins with a listed host and is refused. Plain text and blanks, which data may hold in place of
// an address, give no value.
TEST(SteamScreenTexts, AddressesFromDataPassOnlyAsHttpsOnTheirHosts)
{
    const std::vector<std::string> hosts { "cdn.steam.example", "store.steam.example" };
    const struct {
        const char* address;
        bool allowed;
    } cases[] {
        { "https://cdn.steam.example/a.jpg", true },
        { "http://cdn.steam.example/a.jpg", false },
        { "https://evil.example/a.jpg", false },
        { "https://cdn.steam.example.evil.example/a.jpg", false },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "CLEAR PASS S1 开放", false },
        { "   ", false },
        { "", false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(allowedSteamAddress(c.address, hosts).has_value(), c.allowed) << c.address;
    }
}

TEST(PassCountdown, TextsAndUrgencyByDaysLeft)
{
    // The flag marks urgency and holds from 0 to 7 days; 8 is the first calm value. Day 0 has its
    // own text, and below it there is no countdown at all.
    const struct {
        std::int32_t days;
        std::optional<PassCountdownText> text;
    } cases[] {
        { -1, std::nullopt },
        { -400, std::nullopt },
        { 0, PassCountdownText { "今日结束", true } },
        { 1, PassCountdownText { "剩余 1 天结束", true } },
        { 7, PassCountdownText { "剩余 7 天结束", true } },
        { 8, PassCountdownText { "剩余 8 天结束", false } },
        { 90, PassCountdownText { "剩余 90 天结束", false } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(passCountdownText(c.days), c.text) << c.days;
    }
}

TEST(PassCountdown, TheLastDayIsTodayAndTheNextSeoulDayHasNone)
{
    // The season ends on 2025-10-01; kNow is noon of that day in Seoul.
    const SteamPass pass { .season = 12, .startDate = "2025-07-01", .endDate = "2025-10-01" };
    // The end date is inclusive: the season still runs at noon of that day, with 0 days left.
    EXPECT_EQ(passCountdown(pass, kNow)->text, "今日结束");
    EXPECT_EQ(passStateLabel(pass, 12, "available", kNow), "当期");
    // 15:00Z is midnight in Seoul: the next day.
    const std::int64_t nextDay = kNow + 12 * kHour;
    // Twelve hours later it is still 2025-10-01 in UTC but already 2025-10-02 in Seoul, so the
    // countdown goes away and the label changes at the same moment.
    EXPECT_FALSE(passCountdown(pass, nextDay).has_value());
    EXPECT_EQ(passStateLabel(pass, 12, "available", nextDay), "已结束");
    // Eight days before kNow is 2025-09-23, which leaves 8 days to 2025-10-01.
    EXPECT_EQ(passCountdown(pass, kNow - 8 * kDay)->text, "剩余 8 天结束");
}

TEST(PassCountdown, StateLabels)
{
    const SteamPass running { .season = 12, .startDate = "2025-07-01", .endDate = "2025-12-31" };
    const SteamPass over { .season = 11, .startDate = "2025-01-01", .endDate = "2025-03-31" };
    // The order of the rules shows in the rows: a season that is over is labelled so even when it
    // is the current one; next, a season that is not the current one is a past one; the state word
    // decides only for the current season, where "available" differs from the others.
    const struct {
        const SteamPass* pass;
        std::optional<std::int32_t> current;
        const char* passState;
        const char* label;
    } cases[] {
        { &running, 12, "available", "当期" },
        { &running, 12, "recent", "最近赛季" },
        { &running, 12, "gap", "最近赛季" },
        { &running, 11, "available", "往期" },
        { &running, std::nullopt, "available", "往期" },
        { &over, 11, "available", "已结束" },
        { &over, std::nullopt, "recent", "已结束" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(passStateLabel(*c.pass, c.current, c.passState, kNow), c.label) << c.pass->season << c.passState;
    }
}

// An end date that cannot be read must not count as passed, or a season with bad data would be
// shown as over. It simply has no countdown, and the label falls through to the rule for seasons
// that are not current.
TEST(PassCountdown, MalformedDatesNeitherEndNorCountDown)
{
    const SteamPass broken { .season = 3, .startDate = "soon", .endDate = "" };
    EXPECT_FALSE(passEnded(broken, kNow));
    EXPECT_FALSE(passCountdown(broken, kNow).has_value());
    EXPECT_EQ(passStateLabel(broken, std::nullopt, "recent", kNow), "往期");
}

// The source is left at its default, which the tag treats as the store. The discount is
// independent of the amounts, which stay at 3000 and 1950 even when it is 0.
SteamQuote storeQuote(std::int64_t checkedAt, std::int32_t discount = 0)
{
    SteamQuote quote;
    quote.currency = "CNY";
    quote.initial = 3000;
    quote.final = 1950;
    quote.discount = discount;
    quote.originalText = "¥ 30.00";
    quote.priceText = "¥ 19.50";
    quote.checkedAt = checkedAt;
    return quote;
}

TEST(SteamPriceTagText, WithoutAQuoteOnlyThePlaceholder)
{
    EXPECT_EQ(steamPriceTagText(std::nullopt, true, kNow).placeholder, "获取价格中");
    EXPECT_EQ(steamPriceTagText(std::nullopt, false, kNow).placeholder, "价格暂不可用");
    // A quote that is present wins over the loading flag, so a refresh does not replace a known
    // price with the placeholder.
    const SteamPriceTagText tag = steamPriceTagText(storeQuote(kNow), true, kNow);
    EXPECT_TRUE(tag.priced);
    EXPECT_TRUE(tag.placeholder.empty());
}

TEST(SteamPriceTagText, SourceLineByAgeAndSource)
{
    // The expected lines hold clock times, which depend on the zone: kNow reads 03:00 in UTC.
    const ZoneGuard zone("UTC");
    // The variants are copies of this quote that differ in one field, so a changed line can be put
    // down to that field. Five hours before 03:00 is 22:00 of the day before.
    SteamQuote heybox = storeQuote(kNow);
    heybox.source = "heybox";
    heybox.observedAt = kNow - 5 * kHour;
    SteamQuote heyboxNever = heybox;
    heyboxNever.observedAt = 0;
    SteamQuote heyboxOldCheck = heybox;
    heyboxOldCheck.checkedAt = 1;
    // A store price gets no line while its check is less than an hour old; from one hour on it is
    // marked as cached. A check in the future is not taken as fresh, and 0 or less means never. A
    // reference price carries its line at any age and goes by observedAt, so an old checkedAt
    // changes nothing.
    const struct {
        const char* name;
        SteamQuote quote;
        const char* line;
    } cases[] {
        { "store, 59 minutes", storeQuote(kNow - 59 * kMinute), "" },
        { "store, just now", storeQuote(kNow), "" },
        { "store, one hour", storeQuote(kNow - kHour), "缓存 · 10-01 02:00" },
        { "store, a day", storeQuote(kNow - kDay), "缓存 · 09-30 03:00" },
        { "store, in the future", storeQuote(kNow + kMinute), "缓存 · 10-01 03:01" },
        { "store, never", storeQuote(0), "缓存 · 尚未获取" },
        { "store, before 1970", storeQuote(-5), "缓存 · 尚未获取" },
        { "reference", heybox, "参考 · 09-30 22:00" },
        { "reference, never observed", heyboxNever, "参考 · 尚未获取" },
        { "reference, checked long ago", heyboxOldCheck, "参考 · 09-30 22:00" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(steamPriceTagText(c.quote, false, kNow).source, c.line) << c.name;
    }
}

TEST(SteamPriceTagText, DiscountBlockAndDescription)
{
    // Without a discount the original price is left out of both the tag and the description,
    // although the quote has one.
    const SteamPriceTagText plain = steamPriceTagText(storeQuote(kNow, 0), false, kNow);
    EXPECT_EQ(plain.discount, "");
    EXPECT_EQ(plain.original, "");
    EXPECT_EQ(plain.price, "¥19.50");
    EXPECT_EQ(plain.description, "CNY 现价 ¥19.50");

    const SteamPriceTagText sale = steamPriceTagText(storeQuote(kNow, 35), false, kNow);
    EXPECT_EQ(sale.discount, "-35%");
    EXPECT_EQ(sale.original, "¥30.00");
    EXPECT_EQ(sale.description, "CNY 优惠 35%，原价 ¥30.00，现价 ¥19.50");

    // One percent is the smallest discount shown; a negative one counts as none.
    EXPECT_EQ(steamPriceTagText(storeQuote(kNow, 1), false, kNow).discount, "-1%");
    EXPECT_EQ(steamPriceTagText(storeQuote(kNow, -3), false, kNow).discount, "");
}

// The store writes "NT$ 259" where ICU's zh_TW writes "$259.00", which reads as US dollars: every
// screen writes a region's amounts the one way, the tag from the store's amounts too.
TEST(SteamPriceTagText, ARegionsPricesReadAlikeOnTheTagAndInTheHistory)
{
    // Amounts are in hundredths even for currencies written without decimals: 2475000 is ₩24,750
    // and 172000 is ¥1,720. The store's space after the sign is dropped.
    const struct {
        const char* currency;
        std::int64_t initial;
        std::int64_t final;
        const char* storeOriginal;
        const char* storePrice;
        const char* original;
        const char* price;
    } cases[] {
        { "TWD", 36000, 25900, "NT$ 360", "NT$ 259", "NT$360", "NT$259" },
        { "CNY", 4176, 2088, "¥ 41.76", "¥ 20.88", "¥41.76", "¥20.88" },
        { "KRW", 2475000, 1650000, "₩ 24,750", "₩ 16,500", "₩24,750", "₩16,500" },
        { "JPY", 172000, 120400, "¥ 1,720", "¥ 1,204", "¥1,720", "¥1,204" },
        { "HKD", 9200, 6440, "HK$ 92.00", "HK$ 64.40", "HK$92.00", "HK$64.40" },
        { "USD", 1199, 839, "$11.99", "$8.39", "$11.99", "$8.39" },
    };
    for (const auto& c : cases) {
        SteamQuote quote;
        quote.currency = c.currency;
        quote.initial = c.initial;
        quote.final = c.final;
        // Any positive discount would do: it is there so that the tag fills in the original price,
        // and it does not match the amounts in every row.
        quote.discount = 30;
        quote.originalText = c.storeOriginal;
        quote.priceText = c.storePrice;
        quote.checkedAt = kNow;
        const SteamPriceTagText tag = steamPriceTagText(quote, false, kNow);
        EXPECT_EQ(tag.price, c.price) << c.currency;
        EXPECT_EQ(tag.original, c.original) << c.currency;
        // The tag starts from the store's text and this call from the amount, so equality here
        // keeps the two routes to one spelling.
        EXPECT_EQ(formatSteamPrice(c.final, c.currency), tag.price) << c.currency;
    }
}

} // namespace
} // namespace djmax::ui::testing
