#include "osu/ui/scores/ScoreDetailItems.h"

#include "ui/design/DateTimeText.h"

#include <gtest/gtest.h>

#include <QVariantList>
#include <QVariantMap>

namespace osu::ui {
namespace {

using osu::online::OsuScore;
using Keys = std::vector<std::string>;

const ScoreDetailSites kSites { "https://osu.test", "https://veyra.test" };

Keys keys(const QList<design::KeyedItem>& items)
{
    Keys out;
    for (const design::KeyedItem& item : items) {
        out.push_back(item.key.toStdString());
    }
    return out;
}

QVariant payload(const QList<design::KeyedItem>& items, const char* key)
{
    for (const design::KeyedItem& item : items) {
        if (item.key == QString::fromUtf8(key)) {
            return item.payload;
        }
    }
    ADD_FAILURE() << "no " << key;
    return {};
}

OsuScore officialScore()
{
    OsuScore score;
    score.id = 99;
    score.map.id = 5;
    score.map.title = "Night Drive";
    score.map.artist = "Demo Artist";
    score.map.creator = "tarn";
    score.map.version = "Insane";
    score.map.mode = 0;
    score.map.stars = 5.25;
    score.map.bpm = 180;
    score.map.length = 65;
    score.mode = 0;
    score.lazer = true;
    score.time = "2024-05-01T12:34:56Z";
    return score;
}

OsuScore unmatchedPrivateScore()
{
    OsuScore score = officialScore();
    score.map.provider = "veyra";
    score.map.officialReference = false;
    score.lazer.reset();
    return score;
}

TEST(ScoreDetailItemsTest, TheFrameFollowsTheMapsSourceAndReference)
{
    EXPECT_EQ(keys(scoreDetailItems(officialScore(), kSites)),
        (Keys { "osu-heading", "osu-score-hero", "osu-score-difficulty", "osu-score-result", "osu-score-actions",
            "osu-score-judgements", "osu-score-info", "osu-navigation-clearance" }));
    EXPECT_EQ(keys(scoreDetailItems(unmatchedPrivateScore(), kSites)),
        (Keys { "osu-heading", "vey-ra-detail-source", "osu-score-hero", "osu-score-difficulty", "osu-score-result",
            "vey-ra-map-unverified", "osu-score-judgements", "osu-score-info", "osu-navigation-clearance" }));
    OsuScore matched = unmatchedPrivateScore();
    matched.map.officialReference = true;
    EXPECT_EQ(keys(scoreDetailItems(matched, kSites))[5], "osu-score-actions");
    OsuScore noId;
    EXPECT_EQ(keys(scoreDetailItems(noId, kSites)),
        (Keys { "osu-heading", "osu-score-hero", "osu-score-difficulty", "osu-score-result", "osu-score-judgements",
            "osu-score-info", "osu-navigation-clearance" }));
}

TEST(ScoreDetailItemsTest, OnlyAManiaMapOffersTheAnalysis)
{
    OsuScore mania = officialScore();
    mania.map.mode = 3;
    mania.mode = 3;
    QVariantMap actions = payload(scoreDetailItems(mania, kSites), "osu-score-actions").toMap();
    EXPECT_EQ(actions.value(QStringLiteral("preview")).toString(), QStringLiteral("预览此难度"));
    EXPECT_EQ(actions.value(QStringLiteral("analyse")).toString(), QStringLiteral("使用 mania 分析"));
    actions = payload(scoreDetailItems(officialScore(), kSites), "osu-score-actions").toMap();
    EXPECT_EQ(actions.value(QStringLiteral("analyse")).toString(), QString());
}

TEST(ScoreDetailItemsTest, AConvertedScoreNamesBothModes)
{
    OsuScore taiko = officialScore();
    taiko.mode = 1;
    const QList<design::KeyedItem> items = scoreDetailItems(taiko, kSites);
    EXPECT_EQ(payload(items, "osu-score-difficulty").toList(),
        (QVariantList { QStringLiteral("osu!taiko"), QStringLiteral("Insane"), QStringLiteral("5.25 ★") }));
    const QVariantMap info = payload(items, "osu-score-info").toMap();
    EXPECT_EQ(
        info.value(QStringLiteral("converted")).toString(), QStringLiteral("成绩模式 osu!taiko；谱面原生模式 osu!"));
    EXPECT_EQ(info.value(QStringLiteral("bpm")).toString(), QStringLiteral("180.0"));
    EXPECT_EQ(info.value(QStringLiteral("length")).toString(), QStringLiteral("1:05"));
    EXPECT_EQ(info.value(QStringLiteral("kind")).toString(),
        QString::fromStdString("lazer · " + design::formatDateTime(1714566896000)))
        << "in the device's zone";
    EXPECT_EQ(payload(scoreDetailItems(officialScore(), kSites), "osu-score-info")
                  .toMap()
                  .value(QStringLiteral("converted"))
                  .toString(),
        QString());
}

TEST(ScoreDetailItemsTest, JudgementsComeInPairsNamedForTheMode)
{
    OsuScore mania = officialScore();
    mania.mode = 3;
    mania.statistics = { { "count_geki", "100" }, { "count_300", "50" }, { "count_katu", "8" }, { "count_100", "2" },
        { "count_miss", "1" } };
    QVariantMap table = payload(scoreDetailItems(mania, kSites), "osu-score-judgements").toMap();
    const QVariantList rows = table.value(QStringLiteral("rows")).toList();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toList()[0].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("MAX / 320"));
    EXPECT_EQ(rows[1].toList()[0].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("200"));
    EXPECT_EQ(rows[2].toList().size(), 1);

