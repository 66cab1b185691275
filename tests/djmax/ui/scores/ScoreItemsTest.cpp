#include "djmax/ui/scores/ScoreItems.h"

#include "ScoresFixtures.h"
#include "djmax/domain/Board.h"
#include "djmax/domain/Selection.h"
#include "djmax/domain/Snapshot.h"
#include "djmax/ui/scores/SongLookup.h"
#include "ui/design/DateTimeText.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace djmax::ui {
namespace {

using testing::descending;
using testing::recordOf;

QStringList keysOf(const QList<design::KeyedItem>& items)
{
    QStringList keys;
    for (const auto& item : items) {
        keys.append(item.key);
    }
    return keys;
}

QStringList kindsOf(const QList<design::KeyedItem>& items)
{
    QStringList kinds;
    for (const auto& item : items) {
        kinds.append(item.kind);
    }
    return kinds;
}

struct StatusCase {
    const char* name;
    bool busy;
    std::optional<std::string> error;
    const char* state;
    const char* action;
};

class ScoreStatusTest : public ::testing::TestWithParam<StatusCase> { };

TEST_P(ScoreStatusTest, WithoutASnapshotOneStatusItemStands)
{
    const StatusCase& c = GetParam();
    ScoreBoardInputs inputs;
    inputs.busy = c.busy;
    inputs.error = c.error;
    const QList<design::KeyedItem> items = scoreItems(inputs);
    ASSERT_EQ(items.size(), 1);
    const QVariantMap payload = items[0].payload.toMap();
    EXPECT_EQ(payload.value(QStringLiteral("state")).toString(), QString::fromUtf8(c.state));
    EXPECT_EQ(payload.value(QStringLiteral("action")).toString(), QString::fromUtf8(c.action));
}

INSTANTIATE_TEST_SUITE_P(States, ScoreStatusTest,
    ::testing::Values(StatusCase { "BusyFirst", true, std::string("网络错误"), "busy", "" },
        StatusCase { "TokenError", false, std::string("Token 无效"), "error", "核对配置" },
        StatusCase { "NicknameError", false, std::string("找不到昵称"), "error", "核对配置" },
        StatusCase { "OtherError", false, std::string("网络错误"), "error", "重试" },
        StatusCase { "NoPlayer", false, std::nullopt, "empty", "" }),
    [](const auto& tested) { return std::string(tested.param.name); });

struct BoardFixture {
    explicit BoardFixture(std::vector<Record> records)
    {
        snapshot.scores.nickname = "Kai";
        snapshot.queriedAt = 1777638840000;
        snapshot.scores.records = std::move(records);
        made = board(snapshot.scores.records);
        basic = selection(snapshot.scores.records, false);
        fresh = selection(snapshot.scores.records, true);
    }

    ScoreBoardInputs inputs(std::string_view tab)
    {
        ScoreBoardInputs in;
        in.snapshot = &snapshot;
        in.board = &made;
        in.basicCandidates = basic;
        in.newCandidates = fresh;
        in.songs = &songs;
        in.tab = tab;
        return in;
    }

    Snapshot snapshot;
    Board made;
    std::vector<Selection> basic;
    std::vector<Selection> fresh;
    SongLookup songs;
};

TEST(ScoreItemsTest, BoardTabListsThePartUnderItsHeader)
{
    BoardFixture fixture(descending(3, false, 100.0));
    const QList<design::KeyedItem> items = scoreItems(fixture.inputs("basic"));
    EXPECT_EQ(keysOf(items),
        (QStringList { QStringLiteral("score-summary"), QStringLiteral("score-radar"), QStringLiteral("score-fetch"),
            QStringLiteral("board-tabs"), QStringLiteral("part-header"), QStringLiteral("1:SC"), QStringLiteral("2:SC"),
            QStringLiteral("3:SC") }));
    EXPECT_EQ(items[0].payload.toMap().value(QStringLiteral("count")).toInt(), 3);
    EXPECT_EQ(items[2].payload.toString(),
        QStringLiteral("Kai · ") + QString::fromStdString(design::formatDateTime(1777638840000)));
    const QVariantMap row = items[6].payload.toMap();
    EXPECT_EQ(row.value(QStringLiteral("rank")).toInt(), 2);
    EXPECT_TRUE(row.value(QStringLiteral("detail")).isNull());
    EXPECT_TRUE(row.value(QStringLiteral("song")).isNull());
}

TEST(ScoreItemsTest, AFailedRefreshMarksTheFetchLineAsCached)
{
    BoardFixture fixture(descending(1, false, 100.0));
    ScoreBoardInputs inputs = fixture.inputs("basic");
    inputs.error = "网络错误";
    EXPECT_EQ(scoreItems(inputs)[2].payload.toString(),
        QStringLiteral("Kai · 缓存 · 上次更新 ") + QString::fromStdString(design::formatDateTime(1777638840000)));
}

TEST(ScoreItemsTest, IncompleteGroupingStopsAfterTheFetchLine)
{
    for (const Record& broken : { recordOf(9, "HD", std::nullopt, false), recordOf(9, "HD", 10.0, std::nullopt) }) {
        std::vector<Record> records = descending(2, true, 50.0);
        records.push_back(broken);
        BoardFixture fixture(records);
        const QList<design::KeyedItem> items = scoreItems(fixture.inputs("new"));
        ASSERT_EQ(items.size(), 4);
        EXPECT_EQ(items[3].kind, QStringLiteral("empty"));
        EXPECT_EQ(items[3].payload.toString(), QStringLiteral("成绩分组资料不完整"));
    }
}

TEST(ScoreItemsTest, AnEmptyRecordListShowsTheTabsAndNoRecords)
{
    BoardFixture fixture({});
    EXPECT_EQ(kindsOf(scoreItems(fixture.inputs("new"))).mid(3),
        (QStringList { QStringLiteral("tabs"), QStringLiteral("part-header"), QStringLiteral("empty") }));
}

TEST(ScoreItemsTest, SelectionListsBasicCandidatesBeforeNewOnes)
{
    // 72 BASIC records fill the part and leave two candidates; 5 NEW records leave the NEW part short.
    std::vector<Record> records = descending(72, false, 300.0);
    const std::vector<Record> fresh = descending(5, true, 90.0, 500);
    records.insert(records.end(), fresh.begin(), fresh.end());
    BoardFixture fixture(records);
    const QList<design::KeyedItem> items = scoreItems(fixture.inputs("selection"));
    EXPECT_EQ(keysOf(items).mid(4),
        (QStringList { QStringLiteral("selection-header:basic"), QStringLiteral("selection:71:SC"),
            QStringLiteral("selection:72:SC"), QStringLiteral("selection-header:new"),
            QStringLiteral("selection-empty:new") }));
    EXPECT_EQ(items[4].payload.toMap().value(QStringLiteral("count")).toString(), QStringLiteral("2 / 10 条"));
    EXPECT_EQ(items[7].payload.toMap().value(QStringLiteral("count")).toString(), QStringLiteral("0 / 10 条"));
    const QVariantMap candidate = items[6].payload.toMap();
    EXPECT_EQ(candidate.value(QStringLiteral("rank")).toInt(), 2);
    EXPECT_EQ(candidate.value(QStringLiteral("detail")).toString(), QStringLiteral("差 2.00 DJP"));
}

} // namespace
} // namespace djmax::ui
