#include "djmax/ui/scores/RecommendationItems.h"

#include "ScoresFixtures.h"
#include "djmax/domain/Recommendation.h"
#include "djmax/domain/RecommendationEvent.h"
#include "djmax/domain/RecommendationResult.h"
#include "djmax/ui/scores/RecommendationProgress.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace djmax::ui {
namespace {

using testing::recordOf;

constexpr std::int64_t kNow = 1'748'736'000'000;

Recommendation pick(std::int32_t title, std::optional<bool> isNew = false, bool inside = false)
{
    Recommendation r;
    r.record = recordOf(title, "MX", 100.0, isNew, 98.5);
    r.target = 99.25;
    r.gain = 1.234;
    r.safe = true;
    r.effectiveSamples = 12.34;
    r.inside = inside;
    return r;
}

RecommendationEvent event(std::string chartKey, std::int64_t shownAt, std::optional<double> observed = std::nullopt,
    bool reached = false, bool skipped = false, std::int32_t button = 4)
{
    RecommendationEvent e;
    e.button = button;
    e.chartKey = std::move(chartKey);
    e.shownAt = shownAt;
    e.score = 98.0;
    e.observedScore = observed;
    e.observedAt = observed ? std::optional<std::int64_t>(shownAt + 1000) : std::nullopt;
    e.reached = reached;
    e.skipped = skipped;
    return e;
}

TEST(RecommendationItemsTest, MainPickDetailNamesThePartAndThePlace)
{
    EXPECT_EQ(mainPickDetail(pick(1, true, true)), "B30 · 榜内补分");
    EXPECT_EQ(mainPickDetail(pick(1, false, false)), "B70 · 榜外入榜");
    EXPECT_EQ(mainPickDetail(pick(1, std::nullopt, true)), "B70 · 榜内补分");
}

TEST(RecommendationItemsTest, FifteenAlternatesCountAllAndListTen)
{
    std::vector<Recommendation> list;
    for (std::int32_t i = 0; i < 16; ++i) {
        list.push_back(pick(100 + i));
    }
    RecommendationInputs inputs;
    inputs.list = list;
    inputs.selected = 3;
    inputs.now = kNow;
    const QList<design::KeyedItem> items = recommendationItems(inputs);
    ASSERT_EQ(items.size(), 2 + 1 + 10 + 1);
    EXPECT_EQ(items[0].key, QStringLiteral("recommendation-main"));
    EXPECT_EQ(items[0].payload.toMap().value(QStringLiteral("detail")).toString(), QStringLiteral("B70 · 榜外入榜"));
    const QVariantMap details = items[1].payload.toMap();
    EXPECT_EQ(details.value(QStringLiteral("rates")).toString(), QStringLiteral("98.50% → 99.25%"));
    EXPECT_EQ(details.value(QStringLiteral("gain")).toString(), QStringLiteral("+1.23 DJP"));
    EXPECT_EQ(details.value(QStringLiteral("safety")).toString(), QStringLiteral("较稳妥"));
    EXPECT_EQ(details.value(QStringLiteral("reasons")).toString(),
        QStringLiteral("有效参考 12.3 首。目标使用已有 DJP 锚点，非保证收益；更新时间不等于游玩时间。"));
    EXPECT_EQ(items[2].payload.toString(), QStringLiteral("候补 · 15"));
    // The main pick (index 3) is left out of the alternates, which keep list order.
    EXPECT_EQ(items[3].key, QStringLiteral("alternate:100:MX"));
    EXPECT_EQ(items[6].key, QStringLiteral("alternate:104:MX"));
    const QVariantMap alternate = items[3].payload.toMap();
    EXPECT_EQ(alternate.value(QStringLiteral("title")).toString(), QStringLiteral("曲目 100"));
    EXPECT_EQ(alternate.value(QStringLiteral("line")).toString(), QStringLiteral("MX · 98.50% → 99.25% · +1.23 DJP"));
    EXPECT_EQ(items.last().kind, QStringLiteral("progress"));
}

TEST(RecommendationItemsTest, WithoutAMainPickTheMessageTakesItsPlace)
{
    RecommendationResult result;
    result.message = "相近成绩不足";
    struct Case {
        const RecommendationResult* result;
        bool busy;
        const char* text;
    };
    for (const Case& c : { Case { &result, false, "相近成绩不足" }, Case { &result, true, "计算中" },
             Case { nullptr, false, "计算中" } }) {
        RecommendationInputs inputs;
        inputs.result = c.result;
        inputs.busy = c.busy;
        const QList<design::KeyedItem> items = recommendationItems(inputs);
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items[0].kind, QStringLiteral("empty"));
        EXPECT_EQ(items[0].payload.toString(), QString::fromUtf8(c.text));
    }
}

TEST(RecommendationProgressTest, ThirtyDayWindowAndDistinctCharts)
{
    const std::int64_t window = kProgressWindowMillis;
    const std::vector<RecommendationEvent> events {
        event("1:SC", kNow - window, 99.5, true), // exactly 30 days: counts
        event("1:SC", kNow - 1000, 99.1), // same chart again: counted once, listed again
        event("2:SC", kNow - window - 1, 99.9, true), // 1 ms too old
        event("3:SC", kNow - 5000, 99.0, true, true), // skipped
        event("4:SC", kNow - 5000, std::nullopt, false, false, 5), // other key mode
        event("5:HD", kNow - 2000),
    };
    const RecommendationProgress progress
        = recommendationProgress(events, 4, kNow, [](std::int32_t title) -> std::optional<std::string> {
              return title == 1 ? std::optional<std::string>("Airwave") : std::nullopt;
          });
    EXPECT_EQ(progress.recommended, 2);
    EXPECT_EQ(progress.improved, 1);
    EXPECT_EQ(progress.reached, 1);
    EXPECT_EQ(progress.lines, (std::vector<std::string> { "Airwave · 98.00% → 99.10%", "Airwave · 98.00% → 99.50%" }));
}

TEST(RecommendationProgressTest, ListsFiveNewestObservationsAndNamesUnknownChartsByKey)
{
    std::vector<RecommendationEvent> events;
    for (std::int32_t i = 0; i < 7; ++i) {
        events.push_back(event(std::to_string(10 + i) + ":NM", kNow - 100000 + i * 10, 99.0 + i * 0.1));
    }
    const RecommendationProgress progress = recommendationProgress(events, 4, kNow, nullptr);
    ASSERT_EQ(progress.lines.size(), 5U);
    EXPECT_EQ(progress.lines.front(), "16:NM · 98.00% → 99.60%");
    EXPECT_EQ(progress.lines.back(), "12:NM · 98.00% → 99.20%");
}

} // namespace
} // namespace djmax::ui
