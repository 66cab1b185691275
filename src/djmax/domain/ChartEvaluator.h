#pragma once

#include "djmax/domain/ChartPool.h"
#include "djmax/domain/Recommendation.h"
#include "djmax/domain/WeightedStatistics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace djmax {

/// A relevant showing or skipping of one chart's recommendation, aged against `now`.
struct ShownEvent {
    double ageDays = 0.0;
    bool skipped = false;
};

/// What every candidate of one run shares besides the charts.
struct EvaluationContext {
    const ChartPool* pool = nullptr;
    /// Keys of every entry of the board.
    std::unordered_set<std::string> boardKeys;
    std::optional<double> basicLine;
    std::optional<double> newLine;
    /// Events of this key mode that are not in the future, by chart key, in input order.
    std::unordered_map<std::string, std::vector<ShownEvent>> events;
};

/// Judges single charts of a run: neighbourhood, spread, reference records, fit and rank. It
/// keeps its working lists between charts, so one evaluator serves one thread.
class ChartEvaluator {
public:
    explicit ChartEvaluator(const EvaluationContext& context)
        : context_(context)
    {
    }

    /// The best recommendation for chart `index`, or nothing. Sets `evaluated` once the chart's
    /// neighbourhood was large enough to be judged.
    [[nodiscard]] std::optional<Recommendation> evaluate(std::size_t index, bool& evaluated);

private:
    struct Neighbour {
        std::size_t chart;
        std::int32_t rank;
        double weight;
    };

    /// The neighbourhood's scores: quantiles, scale of the deviations and the band it must keep.
    struct Spread {
        double q60 = 0.0;
        double median = 0.0;
        double q70 = 0.0;
        double scale = 0.0;
        double band = 0.0;
    };

    /// What the tests of one candidate found, for ranking its references.
    struct Judgement {
        double samples = 0.0;
        bool inside = false;
        /// The DJ POWER a recommendation must pass: the chart's own on the board, else the line.
        double base = 0.0;
        double reach = 0.0;
        Spread spread;
        double gap = 0.0;
        double z = 0.0;
    };

    /// A chart worth judging: a finite maximum DJ POWER, a known time, a score short of perfect
    /// but at least the least one, and not resting after a recent showing.
    [[nodiscard]] bool isCandidate(const PooledChart& chart) const;
    /// The spread of the neighbourhood in members_.
    [[nodiscard]] Spread spread();
    /// Collects the members at or just above the chart's floor into `above`; true when the
    /// neighbourhood lies mostly below the floor and too little weight is above it.
    [[nodiscard]] bool thinAbove(const PooledChart& chart, std::vector<const Neighbour*>& above) const;
    /// The best-ranked reference of chart `index`, if one fits.
    [[nodiscard]] std::optional<Recommendation> bestReference(
        std::size_t index, const Judgement& judgement, const std::vector<const Neighbour*>& above) const;

    /// Fills members_ with the neighbourhood of chart `index` and returns its effective size.
    double collectNeighbours(std::size_t index);
    void addNeighboursAt(std::size_t index, std::int32_t distance);
    /// The median of the members' absolute deviations from `median`.
    double medianDeviation(double median);
    [[nodiscard]] bool heldBack(const std::string& key) const;
    [[nodiscard]] double penalty(const std::string& key) const;
    /// Whether some chart could serve as a reference worth at least the least gain.
    [[nodiscard]] bool mayGain(std::size_t index, double base, double reach) const;
    [[nodiscard]] std::vector<std::size_t> references(std::size_t index, double q60, double q70, double reach) const;

    const EvaluationContext& context_;
    std::vector<Neighbour> members_;
    std::vector<double> weights_;
    std::vector<WeightedValue> sorted_;
    std::vector<std::pair<std::size_t, double>> ranked_;
};

} // namespace djmax
