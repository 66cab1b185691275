#include "osu/ui/scores/ScoreListItems.h"

#include "osu/online/VeyraOnline.h"

#include "ui/design/DateTimeText.h"

#include <gtest/gtest.h>

#include <QColor>

namespace osu::ui {
namespace {

using osu::online::OsuPlayer;
using osu::online::OsuScore;
using osu::online::Ruleset;
using Keys = std::vector<std::string>;

Keys listKeys(const QList<design::KeyedItem>& items)
{
    Keys out;
    for (const design::KeyedItem& item : items) {
        out.push_back(item.key.toStdString());
    }
    return out;
}

const design::KeyedItem* find(const QList<design::KeyedItem>& items, const std::string& key)
{
    for (const design::KeyedItem& item : items) {
        if (item.key.toStdString() == key) {
            return &item;
        }
    }
    return nullptr;
}

OsuPlayer player()
{
    OsuPlayer p;
    p.id = 7;
    p.name = "Demo Player";
    p.country = "CN";
    p.pp = 812.456;
    p.rank = 85;
    p.rankPercent = 0.00001;
    p.countryRank = 3;
    p.plays = 1'234'567;
    return p;
}

OsuScore score(std::int64_t id, std::string title = "Song")
{
    OsuScore s;
    s.id = id;
    s.map.id = id * 10;
    s.map.title = std::move(title);
    s.map.creator = "tarn";
    s.map.version = "Hard";
    s.map.stars = 4.5;
    s.pp = 256;
    s.accuracy = 98.765;
    s.combo = 1234;
    s.grade = "X";
    s.mods = "HD DT";
    s.mode = 3;
    s.time = "2024-05-01T12:34:56Z";
    return s;
}

struct ListFixture : ::testing::Test {
    ScoreListInput input()
    {
        ScoreListInput in;
        in.ready = true;
        in.configured = true;
        in.player = player();
        in.mode = Ruleset::Mania;
        in.scores = &scores;
        in.updatedAt = 1;
        in.account = "space";
        in.auth = "official:7";
        in.checkFailed = &failed;
        return in;
    }
    std::vector<OsuScore> scores;
    std::unordered_set<std::string> failed;
};

using ScoreListItemsTest = ListFixture;

TEST_F(ScoreListItemsTest, BeforeTheCacheIsReadOnlyTheSwitchTheModesAndTheBandShow)
{
    ScoreListInput in = input();
    in.ready = false;
    in.hasPrivate = true;
    EXPECT_EQ(listKeys(scoreListItems(in)),
        (Keys { "osu-heading", "osu-score-source", "osu-ruleset", "osu-cache-loading", "osu-navigation-clearance" }));
    in.hasPrivate = false;
    EXPECT_EQ(listKeys(scoreListItems(in)),
        (Keys { "osu-heading", "osu-ruleset", "osu-cache-loading", "osu-navigation-clearance" }));
}

TEST_F(ScoreListItemsTest, WithoutAConfigurationOrAPlayerThePagePromptsToConnect)
{
    ScoreListInput in = input();
    in.configured = false;
    in.player.reset();
    const QList<design::KeyedItem> items = scoreListItems(in);
    EXPECT_EQ(
        listKeys(items), (Keys { "osu-heading", "osu-ruleset", "osu-config-required", "osu-navigation-clearance" }));
    const QVariantMap prompt = find(items, "osu-config-required")->payload.toMap();
    EXPECT_EQ(prompt.value(QStringLiteral("text")).toString(), QStringLiteral("通过 osu! 官网登录后查看本人成绩"));
    EXPECT_EQ(prompt.value(QStringLiteral("action")).toString(), QStringLiteral("连接账号"));
    in.privateActive = true;
    in.hasPrivate = true;
    EXPECT_EQ(find(scoreListItems(in), "osu-config-required")->payload.toMap().value(QStringLiteral("text")).toString(),
        QStringLiteral("关联veyra公开玩家后查看成绩"));

    // Configured without a player: loading shows a note and placeholders, else a prompt.
    in = input();
    in.player.reset();
    in.loading = true;
    EXPECT_EQ(listKeys(scoreListItems(in)),
        (Keys { "osu-heading", "osu-ruleset", "osu-player-loading", "osu-skeleton:0", "osu-skeleton:1",
            "osu-skeleton:2", "osu-navigation-clearance" }));
    in.loading = false;
    EXPECT_EQ(find(scoreListItems(in), "osu-player-required")->payload.toMap().value(QStringLiteral("text")).toString(),
        QStringLiteral("请连接 osu! 账号"));
}

TEST_F(ScoreListItemsTest, TheFirstLoadShowsPlaceholdersAndAFetchedEmptyListSaysSo)
{
    ScoreListInput in = input();
    in.loading = true;
    in.updatedAt.reset();
    Keys shown = listKeys(scoreListItems(in));
    EXPECT_EQ(shown,
        (Keys { "osu-heading", "osu-ruleset", "osu-player", "osu-score-kind", "osu-skeleton:0", "osu-skeleton:1",
            "osu-skeleton:2", "osu-navigation-clearance" }));

    // Once data has been fetched an empty list says so, even while a refresh runs.
    in.updatedAt = 5;
    const QList<design::KeyedItem> items = scoreListItems(in);
    ASSERT_NE(find(items, "osu-scores-empty"), nullptr);
    EXPECT_EQ(find(items, "osu-scores-empty")->payload.toMap().value(QStringLiteral("text")).toString(),
        QStringLiteral("当前模式暂无可显示成绩"));
    EXPECT_EQ(find(items, "osu-skeleton:0"), nullptr);
}

TEST_F(ScoreListItemsTest, RowsAreKeyedBySourceModeKindIdAndPosition)
{
    scores = { score(1), score(2) };
    OsuScore noId = score(3);
    noId.id.reset();
    scores.push_back(noId);
    scores.push_back(noId);
    ScoreListInput in = input();
    in.hasMore = true;
    EXPECT_EQ(listKeys(scoreListItems(in)),
        (Keys { "osu-heading", "osu-ruleset", "osu-player", "osu-score-kind", "osu-score:official:Mania:false:1:0",
            "osu-score:official:Mania:false:2:1", "osu-score:official:Mania:false:null:2",
            "osu-score:official:Mania:false:null:3", "osu-scores-more", "osu-navigation-clearance" }));

    in.privateActive = true;
    in.hasPrivate = true;
    in.recent = true;
    in.hasMore = false;
    in.mode = Ruleset::Catch;
    const Keys shown = listKeys(scoreListItems(in));
    EXPECT_EQ(shown[5], "osu-score:veyra:Catch:true:1:0");
    EXPECT_EQ(shown[shown.size() - 2], "vey-ra-limit");
}

TEST_F(ScoreListItemsTest, TheLoadMoreButtonFollowsTheLoads)
{
    scores = { score(1) };
    ScoreListInput in = input();
    in.hasMore = true;
    in.loading = true;
    in.loadingMore = true;
    QVariantMap more = find(scoreListItems(in), "osu-scores-more")->payload.toMap();
    EXPECT_EQ(more.value(QStringLiteral("label")).toString(), QStringLiteral("加载中…"));
    EXPECT_FALSE(more.value(QStringLiteral("enabled")).toBool());
    in.loading = false;
    in.loadingMore = false;
    more = find(scoreListItems(in), "osu-scores-more")->payload.toMap();
    EXPECT_EQ(more.value(QStringLiteral("label")).toString(), QStringLiteral("加载更多"));
    EXPECT_TRUE(more.value(QStringLiteral("enabled")).toBool());
}

TEST_F(ScoreListItemsTest, ABestRowShowsItsPlaceAndARecentRowItsTime)
{
    scores = { score(1) };
    ScoreListInput in = input();
    QVariantMap row = find(scoreListItems(in), "osu-score:official:Mania:false:1:0")->payload.toMap();
    EXPECT_EQ(row.value(QStringLiteral("rank")).toString(), QStringLiteral("#1"));
    EXPECT_EQ(row.value(QStringLiteral("timeText")).toString(), QString());
    EXPECT_EQ(row.value(QStringLiteral("ppText")).toString(), QStringLiteral("256.00"));
    EXPECT_EQ(row.value(QStringLiteral("accuracyText")).toString(), QStringLiteral("98.77%"));
    EXPECT_EQ(row.value(QStringLiteral("comboText")).toString(), QStringLiteral("1234 combo"));
    EXPECT_EQ(row.value(QStringLiteral("byline")).toString(), QStringLiteral("tarn · Hard"));
    EXPECT_EQ(row.value(QStringLiteral("modeText")).toString(), QStringLiteral("osu!mania"));
    EXPECT_FALSE(row.value(QStringLiteral("retry")).toBool());

    in.recent = true;
    row = find(scoreListItems(in), "osu-score:official:Mania:true:1:0")->payload.toMap();
    EXPECT_EQ(row.value(QStringLiteral("rank")).toString(), QString());
    EXPECT_EQ(
        row.value(QStringLiteral("timeText")).toString(), QString::fromStdString(design::formatDateTime(1714566896000)))
        << "in the device's zone, not UTC";

    OsuScore bare = score(2, "  ");
    bare.time.reset();
    bare.pp.reset();
    bare.accuracy.reset();
    bare.combo.reset();
    bare.mode = 7;
    scores = { bare };
    row = find(scoreListItems(in), "osu-score:official:Mania:true:2:0")->payload.toMap();
    EXPECT_EQ(row.value(QStringLiteral("title")).toString(), QStringLiteral("谱面资料暂不可用"));
    EXPECT_EQ(row.value(QStringLiteral("timeText")).toString(), QString());
    EXPECT_EQ(row.value(QStringLiteral("ppText")).toString(), QStringLiteral("—"));
    EXPECT_EQ(row.value(QStringLiteral("accuracyText")).toString(), QStringLiteral("—%"));
    EXPECT_EQ(row.value(QStringLiteral("comboText")).toString(), QStringLiteral("— combo"));
    EXPECT_EQ(row.value(QStringLiteral("modeText")).toString(), QStringLiteral("未知模式"));
}

TEST_F(ScoreListItemsTest, APrivateRowRetriesItsArtworkAndShowsAFailedCheck)
{
    OsuScore veyra = score(1);
    veyra.map.provider = "veyra";
    veyra.map.officialReference = false;
    veyra.map.md5 = "abc";
    scores = { veyra, score(2) };
    failed.insert(osu::online::VeyraOnline::artworkKey(veyra.map));
    ScoreListInput in = input();
    in.hasPrivate = true;
    in.privateActive = true;
    const QList<design::KeyedItem> items = scoreListItems(in);
    const QVariantMap first = find(items, "osu-score:veyra:Mania:false:1:0")->payload.toMap();
    EXPECT_TRUE(first.value(QStringLiteral("retry")).toBool());
    EXPECT_TRUE(first.value(QStringLiteral("checkFailed")).toBool());
    EXPECT_TRUE(first.value(QStringLiteral("privateServer")).toBool());
    EXPECT_FALSE(
        find(items, "osu-score:veyra:Mania:false:2:1")->payload.toMap().value(QStringLiteral("checkFailed")).toBool());

    // The same failed map on the official list shows nothing of it.
    in.privateActive = false;
    const QVariantMap official = find(scoreListItems(in), "osu-score:official:Mania:false:1:0")->payload.toMap();
    EXPECT_FALSE(official.value(QStringLiteral("retry")).toBool());
    EXPECT_FALSE(official.value(QStringLiteral("checkFailed")).toBool());
}

TEST_F(ScoreListItemsTest, TheOverviewShowsTheFiguresTierAndRefreshState)
{
    ScoreListInput in = input();
    QVariantMap overview = playerOverviewPayload(player(), in);
    EXPECT_EQ(overview.value(QStringLiteral("subtitle")).toString(), QStringLiteral("官方 · mania · CN"));
    EXPECT_EQ(overview.value(QStringLiteral("ppKey")).toString(), QStringLiteral("official:7:mania"));
    EXPECT_EQ(overview.value(QStringLiteral("ppText")).toString(), QStringLiteral("812.46"));
    EXPECT_EQ(overview.value(QStringLiteral("rankText")).toString(), QStringLiteral("#85"));
    EXPECT_TRUE(overview.value(QStringLiteral("rankTiered")).toBool());
    EXPECT_EQ(QColor(overview.value(QStringLiteral("rankTop")).toString()), QColor(0xFF, 0xE6, 0x00));
    EXPECT_EQ(QColor(overview.value(QStringLiteral("rankBottom")).toString()), QColor(0xED, 0x82, 0xFF));
    EXPECT_EQ(overview.value(QStringLiteral("playsText")).toString(), QStringLiteral("1234567"));
    EXPECT_EQ(overview.value(QStringLiteral("accuracyText")).toString(), QStringLiteral("—%"));
    EXPECT_FALSE(overview.value(QStringLiteral("ppInstant")).toBool());
    EXPECT_FALSE(overview.value(QStringLiteral("spinning")).toBool());
    EXPECT_EQ(overview.value(QStringLiteral("refreshDescription")).toString(), QStringLiteral("刷新"));

    in.loading = true;
    in.updating = true;
    overview = playerOverviewPayload(player(), in);
    EXPECT_TRUE(overview.value(QStringLiteral("spinning")).toBool());
    EXPECT_TRUE(overview.value(QStringLiteral("ppInstant")).toBool());
    EXPECT_FALSE(overview.value(QStringLiteral("refreshEnabled")).toBool());
    EXPECT_EQ(overview.value(QStringLiteral("refreshDescription")).toString(), QStringLiteral("刷新中"));
    in.loadingMore = true;
    overview = playerOverviewPayload(player(), in);
    EXPECT_FALSE(overview.value(QStringLiteral("spinning")).toBool());
    EXPECT_EQ(overview.value(QStringLiteral("refreshDescription")).toString(), QStringLiteral("刷新"));

    // The private server: its own prefix and key, no tier, no region.
    OsuPlayer veyra = player();
    veyra.rankPercent.reset();
    veyra.country.reset();
    in = input();
    in.privateActive = true;
    overview = playerOverviewPayload(veyra, in);
    EXPECT_EQ(overview.value(QStringLiteral("subtitle")).toString(), QStringLiteral("veyra · mania · 地区未知"));
    EXPECT_EQ(overview.value(QStringLiteral("ppKey")).toString(), QStringLiteral("veyra:7:mania"));
    EXPECT_FALSE(overview.value(QStringLiteral("rankTiered")).toBool());
}

TEST(ScoreRowSizesTest, RowsTurnCompactBelow340)
{
    EXPECT_EQ(scoreRowSizes(339), (ScoreRowSizes { true, 24, 16 }));
    EXPECT_EQ(scoreRowSizes(339.9), (ScoreRowSizes { true, 24, 16 }));
    EXPECT_EQ(scoreRowSizes(340), (ScoreRowSizes { false, 29, 19 }));
}

TEST(ScoreCardKeyTest, AKeyChangesWithAnyOfItsValues)
{
    const OsuScore s = score(1);
    const ScoreCardKey key = scoreCardKey("space", "auth", "official", Ruleset::Mania, false, s, 0);
    EXPECT_EQ(key, scoreCardKey("space", "auth", "official", Ruleset::Mania, false, s, 0));
    EXPECT_EQ(key.hashCode(), scoreCardKey("space", "auth", "official", Ruleset::Mania, false, s, 0).hashCode());
    EXPECT_FALSE(key == scoreCardKey("space", "auth", "official", Ruleset::Mania, false, s, 1));
    EXPECT_FALSE(key == scoreCardKey("space", "auth2", "official", Ruleset::Mania, false, s, 0));
    EXPECT_FALSE(key == scoreCardKey("space", "auth", "veyra", Ruleset::Mania, false, s, 0));
    EXPECT_FALSE(key == scoreCardKey("space", "auth", "official", Ruleset::Osu, false, s, 0));
    EXPECT_FALSE(key == scoreCardKey("space", "auth", "official", Ruleset::Mania, true, s, 0));
    OsuScore changed = s;
    changed.accuracy = 98.7650001;
    EXPECT_FALSE(key == scoreCardKey("space", "auth", "official", Ruleset::Mania, false, changed, 0));
    changed = s;
    changed.pp = 1;
    // PP is not among the card's values.
    EXPECT_EQ(key, scoreCardKey("space", "auth", "official", Ruleset::Mania, false, changed, 0));
}

} // namespace
} // namespace osu::ui
