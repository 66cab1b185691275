/*
 * Checks how a price history is cut down to the three months before a given end, and how the last
 * finished sale is found in it. Histories are built from bare points of time, amount and discount,
 * often unsorted, to show that input order does not matter.
 */
#include "djmax/data/steam/SteamHistoryWindow.h"

#include "core/text/IsoInstant.h"

#include <gtest/gtest.h>

namespace djmax::test {
namespace {

// The text must be a valid instant, since the parse result is dereferenced unchecked.
std::int64_t instant(const char* iso)
{
    return core::text::parseIsoInstant(iso)->epochMillis();
}

SteamPriceHistory historyOf(std::vector<SteamPricePoint> points)
{
    SteamPriceHistory history;
    history.points = std::move(points);
    return history;
}

// Three months before 31 May would be 31 February, so the start falls back to the 28th at the same
// time of day.
const std::int64_t kEnd = instant("2025-05-31T12:00:00Z");
const std::int64_t kWindowStart = instant("2025-02-28T12:00:00Z");

TEST(SteamHistoryWindowTest, TheWindowOpensThreeCalendarMonthsBeforeWithThePriceInForce)
{
    // The January price was still in force when the window opened, so it reappears dated at the
    // window's start.
    const SteamHistoryWindow window = steamHistoryWindow(
        historyOf({ { instant("2025-03-10T00:00:00Z"), 80, 20 }, { instant("2025-01-01T00:00:00Z"), 100, 0 } }), kEnd);
    EXPECT_EQ(window.start, kWindowStart);
    EXPECT_EQ(window.end, kEnd);
    EXPECT_EQ(window.points,
        (std::vector<SteamPricePoint> { { kWindowStart, 100, 0 }, { instant("2025-03-10T00:00:00Z"), 80, 20 } }));
}

TEST(SteamHistoryWindowTest, APointAtTheStartOpensTheWindowOnce)
{
    // A point exactly at the start is not doubled by a carried-over one, and a point exactly at
    // the end is kept.
    const SteamHistoryWindow window
        = steamHistoryWindow(historyOf({ { kWindowStart, 90, 10 }, { kEnd, 95, 5 } }), kEnd);
    EXPECT_EQ(window.points, (std::vector<SteamPricePoint> { { kWindowStart, 90, 10 }, { kEnd, 95, 5 } }));
}

TEST(SteamHistoryWindowTest, PointsBeforeOrAfterTheWindowStayOut)
{
    // With no point inside the window, the earlier price is not carried in and the result stays
    // empty.
    EXPECT_TRUE(steamHistoryWindow(historyOf({ { kWindowStart - 10, 90, 0 }, { kWindowStart - 5, 80, 0 } }), kEnd)
                    .points.empty());
    const SteamHistoryWindow ahead = steamHistoryWindow(historyOf({ { kEnd + 1, 90, 0 } }), kEnd);
    EXPECT_TRUE(ahead.points.empty());
    EXPECT_FALSE(ahead.previousSale.has_value());
}

TEST(SteamHistoryWindowTest, ThePreviousSaleIsTheLatestThatClosed)
{
    // The end is 1000 ms after the epoch, so the small times used below all lie inside the window
    // except 1001.
    const auto sale = [](std::vector<SteamPricePoint> points) {
        return steamHistoryWindow(historyOf(std::move(points)), 1000).previousSale;
    };
    // The sale runs from the first discount at 2 to the full price at 4, and reports the deeper
    // price reached at 3.
    EXPECT_EQ(sale({ { 1, 100, 0 }, { 2, 80, 20 }, { 3, 70, 30 }, { 4, 100, 0 } }), (SteamSale { 2, 4, 70, 30 }));
    EXPECT_EQ(sale({ { 1, 80, 20 }, { 2, 70, 30 } }), std::nullopt);
    // A sale already running at the first known point is not reported, although it closes.
    EXPECT_EQ(sale({ { 1, 80, 20 }, { 2, 100, 0 } }), std::nullopt);
    // The sale starting at 6 is still open, so the closed one from 4 to 5 is chosen.
    EXPECT_EQ(sale({ { 1, 100, 0 }, { 2, 80, 20 }, { 3, 100, 0 }, { 4, 60, 40 }, { 5, 100, 0 }, { 6, 50, 50 } }),
        (SteamSale { 4, 5, 60, 40 }));
    EXPECT_EQ(sale({ { 3, 100, 0 }, { 1, 100, 0 }, { 2, 80, 20 } }), (SteamSale { 2, 3, 80, 20 }));
    // The return to full price comes after the end, so the sale still counts as open.
    EXPECT_EQ(sale({ { 1, 100, 0 }, { 2, 80, 20 }, { 1001, 100, 0 } }), std::nullopt);
}

} // namespace
} // namespace djmax::test
