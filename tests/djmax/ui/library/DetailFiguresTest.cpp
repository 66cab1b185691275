#include "djmax/ui/library/DetailFigures.h"
#include "LibraryBuilders.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

using namespace test;

TEST(DetailFigures, TheShownDifficultyFallsBackWithoutChangingTheAskedOne)
{
    const Song s = song(1, "a", "R", { { 4, "HD" }, { 4, "MX" }, { 5, "SC" } });
    struct Case {
        std::int32_t mode;
        std::optional<std::string> asked;
        std::optional<std::string> shown;
    };
    const Case cases[] = {
        { 4, "SC", "HD" },
        { 4, "MX", "MX" },
        { 4, std::nullopt, "HD" },
        { 5, "SC", "SC" },
        { 6, "SC", std::nullopt },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownPattern(s, c.mode, c.asked), c.shown) << c.mode << " " << c.asked.value_or("none");
    }
}

TEST(DetailFigures, ScoreBlockShowsTheRecordItsBadgeAndWhyThereIsNone)
{
    const Song s = song(7, "a");
    struct Case {
        const char* name;
        std::optional<Record> record;
        bool snapshot;
        std::optional<std::string> error;
        std::string rateText;
        std::string badge;
        std::string note;
        bool cached;
    };
    Record perfect = record(7, "SC", 100.0, false);
    perfect.djpower = 123.456;
    const Case cases[] = {
        { "perfect without combo flag", perfect, true, std::nullopt, "100.00%", "pp", "", false },
        { "max combo", record(7, "SC", 99.99, true), true, std::nullopt, "99.99%", "mc", "", false },
        { "plain", record(7, "SC", 99.99, false), true, "网络错误", "99.99%", "", "", true },
        { "no record for the chart", std::nullopt, true, std::nullopt, "", "", "暂无记录", false },
        { "no snapshot with an error", std::nullopt, false, "网络错误", "", "", "网络错误", false },
        { "no snapshot", std::nullopt, false, std::nullopt, "", "", "先设置查分玩家", false },
    };
    for (const Case& c : cases) {
        AppData data;
        data.error = c.error;
        if (c.snapshot) {
            std::vector<Record> records { record(7, "HD", 50.0) };
            if (c.record) {
                records.push_back(*c.record);
            }
            data.snapshots.emplace(4, snapshot(4, records, 0));
        }
        const ScoreBlock block = scoreBlock(data, s, 4, "SC");
        EXPECT_EQ(block.hasRecord, c.record.has_value()) << c.name;
        EXPECT_EQ(block.rateText, c.rateText) << c.name;
        EXPECT_EQ(block.badge, c.badge) << c.name;
        EXPECT_EQ(block.note, c.note) << c.name;
        if (block.hasRecord) {
            EXPECT_EQ(block.countKey, "7:4:SC") << c.name;
            EXPECT_EQ(block.footer.ends_with(" · 缓存"), c.cached) << c.name;
            EXPECT_TRUE(block.footer.starts_with("player · ")) << c.name;
        }
    }
    AppData data;
    data.snapshots.emplace(4, snapshot(4, { perfect }));
    EXPECT_EQ(scoreBlock(data, s, 4, "SC").power, "123.46 DJP");
    data.snapshots[4] = snapshot(4, { record(7, "SC", 90.0) });
    EXPECT_EQ(scoreBlock(data, s, 4, "SC").power, "—");
}

TEST(DetailFigures, CurvePointsComeOnlyFromTheKeyModesHistory)
{
    AppData data;
    std::vector<CurveSnapshot> history(3);
    history[0].button = 4;
    history[0].queriedAt = 10;
    history[0].accuracies.insertOrAssign("7:SC", 90.0);
    history[1].button = 5;
    history[1].queriedAt = 20;
    history[1].accuracies.insertOrAssign("7:SC", 80.0);
    history[2].button = 4;
    history[2].queriedAt = 30;
    history[2].accuracies.insertOrAssign("7:HD", 70.0);
    data.histories = history;
    EXPECT_EQ(curvePoints(data, 7, 4, "SC"), (std::vector<std::pair<std::int64_t, double>> { { 10, 90.0 } }));
    EXPECT_TRUE(curvePoints(data, 7, 6, "SC").empty());
}

TEST(DetailFigures, TimelineKeepsTheLastEightChangesOfTheSongWithTheirRail)
{
    std::vector<CatalogChange> changes;
    for (int i = 0; i < 12; ++i) {
        changes.push_back(CatalogChange { 7, "曲名" + std::to_string(i), "", "new", i * 1000 });
        changes.push_back(CatalogChange { 8, "other", "a", "b", 0 });
    }
    const auto rows = timelineRows(changes, 7);
    ASSERT_EQ(rows.size(), 8U);
    EXPECT_EQ(rows.front().label, "曲名4");
    EXPECT_EQ(rows.back().label, "曲名11");
    EXPECT_EQ(rows.front().change, " → new");
    EXPECT_TRUE(rows.front().found.starts_with("发现于 "));
    EXPECT_FALSE(rows.front().lineAbove);
    EXPECT_TRUE(rows.front().lineBelow);
    EXPECT_TRUE(rows.back().lineAbove);
    EXPECT_FALSE(rows.back().lineBelow);
    const auto single = timelineRows({ CatalogChange { 3, "x", "a", "b", 0 } }, 3);
    ASSERT_EQ(single.size(), 1U);
    EXPECT_FALSE(single[0].lineAbove || single[0].lineBelow);
}

TEST(DetailFigures, FactsShowDashesWhereTheSupplementSaysNothing)
{
    const ChartFacts none = chartFacts(nullptr, 4, "SC");
    EXPECT_EQ(none.heading, "4B · SC");
    EXPECT_EQ(none.bpm, "—");
    EXPECT_FALSE(none.source.has_value());
    Supplement supplement;
    supplement.bpm = "180";
    supplement.duration = "2:05";
    supplement.notes.insertOrAssign("4", std::vector<std::int32_t> { 300, 600, 900, 1200 });
    const ChartFacts facts = chartFacts(&supplement, 4, "MX");
    EXPECT_EQ(facts.bpm, "180");
    EXPECT_EQ(facts.notes, "900");
    EXPECT_EQ(chartFacts(&supplement, 5, "MX").notes, "—");
    EXPECT_EQ(facts.source, supplement.source);
}

} // namespace
} // namespace djmax::ui
