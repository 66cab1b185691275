/*
 * Cuts a price history down to the three months before a given instant and finds the last finished
 * sale. Points up to the end are copied and sorted, so the input may be in any order and stays
 * unchanged. The sale search runs over that whole copy, so it can report a sale older than the
 * window.
 */
#include "djmax/data/steam/SteamHistoryWindow.h"

#include "core/text/Zone.h"

#include <algorithm>

namespace djmax {
namespace {

std::int64_t threeMonthsBefore(std::int64_t end)
{
    const core::text::Zone utc = core::text::Zone::utc();
    core::text::LocalDateTime time = utc.localDateTime(end);
    time.date = time.date.plusMonths(-3);
    return utc.epochMillisOf(time);
}

// Amounts 1000, 800, 500, 1000 with discounts 0, 20, 50, 0 give one sale: lowest 500, discount 50,
// ending at the fourth point. A later closed sale replaces an earlier one, and one still open at
// the end is dropped.
std::optional<SteamSale> latestClosedSale(const std::vector<SteamPricePoint>& points)
{
    std::optional<SteamSale> latest;
    std::optional<SteamSale> open;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SteamPricePoint& point = points[i];
        if (point.discount > 0) {
            if (open) {
                open->lowest = std::min(open->lowest, point.amount);
                open->discount = std::max(open->discount, point.discount);
            } else if (i > 0 && points[i - 1].discount <= 0) {
                // A period already running when the list begins is never reported.
                open = SteamSale { point.at, 0, point.amount, point.discount };
            }
        } else if (open) {
            open->end = point.at;
            latest = open;
            open.reset();
        }
    }
    return latest;
}

} // namespace

SteamHistoryWindow steamHistoryWindow(const SteamPriceHistory& history, std::int64_t end)
{
    std::vector<SteamPricePoint> sorted;
    std::copy_if(history.points.begin(), history.points.end(), std::back_inserter(sorted),
        [end](const SteamPricePoint& point) { return point.at <= end; });
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const SteamPricePoint& a, const SteamPricePoint& b) { return a.at < b.at; });

    SteamHistoryWindow window;
    window.end = end;
    window.start = threeMonthsBefore(end);
    // Finds the first point strictly after the start. A point exactly at the start becomes the
    // opening point below and is not added twice.
    const auto inside = std::upper_bound(sorted.begin(), sorted.end(), window.start,
        [](std::int64_t at, const SteamPricePoint& point) { return at < point.at; });
    // A history whose last point lies before the start gets no opening point, which leaves the
    // window empty.
    if (inside != sorted.begin() && !sorted.empty() && sorted.back().at >= window.start) {
        const SteamPricePoint& opening = *(inside - 1);
        window.points.push_back(SteamPricePoint { window.start, opening.amount, opening.discount });
    }
    window.points.insert(window.points.end(), inside, sorted.end());
    window.previousSale = latestClosedSale(sorted);
    return window;
}

} // namespace djmax
