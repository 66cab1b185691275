/*
 * Checks how records are ranked into a board of 70 basic and 30 new entries, which charts lie just
 * below its entry line, and how its total changes. board() splits records by their part and keeps
 * the highest DJ POWER, and selection() lists the nearest charts that missed a full part.
 * BoardTotals predicts the total after changing one record, and must agree exactly with a board
 * built from scratch.
 */
#include "djmax/domain/Board.h"
#include "djmax/domain/BoardTotals.h"
#include "djmax/domain/Selection.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace djmax {
namespace {

// newTab picks the part: false is basic, true is new, and nullopt belongs to neither. Score, level
// and pattern are fixed, so tests differ only in what ranks a record.
Record boardChart(std::int32_t title, std::optional<double> djpower, std::optional<bool> newTab = false)
{
    Record r;
    r.title = title;
    r.pattern = "SC";
    r.level = 12;
    r.score = 95.0;
    r.djpower = djpower;
    r.newTab = newTab;
    return r;
}

/// `count` BASIC charts with DJ POWER count, count − 1, ..., 1 (titles 1..count).
std::vector<Record> descendingBasic(std::int32_t count)
{
    std::vector<Record> records;
    for (std::int32_t i = 1; i <= count; ++i) {
        records.push_back(boardChart(i, static_cast<double>(count + 1 - i)));
    }
    return records;
}

std::vector<std::int32_t> titles(const std::vector<Record>& records)
{
    std::vector<std::int32_t> result;
    for (const Record& r : records) {
        result.push_back(r.title);
    }
    return result;
}

// With free places any chart would enter, so there is no entry line and nothing counts as below
// it. The total spans both parts: 10 + 30 + 20 + 50 = 110.
TEST(BoardParts, APartThatIsNotFullHoldsEverythingAndHasNoEntryLine)
{
    const std::vector<Record> records { boardChart(1, 10.0), boardChart(2, 30.0), boardChart(3, 20.0),
        boardChart(4, 50.0, true) };
    const Board b = board(records);
    EXPECT_EQ(titles(b.basic), (std::vector<std::int32_t> { 2, 3, 1 }));
    EXPECT_EQ(titles(b.new_), (std::vector<std::int32_t> { 4 }));
    EXPECT_EQ(b.cutoff(false), std::nullopt);
    EXPECT_EQ(b.cutoff(true), std::nullopt);
    EXPECT_TRUE(selection(records, false).empty());
    EXPECT_EQ(b.total(), 110.0);
}

// DJ POWER runs from 75 down to 1, so the best 70 end at 6.0. The new part is full with exactly 30
// entries and its lowest, 1 × 1.5, is the line, although the records arrive in ascending order.
TEST(BoardParts, AFullPartHasTheDjPowerOfItsLastEntryAsEntryLine)
{
    const Board b = board(descendingBasic(75));
    ASSERT_EQ(b.basic.size(), 70U);
    EXPECT_EQ(b.cutoff(false), 6.0);
    std::vector<Record> fresh;
    for (std::int32_t i = 1; i <= 30; ++i) {
        fresh.push_back(boardChart(i, i * 1.5, true));
    }
    EXPECT_EQ(board(fresh).cutoff(true), 1.5);
}

// NaN can't be ordered and infinity would outrank everything, so neither may take part. Had
// infinity been let in, it would have pushed the chart at 1.0 out of the basic part and into the
// selection, which must be empty.
TEST(BoardParts, RecordsWithoutPartOrUsableDjPowerAreLeftOut)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<Record> records = descendingBasic(70);
    records.push_back(boardChart(100, 0.5, std::nullopt));
    records.push_back(boardChart(101, nan));
    records.push_back(boardChart(102, std::nullopt));
    records.push_back(boardChart(103, std::numeric_limits<double>::infinity()));
    const Board b = board(records);
    EXPECT_EQ(b.basic.size(), 70U);
    EXPECT_TRUE(b.new_.empty());
    EXPECT_TRUE(selection(records, false).empty());
    EXPECT_EQ(Board {}.total(), 0.0);
}

