#include "djmax/domain/ChartEvaluator.h"

#include "core/record/DoubleBits.h"
#include "djmax/domain/WeightedStatistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace djmax {

namespace {

constexpr std::int32_t kFirstRadius = 2;
constexpr std::int32_t kLastRadius = 4;
constexpr double kLeastSamples = 7.0;
constexpr double kLn6 = 1.791759469228055;

/// e^(−0.55 × distance) for the distances a neighbourhood can hold.
const std::array<double, kLastRadius + 1>& distanceFactors()
{
    static const std::array<double, kLastRadius + 1> factors = [] {
        std::array<double, kLastRadius + 1> values{};
        for (std::int32_t distance = 0; distance <= kLastRadius; ++distance) {
            values[static_cast<std::size_t>(distance)] = std::exp(-0.55 * distance);
        }
        return values;
    }();
    return factors;
}

double sumOf(std::span<const double> values)
{
    double sum = 0.0;
    for (const double value : values) {
        sum += value;
    }
    return sum;
}

} // namespace

bool ChartEvaluator::heldBack(const std::string& key) const
{
    const auto found = context_.events.find(key);
    if (found == context_.events.end()) {
        return false;
    }
    return std::any_of(found->second.begin(), found->second.end(),
        [](const ShownEvent& event) { return event.ageDays < (event.skipped ? 7.0 : 1.0); });
}

double ChartEvaluator::penalty(const std::string& key) const
{
    const auto found = context_.events.find(key);
    if (found == context_.events.end()) {
        return 0.0;
    }
    double largest = 0.0;
    for (const ShownEvent& event : found->second) {
        const double value = event.skipped ? (event.ageDays < 30.0 ? 0.15 : 0.0) : (event.ageDays < 7.0 ? 0.35 : 0.0);
        largest = std::max(largest, value);
    }
    return largest;
}

void ChartEvaluator::addNeighboursAt(std::size_t index, std::int32_t distance)
{
    const std::vector<PooledChart>& charts = context_.pool->charts();
    const PooledChart& candidate = charts[index];
    const double factor = distanceFactors()[static_cast<std::size_t>(distance)];
    for (const std::int32_t rank : {candidate.rank - distance, candidate.rank + distance}) {
        for (const std::size_t peer : context_.pool->neighboursAt(candidate.sc, rank)) {
            if (peer != index) {
                members_.push_back({peer, rank, charts[peer].recency * factor});
            }
        }
        if (distance == 0) {
            break;
        }
    }
}

double ChartEvaluator::collectNeighbours(std::size_t index)
{
    // Each radius's neighbourhood is every ranked peer within it, in input order; a wider
    // radius only adds the next ranks, so the list grows instead of being rebuilt.
    members_.clear();
    for (std::int32_t distance = 0; distance <= kFirstRadius; ++distance) {
        addNeighboursAt(index, distance);
    }
    for (std::int32_t radius = kFirstRadius;; ++radius) {
        std::sort(
            members_.begin(), members_.end(), [](const Neighbour& a, const Neighbour& b) { return a.chart < b.chart; });
        weights_.clear();
        for (const Neighbour& member : members_) {
            weights_.push_back(member.weight);
        }
        const double samples = effectiveSampleSize(weights_);
        if (samples >= kLeastSamples || radius == kLastRadius) {
            return samples;
        }
        addNeighboursAt(index, radius + 1);
    }
}

