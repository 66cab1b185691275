#include "osu/ui/history/HistoryItems.h"

#include "fixtures/osu/SampleAnalyses.h"
#include "osu/engine/HistoryEntry.h"

#include "core/text/Zone.h"
#include "support/ScopedTimeZone.h"

#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <limits>

namespace osu::ui {
namespace {

using engine::HistoryEntry;
using testing_support::ScopedTimeZone;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::int64_t at(const char* zone, int month, int day, int hour, int minute)
{
    core::text::LocalDateTime time;
    time.date = { 2024, month, day };
    time.hour = hour;
    time.minute = minute;
    return core::text::Zone::named(zone)->epochMillisOf(time);
}

HistoryEntry entryOf(
    engine::Analysis result, engine::AnalysisOptions options = {}, std::string source = {}, std::int64_t savedAt = 0)
{
    return HistoryEntry { savedAt, std::move(source), std::move(options), std::move(result) };
}

QStringList keysOf(const QList<design::KeyedItem>& items)
{
    QStringList keys;
    for (const design::KeyedItem& item : items) {
        keys.append(item.key);
    }
    return keys;
}

TEST(HistoryItems, AnEmptyHistorySaysSoAndCannotBeCleared)
{
    const QList<design::KeyedItem> items = historyItems({});
    EXPECT_EQ(keysOf(items),
        (QStringList { QStringLiteral("osu-heading"), QStringLiteral("osu-history-summary"),
            QStringLiteral("osu-history-empty"), QStringLiteral("osu-navigation-clearance") }));
    const QVariantMap summary = items.at(1).payload.toMap();
    EXPECT_EQ(summary.value(QStringLiteral("heading")).toString(), QStringLiteral("最近 0 / 100 条"));
    EXPECT_FALSE(summary.value(QStringLiteral("clearEnabled")).toBool());
    EXPECT_EQ(summary.value(QStringLiteral("note")).toString(), QStringLiteral("仅保存结果与设置，最多 100 条"));
    EXPECT_EQ(items.at(2).payload.toString(), QStringLiteral("还没有分析记录 · 在工具箱完成一次分析后会保存在这里"));
}

TEST(HistoryItems, EveryEntryIsARowKeyedByItsTimeAndIndex)
{
    std::vector<HistoryEntry> entries(100, entryOf(testing_support::fourKeyAnalysis(8), {}, "bid 1", 1704272700123));
    entries[1].savedAt = 1704272700124;
    const QList<design::KeyedItem> items = historyItems(entries);
    ASSERT_EQ(items.size(), 103);
    EXPECT_EQ(
        items.at(1).payload.toMap().value(QStringLiteral("heading")).toString(), QStringLiteral("最近 100 / 100 条"));
    EXPECT_TRUE(items.at(1).payload.toMap().value(QStringLiteral("clearEnabled")).toBool());
    EXPECT_EQ(items.at(2).key, QStringLiteral("osu-history:1704272700123:0"));
    EXPECT_EQ(items.at(3).key, QStringLiteral("osu-history:1704272700124:1"));
    // Saved in the same millisecond, told apart by their places.
    EXPECT_EQ(items.at(4).key, QStringLiteral("osu-history:1704272700123:2"));
    EXPECT_EQ(items.at(5).key, QStringLiteral("osu-history:1704272700123:3"));
    EXPECT_EQ(items.at(101).payload.toMap().value(QStringLiteral("index")).toInt(), 99);
}

TEST(HistoryItems, TheCapsuleShowsTheSixKeyLevelOrTheStarRatingOrADash)
{
    struct Case {
        const char* what;
        std::optional<double> sixK;
        std::optional<double> star;
        std::string label;
        std::string value;
        std::optional<Argb> fill;
    };
    const std::vector<Case> cases {
        { "level 9", 9.0, 4.0, "LV", "9.00", starColor(3.0) },
        { "level 3", 3.0, std::nullopt, "LV", "3.00", starColor(1.0) },
        { "level 0", 0.0, 4.236, "SR", "4.24", starColor(4.236) },
        { "a level that is not a number", kNaN, 4.236, "SR", "4.24", starColor(4.236) },
        { "no level", std::nullopt, 4.236, "SR", "4.24", starColor(4.236) },
        { "a star that is not a number", std::nullopt, kNaN, "SR", "—", STAR_FALLBACK },
        { "neither", std::nullopt, std::nullopt, "SR", "—", std::nullopt },
    };
    for (const Case& c : cases) {
        engine::Analysis analysis;
        analysis.sixKConst = c.sixK;
        analysis.star = c.star;
        const HistoryRowFacts row = historyRow(entryOf(analysis));
        EXPECT_EQ(row.label, c.label) << c.what;
        EXPECT_EQ(row.value, c.value) << c.what;
        EXPECT_EQ(row.fill, c.fill) << c.what;
        EXPECT_EQ(row.ink.has_value(), c.fill.has_value()) << c.what;
    }
    engine::Analysis nine;
    nine.sixKConst = 9.0;
    EXPECT_EQ(historyRow(entryOf(nine)).ink, starTextColor(3.0));
}

TEST(HistoryItems, TitleAndDetailLines)
{
    struct Case {
        std::string titleUnicode;
        std::string title;
        std::string version;
        std::int32_t keys;
        std::string shownTitle;
        std::string detail;
    };
    const std::vector<Case> cases {
        { "  ", "Bar", "Insane", 7, "Bar", "[Insane] 7K" },
        { "光", "Light", " ", 4, "光", "4K" },
        { "", " ", "", 0, "未命名谱面", "" },
        { "[x] Title", "", "Hard", 0, "[x] Title", "[Hard]" },
    };
    for (const Case& c : cases) {
        engine::Analysis analysis;
        analysis.meta.titleUnicode = c.titleUnicode;
        analysis.meta.title = c.title;
        analysis.meta.version = c.version;
        analysis.meta.keys = c.keys;
        const HistoryRowFacts row = historyRow(entryOf(analysis));
        EXPECT_EQ(row.title, c.shownTitle);
        EXPECT_EQ(row.detail, c.detail);
    }
}

TEST(HistoryItems, TheMetaLineInTheDevicesZone)
{
    struct Case {
        const char* zone;
        std::int64_t savedAt;
        std::string time;
    };
    // 23:59 UTC on 3 January is the next morning in Shanghai and the afternoon in Los Angeles.
    const std::int64_t lateUtc = at("UTC", 1, 3, 23, 59);
    const std::vector<Case> cases {
        { "UTC", at("UTC", 1, 3, 9, 5), "01-03 09:05" },
        { "Asia/Shanghai", at("Asia/Shanghai", 1, 3, 9, 5), "01-03 09:05" },
        { "America/Los_Angeles", at("America/Los_Angeles", 1, 3, 9, 5), "01-03 09:05" },
        { "UTC", lateUtc, "01-03 23:59" },
        { "Asia/Shanghai", lateUtc, "01-04 07:59" },
        { "America/Los_Angeles", lateUtc, "01-03 15:59" },
    };
    for (const Case& c : cases) {
        const ScopedTimeZone zone(c.zone);
        const engine::AnalysisOptions options { "Azusa", 1.5, "HR", std::nullopt, "0.72.3" };
        EXPECT_EQ(historyRow(entryOf(engine::Analysis {}, options, "bid 123", c.savedAt)).meta,
            "Azusa · DT 1.5x · HR · MSD 0.72.3 · bid 123 · " + c.time)
            << c.zone;
    }
    const ScopedTimeZone zone("Asia/Shanghai");
    const engine::AnalysisOptions plain;
    EXPECT_EQ(historyRow(entryOf(engine::Analysis {}, plain, "  ", at("Asia/Shanghai", 12, 31, 0, 0))).meta,
        "Mixed · 1.0x · MSD 0.72.3 · 12-31 00:00");
    const engine::AnalysisOptions flags { "Mixed", 0.75, "EZ", "IN", "0.72.3" };
    EXPECT_EQ(historyRow(entryOf(engine::Analysis {}, flags, "Set.osz", at("Asia/Shanghai", 2, 9, 18, 30))).meta,
        "Mixed · HT 0.75x · EZ · IN · MSD 0.72.3 · Set.osz · 02-09 18:30");
    // Alike but for the algorithm or the MinaCalc version: the rows say how they differ.
    const engine::AnalysisOptions roxy { "Roxy", 1.0, std::nullopt, std::nullopt, "0.75.0" };
    EXPECT_EQ(historyRow(entryOf(engine::Analysis {}, roxy, "bid 1", at("Asia/Shanghai", 2, 9, 18, 30))).meta,
        "Roxy · 1.0x · MSD 0.75.0 · bid 1 · 02-09 18:30");
}

TEST(HistoryItems, EntriesOfAnyTimeOrNumberNeverThrow)
{
    const ScopedTimeZone zone("America/Los_Angeles");
    engine::AnalysisOptions options;
    options.speedRate = kNaN;
    for (const std::int64_t savedAt :
        { std::numeric_limits<std::int64_t>::min(), std::int64_t { -1 }, std::numeric_limits<std::int64_t>::max() }) {
        HistoryRowFacts row;
        ASSERT_NO_THROW(row = historyRow(entryOf(engine::Analysis {}, options, "bid 1", savedAt))) << savedAt;
        EXPECT_EQ(row.meta.substr(0, std::string("Mixed · — · MSD 0.72.3 · bid 1 · ").size()),
            "Mixed · — · MSD 0.72.3 · bid 1 · ");
    }
}

} // namespace
} // namespace osu::ui
