/*
 * Prepares the charts of one run for repeated lookups. The constructor ranks the distinct floors
 * of SC and other charts separately, then makes one pass that ages each chart and files its index
 * under floor rank and maximum DJ POWER, and finally numbers the charts by score. Indexes are
 * positions in the input span, so both lookups and the evaluator address the same chart by the
 * same number. The lookups are const and change nothing.
 */
#include "djmax/domain/ChartPool.h"

#include "core/record/DoubleBits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace djmax {

namespace {

constexpr double kDayMillis = 86400000.0;
constexpr std::int64_t kFutureTolerance = 60000;

// Overflow needs both operands to have the same sign, so the sign of `b` alone tells which limit
// was passed.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

/// Sorted distinct floors of one kind; a floor's rank is its index here.
std::vector<std::int32_t> distinctFloors(std::span<const Record> charts, bool sc)
{
    std::vector<std::int32_t> floors;
    for (const Record& record : charts) {
        if (record.floor && (record.pattern == "SC") == sc) {
            floors.push_back(*record.floor);
        }
    }
    std::sort(floors.begin(), floors.end());
    floors.erase(std::unique(floors.begin(), floors.end()), floors.end());
    return floors;
}

} // namespace

double daysBetween(std::int64_t from, std::int64_t to)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(to, from, &difference)) {
        difference = to > from ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<double>(difference) / kDayMillis;
}

ChartPool::ChartPool(std::span<const Record> charts, std::int64_t now)
{
    const std::vector<std::int32_t> scFloors = distinctFloors(charts, true);
    const std::vector<std::int32_t> otherFloors = distinctFloors(charts, false);
    scNeighbours_.resize(scFloors.size());
    otherNeighbours_.resize(otherFloors.size());
    const std::int64_t latest = saturatingAdd(now, kFutureTolerance);

    charts_.reserve(charts.size());
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const Record& record = charts[i];
        PooledChart chart;
        // The pool keeps a pointer into the caller's span, so the records must outlive it and stay
        // in place.
        chart.record = &record;
        chart.key = record.key();
        chart.sc = record.pattern == "SC";
        if (record.floor) {
            const std::vector<std::int32_t>& floors = chart.sc ? scFloors : otherFloors;
            // The search always hits, since the list was built from these same records with the
            // same SC test.
            chart.rank = static_cast<std::int32_t>(
                std::lower_bound(floors.begin(), floors.end(), *record.floor) - floors.begin());
        }
        const std::optional<std::int64_t> updated = record.updatedMillis();
        if (updated && *updated <= latest) {
            chart.knownTime = updated;
            chart.ageDays = daysBetween(*updated, now);
            // A time up to a minute ahead has a negative age; counting it as 0 keeps recency at
            // most 1. An age of 120 days gives 0.65 + 0.35 × 0.368 ≈ 0.779.
            const double age = chart.ageDays > 0.0 ? chart.ageDays : 0.0;
            chart.recency = 0.65 + 0.35 * std::exp(age / -120.0);
        }
        if (chart.rank >= 0 && chart.knownTime && record.score >= 90.0 && record.score <= 100.0) {
            (chart.sc ? scNeighbours_ : otherNeighbours_)[static_cast<std::size_t>(chart.rank)].push_back(i);
        }
        // A NaN here would break the ordering that the sort and the binary search rely on.
        if (record.maxDjpower && std::isfinite(*record.maxDjpower)) {
            byMaxDjpower_.emplace_back(*record.maxDjpower, i);
        }
        charts_.push_back(std::move(chart));
    }
    std::sort(byMaxDjpower_.begin(), byMaxDjpower_.end());

    std::vector<std::size_t> byScore(charts_.size());
    for (std::size_t i = 0; i < byScore.size(); ++i) {
        byScore[i] = i;
    }
    std::sort(byScore.begin(), byScore.end(), [&](std::size_t a, std::size_t b) {
        const int order = core::compareDoubles(charts[a].score, charts[b].score);
        return order != 0 ? order < 0 : a < b;
    });
    for (std::size_t position = 0; position < byScore.size(); ++position) {
        charts_[byScore[position]].scoreRank = position;
    }
}

std::span<const std::size_t> ChartPool::neighboursAt(bool sc, std::int32_t rank) const
{
    const auto& buckets = sc ? scNeighbours_ : otherNeighbours_;
    // Callers step outward from a chart's rank, so ranks past either end are normal and give an
    // empty span.
    if (rank < 0 || static_cast<std::size_t>(rank) >= buckets.size()) {
        return {};
    }
    return buckets[static_cast<std::size_t>(rank)];
}

std::vector<std::size_t> ChartPool::withMaxDjpowerNear(double maxDjpower, double margin) const
{
    // Search a wider window and apply the exact test, so that rounding at the window's edge
    // cannot drop a chart that the test accepts.
    const double slack = margin * 10.0;
    // Index 0 sorts before any other pair of equal value, so no chart at the window's lower edge
    // is skipped.
    const auto from = std::lower_bound(
        byMaxDjpower_.begin(), byMaxDjpower_.end(), std::pair(maxDjpower - slack, std::size_t { 0 }));
    std::vector<std::size_t> found;
    for (auto it = from; it != byMaxDjpower_.end() && it->first <= maxDjpower + slack; ++it) {
        if (std::abs(it->first - maxDjpower) <= margin) {
            found.push_back(it->second);
        }
    }
    // The window runs by maximum DJ POWER; sorting the indexes restores input order, which decides
    // ties between equal references.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace djmax