double ChartEvaluator::medianDeviation(double median)
{
    const std::vector<PooledChart>& charts = context_.pool->charts();
    std::vector<std::pair<double, std::size_t>> deviations;
    deviations.reserve(members_.size());
    for (std::size_t i = 0; i < members_.size(); ++i) {
        deviations.emplace_back(std::abs(charts[members_[i].chart].record->score - median), i);
    }
    // Sorting by (deviation, position) is the stable sort by deviation.
    std::sort(deviations.begin(), deviations.end(), [](const auto& a, const auto& b) {
        const int order = core::compareDoubles(a.first, b.first);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    sorted_.clear();
    for (const auto& [deviation, position] : deviations) {
        sorted_.emplace_back(deviation, members_[position].weight);
    }
    return weightedQuantileOfSorted(sorted_, 0.5);
}

bool ChartEvaluator::mayGain(std::size_t index, double base, double reach) const
{
    // The reference tests that need no neighbourhood statistics, plus the least gain.
    const std::vector<PooledChart>& charts = context_.pool->charts();
    const Record& candidate = *charts[index].record;
    const double maxDjpower = *candidate.maxDjpower;
    for (const std::size_t other : context_.pool->withMaxDjpowerNear(maxDjpower, 0.0001)) {
        const Record& record = *charts[other].record;
        if (other != index && record.score > candidate.score && record.score - candidate.score <= reach
            && record.djpower && *record.djpower >= 0.0 && *record.djpower <= maxDjpower + 0.0001
            && !(*record.djpower - base < 0.05)) {
            return true;
        }
    }
    return false;
}

std::vector<std::size_t> ChartEvaluator::references(std::size_t index, double q60, double q70, double reach) const
{
    const std::vector<PooledChart>& charts = context_.pool->charts();
    const Record& candidate = *charts[index].record;
    const double maxDjpower = *candidate.maxDjpower;

    // One reference per distinct score: the one with the lowest DJ POWER (the first of equals).
    std::vector<std::size_t> chosen;
    for (const std::size_t other : context_.pool->withMaxDjpowerNear(maxDjpower, 0.0001)) {
        const Record& record = *charts[other].record;
        if (other == index || !(record.score > candidate.score) || !(record.score <= q60) || !(record.score <= q70)
            || !(record.score - candidate.score <= reach)) {
            continue;
        }
        if (!record.djpower || !(*record.djpower >= 0.0) || !(*record.djpower <= maxDjpower + 0.0001)) {
            continue;
        }
        const auto same = std::find_if(chosen.begin(), chosen.end(), [&](std::size_t kept) {
            return core::canonicalBits(charts[kept].record->score) == core::canonicalBits(record.score);
        });
        if (same == chosen.end()) {
            chosen.push_back(other);
        } else if (core::compareDoubles(*record.djpower, *charts[*same].record->djpower) < 0) {
            *same = other;
        }
    }
    std::stable_sort(chosen.begin(), chosen.end(), [&](std::size_t a, std::size_t b) {
        return core::compareDoubles(charts[a].record->score, charts[b].record->score) < 0;
    });
    return chosen;
}

std::optional<Recommendation> ChartEvaluator::evaluate(std::size_t index, bool& evaluated)
{
    const std::vector<PooledChart>& charts = context_.pool->charts();
    const PooledChart& chart = charts[index];
    const Record& candidate = *chart.record;
    if (!candidate.floor || !candidate.maxDjpower || !std::isfinite(*candidate.maxDjpower)
        || !(*candidate.maxDjpower > 0.0) || !chart.knownTime || !(candidate.score >= 90.0)
        || !(candidate.score < 100.0)) {
        return std::nullopt;
    }
    if (heldBack(chart.key)) {
        return std::nullopt;
    }

    const double samples = collectNeighbours(index);
    if (!(samples >= kLeastSamples)) {
        return std::nullopt;
    }
    evaluated = true;

    // The tests below only skip the chart, so their order is free: the cheap ones that need no
    // statistics of the neighbourhood come first.
    const bool inside = context_.boardKeys.contains(chart.key);
    const std::optional<double> line = *candidate.newTab ? context_.newLine : context_.basicLine;
    const double base = inside ? *candidate.djpower : line.value_or(0.0);
    if (*candidate.maxDjpower - base < 0.05) {
        return std::nullopt;
    }
    const double reach = std::clamp((100.0 - candidate.score) * 0.5, 0.35, 2.0);
    if (!mayGain(index, base, reach)) {
        return std::nullopt;
    }

    // The scores in stable order by score: the charts' score ranks order ties by input
    // position, which is the members' order.
    ranked_.clear();
    for (std::size_t i = 0; i < members_.size(); ++i) {
        ranked_.emplace_back(charts[members_[i].chart].scoreRank, i);
    }
    std::sort(ranked_.begin(), ranked_.end());
    sorted_.clear();
    for (const auto& [scoreRank, position] : ranked_) {
        sorted_.emplace_back(charts[members_[position].chart].record->score, members_[position].weight);
    }
    const double q60 = weightedQuantileOfSorted(sorted_, 0.6);
    const double median = weightedQuantileOfSorted(sorted_, 0.5);
    const double q70 = weightedQuantileOfSorted(sorted_, 0.7);
    const double mad = medianDeviation(median);
    const double scale = std::max(mad * 1.4826, 0.12);
    const double band = std::clamp((100.0 - median) * 0.35, 0.3, 1.5);

    const double gap = q60 - candidate.score;
    if (gap < 0.1 || scale > 1.5) {
        return std::nullopt;
    }
    const double z = gap / scale;
    if (z < 0.7 || scale > 2.0 * band) {
        return std::nullopt;
    }

    std::vector<const Neighbour*> above;
    std::vector<double> aboveWeights;
    std::vector<double> belowWeights;
    for (const Neighbour& member : members_) {
        if (member.rank >= chart.rank && member.rank <= chart.rank + 1) {
            above.push_back(&member);
            aboveWeights.push_back(member.weight);
        } else if (member.rank < chart.rank) {
            belowWeights.push_back(member.weight);
        }
    }
    if (sumOf(belowWeights) / sumOf(weights_) > 0.75 && !(effectiveSampleSize(aboveWeights) >= 3.0)) {
        return std::nullopt;
    }

    const double certainty = std::clamp(0.15 * (1.0 - scale / 1.5), 0.0, 0.15);
    const double spread = std::max(q60 - median + 0.15, 0.15);
    const double evidence = 0.1 * (0.65 * std::min(gap * 0.5, 1.0) + 0.35 * std::min(z * 0.25, 1.0));
    const double eventPenalty = penalty(chart.key);

    std::optional<Recommendation> best;
    std::vector<double> supportWeights;
    std::vector<double> recentWeights;
    std::vector<WeightedValue> recentScores;
    for (const std::size_t reference : references(index, q60, q70, reach)) {
        const Record& target = *charts[reference].record;
        const double gain = *target.djpower - base;
        if (gain < 0.05) {
            continue;
        }
        supportWeights.clear();
        recentWeights.clear();
        recentScores.clear();
        for (const Neighbour* member : above) {
            const PooledChart& supporter = charts[member->chart];
            if (supporter.record->score >= target.score - 0.15) {
                supportWeights.push_back(member->weight);
                if (supporter.ageDays <= 180.0) {
                    recentWeights.push_back(member->weight);
                    recentScores.emplace_back(supporter.record->score, member->weight);
                }
            }
        }
        const double support = effectiveSampleSize(supportWeights);
        if (support < 2.5) {
            continue;
        }
        const bool confirmed = effectiveSampleSize(recentWeights) >= 3.0
            && weightedQuantile(recentScores, 0.5) >= candidate.score + 0.15;
        const double position = std::clamp(1.0 - std::max(target.score - median, 0.0) / spread, 0.0, 1.0);
        const double fit = (confirmed ? 1.0 : 0.9)
            * (certainty + 0.2 * std::min(support / 7.0, 1.0) + 0.4 * (1.0 - (target.score - candidate.score) / reach)
                + 0.25 * position);
        if (fit < 0.6) {
            continue;
        }
        const double rankScore
            = evidence + 0.85 * fit + 0.05 * std::log(1.0 + std::min(gain, 5.0)) / kLn6 - eventPenalty;
        if (!best || rankScore > best->rankScore) {
            const bool safe = confirmed && fit >= 0.8 && scale <= band;
            best
                = Recommendation{candidate, target.score, *target.djpower, gain, safe, fit, rankScore, samples, inside};
        }
    }
    return best;
}

} // namespace djmax
