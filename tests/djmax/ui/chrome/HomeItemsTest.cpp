/*
 * Checks which rows the home page shows for a given Steam state, region and time, and in what
 * order. Tests start from loaded(), a state with a running season pass, change one thing, and
 * compare the row keys that keysOf collects from homeItems or pageItems. The time is passed in as
 * kNow, so pass dates are judged against a fixed day and the results do not depend on the clock.
 */
#include "djmax/data/steam/SteamState.h"
#include "djmax/ui/chrome/HomeItems.h"
#include "djmax/ui/chrome/PageItems.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QVariantMap>

namespace djmax::ui {
namespace {

using testing::ElementsAre;

// 2025-06-01T00:00:00Z.
constexpr std::int64_t kNow = 1748736000000;

SteamProduct product(std::int32_t appId, std::string releaseDate)
{
    SteamProduct made;
    made.appId = appId;
    made.name = "Pack " + std::to_string(appId);
    made.releaseDate = std::move(releaseDate);
    return made;
}

// Season 12 is on sale and its pass runs from 2025-05-01 to 2025-07-30, with kNow inside that
// range. There are no products and no errors, so the rows are just the current pass and the deals
// entry.
SteamState loaded()
{
    SteamState steam;
    steam.index = SteamIndex{};
    steam.index->season = 12;
    steam.index->pass = product(900, "2025-05-01");
    steam.passState = "available";
    steam.passes.push_back(SteamPass{12, "2025-05-01", "2025-07-30", "", "", "", 0});
    return steam;
}

std::vector<std::string> keysOf(const QList<design::KeyedItem>& items)
{
    std::vector<std::string> keys;
    for (const design::KeyedItem& item : items) {
        // Rows without a key are listed by their kind in angle brackets, as in "<steam-error>", so
        // the order checks can still see them.
        keys.push_back((item.key.isEmpty() ? QStringLiteral("<") + item.kind + QStringLiteral(">") : item.key).toStdString());
    }
    return keys;
}

std::vector<std::string> home(const SteamState& steam, const std::string& region = "cn")
{
    QList<design::KeyedItem> items;
    homeItems(items, steam, region, kNow);
    return keysOf(items);
}

TEST(HomeItemsTest, LoadingPanelAloneBeforeTheIndex)
{
    // The index is left unset. Even with an error stored, the loading panel is the only row.
    SteamState steam;
    steam.homeError = "网络错误";
    EXPECT_THAT(home(steam), ElementsAre("<home-loading>"));
}

// "change" is a plain function pointer, so the lambdas in the table must not capture anything.
struct PassCase {
    const char* name;
    void (*change)(SteamState&);
    const char* key;
    const char* note;
};

class PassCases : public testing::TestWithParam<PassCase> {};

TEST_P(PassCases, CurrentPassOrArchive)
{
    SteamState steam = loaded();
    GetParam().change(steam);
    QList<design::KeyedItem> items;
    homeItems(items, steam, "cn", kNow);
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.front().key, QString::fromUtf8(GetParam().key));
    EXPECT_EQ(items.front().payload.toMap().value(QStringLiteral("note")).toString(), QString::fromUtf8(GetParam().note));
}

// "SeasonEnded" ends on 2025-05-20, before kNow, and so goes to the archive although passState
// still says "available". A pass list without season 12, or an end date that cannot be read,
// proves no end, so the pass counts as running. The note tells a gap or an ended season from an
// index without a pass.
INSTANTIATE_TEST_SUITE_P(States, PassCases,
    testing::Values(PassCase{"Available", [](SteamState&) {}, "current-pass", ""},
        PassCase{"Recent", [](SteamState& s) { s.passState = "recent"; }, "current-pass", ""},
        PassCase{"Gap", [](SteamState& s) { s.passState = "gap"; }, "pass-archive-entry", "敬请期待"},
        PassCase{"NoCurrentPass", [](SteamState& s) { s.index->pass.reset(); }, "pass-archive-entry", "查看通行证"},
        PassCase{"SeasonEnded", [](SteamState& s) { s.passes[0].endDate = "2025-05-20"; }, "pass-archive-entry",
            "敬请期待"},
        PassCase{"UnknownSeasonRuns", [](SteamState& s) { s.passes[0].season = 11; }, "current-pass", ""},
        PassCase{"UnreadableDatesRun", [](SteamState& s) { s.passes[0].endDate = "soon"; }, "current-pass", ""}),
    [](const testing::TestParamInfo<PassCase>& param) { return std::string(param.param.name); });

TEST(HomeItemsTest, LatestPacksAreTheFiveNewestDated)
{
    SteamState steam = loaded();
    // Makes packs 101 to 107, dated the first of January to the first of July. The five newest are
    // 107 down to 103. Pack 107 comes out a month after kNow and still leads, so future dates are
    // not filtered out.
    for (int i = 1; i <= 7; ++i) {
        steam.index->products.push_back(product(100 + i, "2025-0" + std::to_string(i) + "-01"));
    }
    // A date of only spaces counts as no date, so pack 200 takes none of the five places.
    steam.index->products.push_back(product(200, " "));
    QList<design::KeyedItem> items;
    homeItems(items, steam, "cn", kNow);
    EXPECT_THAT(keysOf(items), ElementsAre("current-pass", "latest-packs", "deals-entry"));
    const QVariantList latest = items[1].payload.toMap().value(QStringLiteral("products")).toList();
    ASSERT_EQ(latest.size(), 5);
    EXPECT_EQ(latest.front().toMap().value(QStringLiteral("appId")).toInt(), 107);
    EXPECT_EQ(latest.back().toMap().value(QStringLiteral("appId")).toInt(), 103);

    // With no dated pack left, the whole row is gone instead of being shown empty.
    steam.index->products = {product(300, "")};
    EXPECT_THAT(home(steam), ElementsAre("current-pass", "deals-entry"));
}

TEST(HomeItemsTest, ErrorRowOnlyForTheRegionShown)
{
    SteamState steam = loaded();
    steam.errors["jp"] = "失败";
    EXPECT_THAT(home(steam, "cn"), ElementsAre("current-pass", "deals-entry"));
    EXPECT_THAT(home(steam, "jp"), ElementsAre("current-pass", "deals-entry", "<steam-error>"));
    // While the region is being fetched its error row stays, but retry is switched off so that a
    // second request cannot be started from it.
    steam.busyRegion = "jp";
    QList<design::KeyedItem> items;
    homeItems(items, steam, "jp", kNow);
    EXPECT_FALSE(items.back().payload.toMap().value(QStringLiteral("retryEnabled")).toBool());
}

TEST(HomeItemsTest, RefreshResultOnlyForThisRoom)
{
    PageInputs inputs;
    const SteamState steam = loaded();
    // The inputs hold a pointer to the state, so it has to stay alive through both pageItems
    // calls.
    inputs.steam = &steam;
    inputs.now = kNow;
    inputs.refresh = HomeRefreshResult{"osu", "公告：已更新"};
    EXPECT_THAT(keysOf(pageItems(inputs)),
        ElementsAre("main-heading", "current-pass", "deals-entry", "page-navigation-clearance"));
    // The same result now belongs to this room, and its row appears right under the heading, above
    // the pass.
    inputs.refresh->game = "djmax";
    EXPECT_THAT(keysOf(pageItems(inputs)),
        ElementsAre("main-heading", "home-refresh-result", "current-pass", "deals-entry", "page-navigation-clearance"));
}

} // namespace
} // namespace djmax::ui