    OsuScore osu = mania;
    osu.mode = 0;
    table = payload(scoreDetailItems(osu, kSites), "osu-score-judgements").toMap();
    EXPECT_EQ(
        table.value(QStringLiteral("rows")).toList()[0].toList()[0].toMap().value(QStringLiteral("label")).toString(),
        QStringLiteral("Perfect"));
    EXPECT_EQ(
        table.value(QStringLiteral("rows")).toList()[1].toList()[0].toMap().value(QStringLiteral("label")).toString(),
        QStringLiteral("Good"));

    table = payload(scoreDetailItems(officialScore(), kSites), "osu-score-judgements").toMap();
    EXPECT_TRUE(table.value(QStringLiteral("rows")).toList().isEmpty());
    EXPECT_EQ(table.value(QStringLiteral("empty")).toString(), QStringLiteral("数据来源未提供判定明细"));
}

TEST(ScoreDetailItemsTest, TheLinksLeadToThePrivateScoreAndTheOfficialMap)
{
    QVariantList links = payload(scoreDetailItems(unmatchedPrivateScore(), kSites), "osu-score-info")
                             .toMap()
                             .value(QStringLiteral("links"))
                             .toList();
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("在veyra查看此成绩"));
    EXPECT_EQ(links[0].toMap().value(QStringLiteral("url")).toString(), QStringLiteral("https://veyra.test/score/99"));
    EXPECT_EQ(links[0].toMap().value(QStringLiteral("host")).toString(), QStringLiteral("veyra.test"));
    EXPECT_EQ(payload(scoreDetailItems(unmatchedPrivateScore(), kSites), "osu-score-info")
                  .toMap()
                  .value(QStringLiteral("kind"))
                  .toString(),
        QString::fromStdString("veyra 私服成绩 · " + design::formatDateTime(1714566896000)));

    links = payload(scoreDetailItems(officialScore(), kSites), "osu-score-info")
                .toMap()
                .value(QStringLiteral("links"))
                .toList();
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0].toMap().value(QStringLiteral("url")).toString(), QStringLiteral("https://osu.test/beatmaps/5"));
}

TEST(ScoreDetailItemsTest, TheHeaderAndSummaryShowWhatIsMissing)
{
    OsuScore bare;
    bare.map.title = " ";
    const QList<design::KeyedItem> items = scoreDetailItems(bare, kSites);
    const QVariantMap hero = payload(items, "osu-score-hero").toMap();
    EXPECT_EQ(hero.value(QStringLiteral("title")).toString(), QStringLiteral("谱面资料暂不可用"));
    EXPECT_EQ(hero.value(QStringLiteral("creator")).toString(), QStringLiteral("谱师 · "));
    EXPECT_EQ(hero.value(QStringLiteral("status")).toString(), QString());
    const QVariantMap summary = payload(items, "osu-score-result").toMap();
    EXPECT_EQ(summary.value(QStringLiteral("pp")).toString(), QStringLiteral("— PP"));
    EXPECT_EQ(summary.value(QStringLiteral("accuracy")).toString(), QStringLiteral("—%"));
    EXPECT_EQ(summary.value(QStringLiteral("combo")).toString(), QStringLiteral("—"));
    EXPECT_EQ(payload(items, "osu-score-difficulty").toList().last().toString(), QStringLiteral("— ★"));
    const QVariantMap info = payload(items, "osu-score-info").toMap();
    EXPECT_EQ(info.value(QStringLiteral("length")).toString(), QStringLiteral("—"));
    EXPECT_EQ(info.value(QStringLiteral("kind")).toString(), QStringLiteral("官方成绩 · 游玩时间未知"));
}

} // namespace
} // namespace osu::ui
