#include "djmax/ui/scores/BoardPartView.h"

#include "ScoresFixtures.h"
#include "djmax/domain/Board.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

using testing::descending;
using testing::recordOf;

struct PartCase {
    const char* name;
    std::int32_t basic;
    std::int32_t fresh;
    bool isNew;
    bool ascending;
    const char* entryLine;
    const char* subtotal;
    const char* sort;
    std::int32_t firstRank;
};

class BoardPartViewTest : public ::testing::TestWithParam<PartCase> { };

TEST_P(BoardPartViewTest, HeaderTextsAndRanks)
{
    const PartCase& c = GetParam();
    std::vector<Record> records = descending(c.basic, false, 300.0, 1);
    const std::vector<Record> fresh = descending(c.fresh, true, 200.0, 1000);
    records.insert(records.end(), fresh.begin(), fresh.end());
    const Board made = board(records);
    const BoardPartView view = boardPartView(made, c.isNew, c.ascending);
    EXPECT_EQ(view.entryLine, c.entryLine);
    EXPECT_EQ(view.subtotal, c.subtotal);
    EXPECT_EQ(view.sortLabel, c.sort);
    ASSERT_FALSE(view.rows.empty());
    EXPECT_EQ(view.rows.front().rank, c.firstRank);
}

// 70 BASIC entries from 300 down to 231 sum to 18585; 23 NEW from 200 to 178 sum to 4347.
INSTANTIATE_TEST_SUITE_P(Parts, BoardPartViewTest,
    ::testing::Values(PartCase { "FullBasic", 70, 0, false, false, "入榜线 231.00 DJP",
                          "70 / 70 条 · 小计 18585.00 DJP", "DJP ↓", 1 },
        PartCase { "FullBasicLowFirst", 75, 0, false, true, "入榜线 231.00 DJP", "70 / 70 条 · 小计 18585.00 DJP",
            "DJP ↑", 70 },
        PartCase { "ShortNew", 0, 23, true, false, "未满 30", "23 / 30 条 · 小计 4347.00 DJP", "DJP ↓", 1 },
        PartCase { "ShortBasic", 12, 0, false, false, "未满 70", "12 / 70 条 · 小计 3534.00 DJP", "DJP ↓", 1 }),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(BoardPartViewTest, LowFirstKeepsBoardRanksAndBoardOrderAmongTies)
{
    std::vector<Record> records { recordOf(1, "SC", 50.0), recordOf(2, "SC", 40.0), recordOf(3, "SC", 40.0),
        recordOf(4, "SC", 60.0) };
    const Board made = board(records);
    const BoardPartView view = boardPartView(made, false, true);
    std::vector<std::pair<std::int32_t, std::int32_t>> shown;
    for (const BoardRow& row : view.rows) {
        shown.emplace_back(row.record->title, row.rank);
    }
    EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, std::int32_t>> { { 2, 3 }, { 3, 4 }, { 1, 2 }, { 4, 1 } }));
}

TEST(BoardPartViewTest, ARepeatedChartIsShownOnceAtItsBestRank)
{
    // A merged backup can leave one chart twice; the list keys rows by chart.
    std::vector<Record> records { recordOf(7, "SC", 90.0), recordOf(8, "SC", 80.0), recordOf(7, "SC", 70.0) };
    const Board made = board(records);
    const BoardPartView view = boardPartView(made, false, false);
    ASSERT_EQ(view.rows.size(), 2U);
    EXPECT_EQ(view.rows[0].record->key(), "7:SC");
    EXPECT_EQ(view.rows[1].rank, 2);
    EXPECT_EQ(view.subtotal, "2 / 70 条 · 小计 170.00 DJP");
}

TEST(BoardPartViewTest, SelectionTexts)
{
    EXPECT_EQ(selectionHeading(false), "BASIC · B70");
    EXPECT_EQ(selectionHeading(true), "NEW · B30");
    EXPECT_EQ(selectionCount(7), "7 / 10 条");
    EXPECT_EQ(selectionGap(1.005), "差 1.01 DJP");
    EXPECT_TRUE(isNewTab("new"));
    EXPECT_FALSE(isNewTab("selection"));
}

} // namespace
} // namespace djmax::ui
