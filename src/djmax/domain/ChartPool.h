#pragma once

#include "djmax/domain/Record.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace djmax {

/// One chart as the recommendation sees it, with what every candidate asks of it computed once.
struct PooledChart {
    const Record* record = nullptr;
    std::string key;
    /// SC charts are judged apart from all other charts.
    bool sc = false;
    /// The rank of the chart's floor among the distinct floors of its kind; -1 without a floor.
    std::int32_t rank = -1;
    /// The update time, unless absent, unreadable or more than a minute after `now`.
    std::optional<std::int64_t> knownTime;
    /// Days from the update time to `now` (negative for a time slightly ahead).
    double ageDays = 0.0;
    /// The recency factor of the neighbour weight, 0.65 + 0.35 × e^(age / −120).
    double recency = 0.0;
    /// Position in the order of all charts by score (total order of doubles), then input
    /// position: sorting a sublist by it is a stable sort by score.
    std::size_t scoreRank = 0;
};

/// The charts of one recommendation run (one record per key) with their floor ranks, update
/// times and the two indexes the candidates search: neighbours by kind and floor rank, and
/// reference charts by maximum DJ POWER.
class ChartPool {
public:
    ChartPool(std::span<const Record> charts, std::int64_t now);

    [[nodiscard]] const std::vector<PooledChart>& charts() const { return charts_; }

    /// Charts of one kind and floor rank that can be neighbours (known update time, score from
    /// 90 to 100), in input order.
    [[nodiscard]] std::span<const std::size_t> neighboursAt(bool sc, std::int32_t rank) const;

    /// Charts whose finite maximum DJ POWER lies within `margin` of `maxDjpower`, in input order.
    [[nodiscard]] std::vector<std::size_t> withMaxDjpowerNear(double maxDjpower, double margin) const;

private:
    std::vector<PooledChart> charts_;
    std::vector<std::vector<std::size_t>> scNeighbours_;
    std::vector<std::vector<std::size_t>> otherNeighbours_;
    /// (maximum DJ POWER, chart index) for every finite maximum, ascending.
    std::vector<std::pair<double, std::size_t>> byMaxDjpower_;
};

/// Days from `from` to `to`: the 64-bit difference (saturated rather than wrapped) over one day.
[[nodiscard]] double daysBetween(std::int64_t from, std::int64_t to);

} // namespace djmax
