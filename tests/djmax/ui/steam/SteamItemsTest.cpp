/*
 * Checks how a SteamState, a region, a query and a fixed time become the rows of the home, deals
 * and season pages, along with the arithmetic of the packs pager. The builders at the top make
 * products, a context and an indexed state; the tests change a few fields, call an item function
 * and compare row keys, then read single payload values. Payloads are picked by row position, so
 * the order of rows matters as much as their content. Season dates are placed around kNow, which
 * falls on 2025-10-01, so moving that constant changes which seasons are over and the days left.
 */
#include "ZoneGuard.h"

#include "djmax/ui/steam/LatestPacksPager.h"
#include "djmax/ui/steam/SteamDealsItems.h"
#include "djmax/ui/steam/SteamHomeItems.h"
#include "djmax/ui/steam/SteamPassItems.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace djmax::ui::testing {
namespace {

// Images and links have separate host lists: an address in a product or pass reaches a payload
// when it is https and its host is listed for that use.
const std::vector<std::string> kImageHosts { "img.steam.example" };
const std::vector<std::string> kLinkHosts { "store.steam.example" };

SteamScreenContext context()
{
    return { kNow, kImageHosts, kLinkHosts };
}

// The name carries the game's full prefix, which the deals rows strip, and the image sits on the
// permitted image host. An empty date makes an undated product, which the pager leaves out but the
// deals list keeps.
SteamProduct product(std::int32_t id, std::string date, std::string kind = "music")
{
    SteamProduct p;
    p.appId = id;
    p.name = "DJMAX RESPECT V - Pack " + std::to_string(id);
    p.releaseDate = std::move(date);
    p.kind = std::move(kind);
    p.image = "https://img.steam.example/" + std::to_string(id) + ".jpg";
    return p;
}

std::vector<std::string> itemKeys(const QList<design::KeyedItem>& items)
{
    std::vector<std::string> out;
    for (const auto& item : items) {
        out.push_back(item.key.toStdString());
    }
    return out;
}

// A state whose current season is running at kNow: the index names season 12, a pass product
// exists, and the matching pass ends on 2025-12-31. With another season number the index and the
// single pass no longer match.
SteamState indexedState(std::int32_t season = 12)
{
    SteamState state;
    state.index = SteamIndex {};
    state.index->season = season;
    state.index->pass = product(900, "", "pass");
    state.passes = { SteamPass { .season = 12, .startDate = "2025-07-01", .endDate = "2025-12-31" } };
    return state;
}

// A product counts when its kind is "music" and its date is not blank; two spaces are as good as
// no date. The third case drops one product for its missing date and one for its kind, which
// leaves 1.
TEST(LatestPacksPager, PageCountIsTheDatedMusicPacksUpToFive)
{
    const struct {
        std::vector<SteamProduct> products;
        std::size_t count;
    } cases[] {
        { {}, 0 },
        { { product(1, ""), product(2, "  ") }, 0 },
        { { product(1, "2024-01-01"), product(2, ""), product(3, "2024-01-01", "pass") }, 1 },
        { { product(1, "2024-01-01"), product(2, "2024-01-02"), product(3, "2024-01-03") }, 3 },
        { { product(1, "2024-01-01"), product(2, "2024-01-02"), product(3, "2024-01-03"), product(4, "2024-01-04"),
              product(5, "2024-01-05"), product(6, "2024-01-06"), product(7, "2024-01-07") },
            5 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(latestSteamPacks(c.products).size(), c.count);
    }
    // Shuffled input shows that the newest five are chosen by date and not by position: 7, 6, 5,
    // 4, 3, so packs 1 and 2 fall out.
    const auto seven = latestSteamPacks({ product(1, "2024-01-01"), product(7, "2024-01-07"), product(2, "2024-01-02"),
        product(6, "2024-01-06"), product(3, "2024-01-03"), product(5, "2024-01-05"), product(4, "2024-01-04") });
    ASSERT_EQ(seven.size(), 5U);
    EXPECT_EQ(seven.front().appId, 7);
    EXPECT_EQ(seven.back().appId, 3);
}

TEST(LatestPacksPager, DotsShareTheirPillBetweenPages)
{
    // The width is 5 per dot, 6 per gap and 11 for the pill's extra length, which is there even
    // without dots: 0 + 0 + 11, 5 + 0 + 11 = 16, and 15 + 12 + 11 = 38 for three.
    EXPECT_FLOAT_EQ(pagerDotsWidth(0), 11);
    EXPECT_FLOAT_EQ(pagerDotsWidth(1), 16);
    EXPECT_FLOAT_EQ(pagerDotsWidth(3), 15 + 12 + 11);
    EXPECT_TRUE(pagerDots(0, 0).empty());
    const std::vector<PagerDot> one = pagerDots(1, 0);
    ASSERT_EQ(one.size(), 1U);
    EXPECT_FLOAT_EQ(one[0].width, 16);
    EXPECT_FLOAT_EQ(one[0].t, 1);

    // Halfway between two pages the extra 11 is split by t: both dots are 5 + 11 * 0.5 = 10.5
    // wide. The second starts at 10.5 + 6 = 16.5, and the third keeps its bare 5, so the row still
    // ends at 38.
    const std::vector<PagerDot> half = pagerDots(3, 0.5);
    EXPECT_FLOAT_EQ(half[0].width, 10.5F);
    EXPECT_FLOAT_EQ(half[1].width, 10.5F);
    EXPECT_FLOAT_EQ(half[1].x, 16.5F);
    EXPECT_FLOAT_EQ(half[2].width, 5);
    EXPECT_FLOAT_EQ(half[0].t, 0.5F);
    // The dots never outgrow their area, however far the pager overscrolls.
    for (const double position : { -3.0, 0.0, 0.25, 1.75, 2.0, 9.0 }) {
        // The small tolerance absorbs float rounding in the summed positions.
        const auto dots = pagerDots(3, position);
        EXPECT_LE(dots.back().x + dots.back().width, pagerDotsWidth(3) + 1e-4) << position;
    }
    // Positions are held to the range from 0 to count - 1 before the dots are laid out, so an
    // overscroll looks exactly like the nearest end page.
    EXPECT_EQ(pagerDots(3, -3.0), pagerDots(3, 0.0));
    EXPECT_EQ(pagerDots(3, 9.0), pagerDots(3, 2.0));
}

TEST(LatestPacksPager, PageChangeEffectsAndCounter)
{
    // Both scales depend on the distance from the centre, not its sign, and stop changing at one
    // page: the card loses 0.08 and the artwork gains 0.1, so 0.5 gives 0.96 and 1.05, and 3
    // equals 1.
    const struct {
        double offset;
        float card;
        float art;
    } cases[] { { 0, 1, 1 }, { 0.5, 0.96F, 1.05F }, { -0.5, 0.96F, 1.05F }, { 1, 0.92F, 1.1F }, { 3, 0.92F, 1.1F } };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(pagerCardScale(c.offset), c.card) << c.offset;
        EXPECT_FLOAT_EQ(pagerArtworkScale(c.offset), c.art) << c.offset;
    }
    EXPECT_FLOAT_EQ(pagerArtworkShift(2, 300), 30);
    // Pages are counted from 0 inside and from 1 in the text.
    EXPECT_EQ(pagerCounter(0, 3), "1 / 3");
    EXPECT_EQ(pagerCounter(0, 1), "1 / 1");
}

TEST(SteamPager, TheRememberedPageShowsWhileThePacksReachIt)
{
    // A remembered page past the end falls back to the last one, so page 4 of 3 shows 2. A
    // negative page, or no packs at all, shows 0 and not -1.
    const struct {
        int page;
        int count;
        int shown;
    } cases[] { { 2, 5, 2 }, { 4, 5, 4 }, { 4, 3, 2 }, { 3, 0, 0 }, { -1, 5, 0 } };
    for (const auto& c : cases) {
        EXPECT_EQ(pagerShownPage(c.page, c.count), c.shown) << c.page << " of " << c.count;
    }
}

TEST(SteamPassItems, SwitchFirstThenSeasonsNewestFirstEachOnce)
{
    // The seasons are stored out of order and season 5 appears twice. The first entry for a season
    // wins, so the later one with the dates from 2000 must not show up in the row.
    SteamState state;
    state.passes = {
        SteamPass { .season = 3,
            .startDate = "2024-09-12",
            .endDate = "2024-12-10",
            .image = "https://img.steam.example/3.jpg" },
        SteamPass { .season = 5,
            .startDate = "2025-07-01",
            .endDate = "2025-12-31",
            .announcement = "https://store.steam.example/news/5" },
        SteamPass { .season = 4, .startDate = "2025-01-09", .image = "http://img.steam.example/4.jpg" },
        SteamPass { .season = 5, .startDate = "2000-01-01", .endDate = "2000-02-01" },
    };
    const auto items = steamPassItems(state, context());
    EXPECT_EQ(itemKeys(items), (std::vector<std::string> { "pass-reminder", "pass:5", "pass:4", "pass:3" }));
    const QVariantMap five = items[1].payload.toMap();
    EXPECT_EQ(five[QStringLiteral("heading")].toString().toStdString(), "SEASON 5");
    // The state has no index and so no current season; a pass that is still running is therefore
    // labelled as a past one.
    EXPECT_EQ(five[QStringLiteral("label")].toString().toStdString(), "往期");
    EXPECT_EQ(five[QStringLiteral("dateRange")].toString().toStdString(), "期限 2025-07-01 — 2025-12-31");
    EXPECT_EQ(five[QStringLiteral("announcement")].toString().toStdString(), "https://store.steam.example/news/5");
    // Season 4's image is on a permitted host but uses plain http, so the payload carries an empty
    // address while the row itself stays.
    EXPECT_EQ(items[2].payload.toMap()[QStringLiteral("image")].toString().toStdString(), "");
    EXPECT_EQ(
        items[3].payload.toMap()[QStringLiteral("image")].toString().toStdString(), "https://img.steam.example/3.jpg");
    EXPECT_EQ(items[3].payload.toMap()[QStringLiteral("label")].toString().toStdString(), "已结束");
    EXPECT_EQ(itemKeys(steamPassItems(SteamState {}, context())), (std::vector<std::string> { "pass-reminder" }));
}

TEST(SteamHomeItems, WhichItemsShow)
{
    // Works on a copy of the state, so the caller's stays as it was. The dates are built with a
    // fixed leading zero, which holds for up to 9 dated packs; the undated product added last must
    // not count towards the pager.
    const auto withProducts = [](SteamState state, int dated) {
        for (int i = 1; i <= dated; ++i) {
            state.index->products.push_back(product(100 + i, "2024-01-0" + std::to_string(i)));
        }
        state.index->products.push_back(product(200, ""));
        return state;
    };
    // Even with an error set, a missing index yields just the preparing row, without the failure
    // row.
    SteamState noIndex;
    noIndex.homeError = "网络异常";
    SteamState recent = withProducts(indexedState(), 2);
    // The end date is the day before kNow, so the season is over although the index still names it
    // as current.
    SteamState ended = indexedState();
    ended.passes[0].endDate = "2025-09-30";
    SteamState gap = indexedState();
    gap.passState = "gap";
    // A state word the home does not show a season for leads to the archive entry with its general
    // note, not the "coming soon" one.
    SteamState otherWord = indexedState();
    otherWord.passState = "unconfirmed";
    // The state word alone is not enough: without a pass product there is nothing to price, and
    // the archive entry takes the card's place.
    SteamState noPass = indexedState();
    noPass.passState = "available";
    noPass.index->pass.reset();
    SteamState failed = indexedState();
    failed.homeError = "网络异常";
    // Errors are kept per region, and the page below is built for "cn": the failure under "jp"
    // adds no row, the one under "cn" does.
    SteamState otherRegionFailed = indexedState();
    otherRegionFailed.errors["jp"] = "x";
    SteamState regionFailed = indexedState();
    regionFailed.errors["cn"] = "x";

    const struct {
        const char* name;
        const SteamState* state;
        std::vector<std::string> keys;
        const char* entryNote;
    } cases[] {
        { "no index", &noIndex, { "steam-preparing" }, "" },
        { "recent season", &recent, { "current-pass", "latest-packs", "deals-entry" }, "" },
        { "ended season", &ended, { "pass-archive-entry", "deals-entry" }, "敬请期待" },
        { "gap", &gap, { "pass-archive-entry", "deals-entry" }, "敬请期待" },
        { "other word", &otherWord, { "pass-archive-entry", "deals-entry" }, "查看通行证" },
        { "no pass product", &noPass, { "pass-archive-entry", "deals-entry" }, "查看通行证" },
        { "home failed", &failed, { "current-pass", "deals-entry", "steam-update-failed" }, "" },
        { "other region failed", &otherRegionFailed, { "current-pass", "deals-entry" }, "" },
        { "region failed", &regionFailed, { "current-pass", "deals-entry", "steam-update-failed" }, "" },
    };
    for (const auto& c : cases) {
        const auto items = homeItems(*c.state, "cn", context());
        EXPECT_EQ(itemKeys(items), c.keys) << c.name;
        // An empty note marks the cases whose first row is not the archive entry, so the note is
        // not looked up there.
        if (*c.entryNote != '\0') {
            EXPECT_EQ(items[0].payload.toMap()[QStringLiteral("note")].toString().toStdString(), c.entryNote) << c.name;
        }
    }
}

// The host's message is put in front of whatever the home would show anyway; dropping the first
// key must give the same list as a call without a message, with or without an index.
TEST(SteamHomeItems, TheHostsRefreshResultLeadsTheHome)
{
    const SteamState preparing;
    const SteamState indexed = indexedState();
    for (const SteamState* state : { &preparing, &indexed }) {
        const auto items = homeItems(*state, "cn", context(), std::string("站内信：服务暂时不可用"));
        ASSERT_GE(items.size(), 2);
        EXPECT_EQ(items[0].key.toStdString(), "home-refresh-result");
        EXPECT_EQ(items[0].payload.toMap()[QStringLiteral("text")].toString().toStdString(), "站内信：服务暂时不可用");
        const std::vector<std::string> all = itemKeys(items);
        EXPECT_EQ(itemKeys(homeItems(*state, "cn", context())), std::vector<std::string>(all.begin() + 1, all.end()));
    }
}

TEST(SteamHomeItems, SeasonCardDatesCountdownAndLoadingPrices)
{
    SteamState state = indexedState();
    // A second pass for season 12 with long past dates: the card must take the first match, or the
    // range and the countdown would be wrong.
    state.passes.push_back(SteamPass { .season = 12, .startDate = "2000-01-01", .endDate = "2000-01-02" });
    state.busyRegion = "cn";
    // The error is there to make the failure row the last one, where the retry flag is read
    // through items.back().
    state.homeError = "x";
    auto items = homeItems(state, "cn", context());
    QVariantMap card = items[0].payload.toMap();
    EXPECT_EQ(card[QStringLiteral("season")].toString().toStdString(), "SEASON 12");
    EXPECT_TRUE(card[QStringLiteral("hasSeason")].toBool());
    EXPECT_EQ(card[QStringLiteral("dateRange")].toString().toStdString(), "期限 2025-07-01 — 2025-12-31");
    // From 2025-10-01 to 2025-12-31: 30 days left in October, 30 in November and 31 in December
    // make 91.
    EXPECT_EQ(card[QStringLiteral("countdown")].toString().toStdString(), "剩余 91 天结束");
    EXPECT_EQ(
        card[QStringLiteral("tag")].toMap()[QStringLiteral("placeholder")].toString().toStdString(), "获取价格中");
    EXPECT_FALSE(items.back().payload.toMap()[QStringLiteral("retryEnabled")].toBool());

    // With no pass to match, the card stays for its price but drops the season parts; the
    // countdown key is absent and not merely empty. A load in another region neither promises a
    // price here nor blocks the retry.
    state.passes.clear();
    state.busyRegion = "jp";
    items = homeItems(state, "cn", context());
    card = items[0].payload.toMap();
    EXPECT_FALSE(card[QStringLiteral("hasSeason")].toBool());
    EXPECT_FALSE(card.contains(QStringLiteral("countdown")));
    EXPECT_EQ(
        card[QStringLiteral("tag")].toMap()[QStringLiteral("placeholder")].toString().toStdString(), "价格暂不可用");
    EXPECT_TRUE(items.back().payload.toMap()[QStringLiteral("retryEnabled")].toBool());
}

TEST(SteamDealsItems, ControlsEmptyStatesAndRows)
{
    SteamState state;
    auto items = steamDealsItems(state, { "cn", "", true }, context());
    EXPECT_EQ(itemKeys(items), (std::vector<std::string> { "steam-controls", "steam-empty" }));
    EXPECT_EQ(items[1].payload.toMap()[QStringLiteral("text")].toString().toStdString(), "暂无曲包资料");
    // A query of blanks counts as no query, so the text speaks of missing data. With real letters
    // the "no match" text is chosen, even though the catalogue is just as empty.
    EXPECT_EQ(steamDealsItems(state, { "cn", "   ", true }, context())[1]
                  .payload.toMap()[QStringLiteral("text")]
                  .toString()
                  .toStdString(),
        "暂无曲包资料");
    EXPECT_EQ(steamDealsItems(state, { "cn", "zz", true }, context())[1]
                  .payload.toMap()[QStringLiteral("text")]
                  .toString()
                  .toStdString(),
        "没有匹配的音乐曲包");

    state = indexedState();
    state.index->products = { product(101, "2024-01-01"), product(102, "2024-01-02"), product(103, "") };
    // The quote is stored by region and then by app id, with amounts in hundredths: 1800 is
    // ¥18.00. Only 102 has one, so 101 shows the placeholder.
    state.quotes["cn"][102]
        = SteamQuote { .currency = "CNY", .initial = 1800, .final = 1800, .priceText = "¥ 18.00", .checkedAt = kNow };
    // The load runs in one region and the error belongs to another, so the busy and failed flags
    // below must come apart: "cn" is failed but not busy, "jp" busy but not failed.
    state.busyRegion = "jp";
    state.errors["cn"] = "whatever it says";
    items = steamDealsItems(state, { "cn", "", false }, context());
    // With the sort flag false the dated packs run from old to new, and the undated 103 stays at
    // the end.
    EXPECT_EQ(itemKeys(items), (std::vector<std::string> { "steam-controls", "steam:101", "steam:102", "steam:103" }));
    const QVariantMap controls = items[0].payload.toMap();
    EXPECT_EQ(controls[QStringLiteral("regionLabel")].toString().toStdString(), "中国大陆 · CNY");
    EXPECT_FALSE(controls[QStringLiteral("busy")].toBool());
    EXPECT_TRUE(controls[QStringLiteral("failed")].toBool());
    EXPECT_EQ(controls[QStringLiteral("sortLabel")].toString().toStdString(), "旧到新");
    const QVariantMap row = items[2].payload.toMap();
    EXPECT_EQ(row[QStringLiteral("title")].toString().toStdString(), "Pack 102");
    EXPECT_EQ(row[QStringLiteral("tag")].toMap()[QStringLiteral("price")].toString().toStdString(), "¥18.00");
    EXPECT_EQ(
        items[1].payload.toMap()[QStringLiteral("tag")].toMap()[QStringLiteral("placeholder")].toString().toStdString(),
        "价格暂不可用");
    EXPECT_EQ(steamDealsItems(state, { "jp", "", true }, context())[0].payload.toMap()[QStringLiteral("busy")].toBool(),
        true);
    EXPECT_EQ(
        steamDealsItems(state, { "jp", "", true }, context())[0].payload.toMap()[QStringLiteral("failed")].toBool(),
        false);
}

} // namespace
} // namespace djmax::ui::testing