// The 69 charts leave one place for two equal ones. The earlier record takes it; the later one
// misses with a gap of 0.0, so a chart level with the line still counts as below it.
TEST(BoardParts, InputOrderDecidesAmongEqualDjPower)
{
    std::vector<Record> records = descendingBasic(69);
    records.push_back(boardChart(500, 0.5));
    records.push_back(boardChart(501, 0.5));
    const Board b = board(records);
    EXPECT_EQ(b.basic.back().title, 500);
    const std::vector<Selection> below = selection(records, false);
    ASSERT_EQ(below.size(), 1U);
    EXPECT_EQ(below[0].record.title, 501);
    EXPECT_EQ(below[0].gap, 0.0);
}

TEST(SelectionTen, TakesTheClosestTenBelowTheLineOnceEach)
{
    std::vector<Record> records = descendingBasic(70); // entry line 1.0
    // Fourteen charts form seven pairs with gaps 0, 0.05, 0.10 and so on. The ten closest are the
    // first five pairs, so the last gap is 0.05 * 4.
    for (std::int32_t i = 0; i < 14; ++i) {
        records.push_back(boardChart(200 + i, 1.0 - 0.05 * (i % 7)));
    }
    records.push_back(boardChart(200, 0.99)); // a second record of title 200: only the first counts
    records.push_back(boardChart(300, 0.2, true)); // another part
    const std::vector<Selection> near = selection(records, false);
    ASSERT_EQ(near.size(), 10U);
    EXPECT_EQ(near[0].record.title, 200);
    EXPECT_EQ(near[0].gap, 0.0);
    // Titles 200 and 207 both have a gap of 0, and input order puts 200 first.
    EXPECT_EQ(near[1].record.title, 207);
    for (std::size_t i = 1; i < near.size(); ++i) {
        EXPECT_LE(near[i - 1].gap, near[i].gap);
    }
    // Written as the same subtraction as in the data because the rounded result need not equal the
    // literal 0.2.
    EXPECT_EQ(near.back().gap, 1.0 - (1.0 - 0.05 * 4));
}

TEST(BoardText, ShowsBothParts)
{
    const Board b = board(std::vector<Record> { boardChart(1, 10.0) });
    EXPECT_EQ(b.toString(), "Board(basic=[" + b.basic[0].toString() + "], new=[])");
    EXPECT_EQ((Selection { b.basic[0], 0.5 }.toString()), "Selection(record=" + b.basic[0].toString() + ", gap=0.5)");
}

// Adding doubles in another order can change the last bits, so totalWith() has to match the
// rebuilt sum in its exact bits and not merely within a tolerance.
TEST(BoardTotalsAgreement, MatchesARebuiltBoardBitForBitAfterAnyChange)
{
    const std::vector<Record>& records = testing_support::DjmaxFixture::shared().snapshot(4).scores.records;
    const BoardTotals totals(records);
    EXPECT_EQ(totals.total(), board(records).total());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A step of 37 samples the list, since a full rebuild for each record and value would be slow.
    for (std::size_t index = 0; index < records.size(); index += 37) {
        // The values send a record down to zero, to a low place, slightly up and far up, and NaN
        // takes it off the board so that another chart may move in.
        for (const double djpower : { 0.0, 12.345, *records[index].djpower + 3.21, 500.0, nan }) {
            // The change goes into a copy; the shared fixture and the totals built from it must
            // stay as they were for the next round.
            std::vector<Record> changed = records;
            changed[index].djpower = djpower;
            const auto fast = std::bit_cast<std::uint64_t>(totals.totalWith(index, djpower));
            const auto rebuilt = std::bit_cast<std::uint64_t>(board(changed).total());
            ASSERT_EQ(fast, rebuilt) << "index " << index << " djpower " << djpower;
        }
    }
}

} // namespace
} // namespace djmax
