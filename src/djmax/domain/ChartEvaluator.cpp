#include "djmax/domain/ChartEvaluator.h"

#include "core/record/DoubleBits.h"
#include "djmax/domain/WeightedStatistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace djmax {

namespace {

// The neighbourhood: ranks within kFirstRadius of the candidate's floor, widened one rank at a
// time up to kLastRadius until the neighbours weigh as much as kLeastSamples equal ones.
constexpr std::int32_t kFirstRadius = 2;
constexpr std::int32_t kLastRadius = 4;
constexpr double kLeastSamples = 7.0;
/// A neighbour's weight falls by e^(−kDistanceDecay) per rank of distance.
constexpr double kDistanceDecay = 0.55;

// Which charts are candidates: a score of at least kLeastScore and under a perfect one.
constexpr double kLeastScore = 90.0;
constexpr double kPerfectScore = 100.0;

// Recent showings: a shown chart rests kShownRestDays, a skipped one kSkippedRestDays; within
// their penalty windows they rank lower by their penalty.
constexpr double kShownRestDays = 1.0;
constexpr double kSkippedRestDays = 7.0;
constexpr double kShownPenalty = 0.35;
constexpr double kShownPenaltyDays = 7.0;
constexpr double kSkippedPenalty = 0.15;
constexpr double kSkippedPenaltyDays = 30.0;

/// The least DJ POWER a recommendation must add to the base.
constexpr double kLeastGain = 0.05;
/// Maximum DJ POWER values closer than this are the same.
constexpr double kSameMaxDjpower = 0.0001;

// How far above the candidate a reference score may lie: half the distance to a perfect score,
// kept within [kLeastReach, kMostReach].
constexpr double kReachShare = 0.5;
constexpr double kLeastReach = 0.35;
constexpr double kMostReach = 2.0;

// The neighbourhood's spread: the median absolute deviation scaled to a standard deviation, at
// least kLeastScale; the band it must keep within, from kBandShare of the distance to a perfect
// score, kept within [kLeastBand, kMostBand].
constexpr double kDeviationToSigma = 1.4826;
constexpr double kLeastScale = 0.12;
constexpr double kMostScale = 1.5;
constexpr double kBandShare = 0.35;
constexpr double kLeastBand = 0.3;
constexpr double kMostBand = 1.5;

// The candidate must lie below the neighbourhood's 60th percentile by kLeastGap and kLeastZ, in a
// neighbourhood whose scale stays within kMostBandsOfScale of its band.
constexpr double kLeastGap = 0.1;
constexpr double kLeastZ = 0.7;
constexpr double kMostBandsOfScale = 2.0;

// A neighbourhood mostly below the candidate's floor needs enough weight at or just above it.
constexpr double kMostBelowShare = 0.75;
constexpr double kLeastAboveSamples = 3.0;

// Support for a reference: neighbours at or above its score less kSupportMargin.
constexpr double kSupportMargin = 0.15;
constexpr double kLeastSupport = 2.5;
constexpr double kFullSupport = 7.0;
/// Recent supporters (updated within kRecentDays) confirm a reference when they weigh
/// kLeastConfirmingSamples and their median passes the candidate by kConfirmingMargin.
constexpr double kRecentDays = 180.0;
constexpr double kLeastConfirmingSamples = 3.0;
constexpr double kConfirmingMargin = 0.15;

// The fit of a reference, from certainty, support, closeness and position in the neighbourhood.
constexpr double kMostCertainty = 0.15;
constexpr double kSupportWeight = 0.2;
constexpr double kClosenessWeight = 0.4;
constexpr double kPositionWeight = 0.25;
constexpr double kLeastSpread = 0.15;
constexpr double kUnconfirmedFit = 0.9;
constexpr double kLeastFit = 0.6;
/// A confirmed reference of at least this fit, in a neighbourhood within its band, is safe.
constexpr double kSafeFit = 0.8;

// The rank score: evidence, fit and the gain on a log scale up to kMostCountedGain. The evidence
// of the gap and of z each saturates at 1 (a gap of 2, a z of 4).
constexpr double kEvidenceWeight = 0.1;
constexpr double kGapEvidence = 0.65;
constexpr double kGapEvidenceRate = 0.5;
constexpr double kZEvidence = 0.35;
constexpr double kZEvidenceRate = 0.25;
constexpr double kFitWeight = 0.85;
constexpr double kGainWeight = 0.05;
constexpr double kMostCountedGain = 5.0;
constexpr double kLn6 = 1.791759469228055;

/// e^(−kDistanceDecay × distance) for the distances a neighbourhood can hold.
const std::array<double, kLastRadius + 1>& distanceFactors()
{
    static const std::array<double, kLastRadius + 1> factors = [] {
        std::array<double, kLastRadius + 1> values {};
        for (std::int32_t distance = 0; distance <= kLastRadius; ++distance) {
            values[static_cast<std::size_t>(distance)] = std::exp(-kDistanceDecay * distance);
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
        [](const ShownEvent& event) { return event.ageDays < (event.skipped ? kSkippedRestDays : kShownRestDays); });
}

double ChartEvaluator::penalty(const std::string& key) const
{
    const auto found = context_.events.find(key);
    if (found == context_.events.end()) {
        return 0.0;
    }
    double largest = 0.0;
    for (const ShownEvent& event : found->second) {
        const double value = event.skipped ? (event.ageDays < kSkippedPenaltyDays ? kSkippedPenalty : 0.0)
                                           : (event.ageDays < kShownPenaltyDays ? kShownPenalty : 0.0);
        largest = std::max(largest, value);
    }
    return largest;
}

void ChartEvaluator::addNeighboursAt(std::size_t index, std::int32_t distance)
{
    const std::vector<PooledChart>& charts = context_.pool->charts();
    const PooledChart& candidate = charts[index];
    const double factor = distanceFactors()[static_cast<std::size_t>(distance)];
    for (const std::int32_t rank : { candidate.rank - distance, candidate.rank + distance }) {
        for (const std::size_t peer : context_.pool->neighboursAt(candidate.sc, rank)) {
            if (peer != index) {
                members_.push_back({ peer, rank, charts[peer].recency * factor });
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
    for (const std::size_t other : context_.pool->withMaxDjpowerNear(maxDjpower, kSameMaxDjpower)) {
        const Record& record = *charts[other].record;
        if (other != index && record.score > candidate.score && record.score - candidate.score <= reach
            && record.djpower && *record.djpower >= 0.0 && *record.djpower <= maxDjpower + kSameMaxDjpower
            && !(*record.djpower - base < kLeastGain)) {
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
    for (const std::size_t other : context_.pool->withMaxDjpowerNear(maxDjpower, kSameMaxDjpower)) {
        const Record& record = *charts[other].record;
        if (other == index || !(record.score > candidate.score) || !(record.score <= q60) || !(record.score <= q70)
            || !(record.score - candidate.score <= reach)) {
            continue;
        }
        if (!record.djpower || !(*record.djpower >= 0.0) || !(*record.djpower <= maxDjpower + kSameMaxDjpower)) {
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

bool ChartEvaluator::isCandidate(const PooledChart& chart) const
{
    const Record& candidate = *chart.record;
    return candidate.floor && candidate.maxDjpower && std::isfinite(*candidate.maxDjpower)
        && *candidate.maxDjpower > 0.0 && chart.knownTime && candidate.score >= kLeastScore
        && candidate.score < kPerfectScore && !heldBack(chart.key);
}

ChartEvaluator::Spread ChartEvaluator::spread()
{
    // The scores in stable order by score: the charts' score ranks order ties by input
    // position, which is the members' order.
    const std::vector<PooledChart>& charts = context_.pool->charts();
    ranked_.clear();
    for (std::size_t i = 0; i < members_.size(); ++i) {
        ranked_.emplace_back(charts[members_[i].chart].scoreRank, i);
    }
    std::sort(ranked_.begin(), ranked_.end());
    sorted_.clear();
    for (const auto& [scoreRank, position] : ranked_) {
        sorted_.emplace_back(charts[members_[position].chart].record->score, members_[position].weight);
    }
    Spread spread;
    spread.q60 = weightedQuantileOfSorted(sorted_, 0.6);
    spread.median = weightedQuantileOfSorted(sorted_, 0.5);
    spread.q70 = weightedQuantileOfSorted(sorted_, 0.7);
    const double mad = medianDeviation(spread.median);
    spread.scale = std::max(mad * kDeviationToSigma, kLeastScale);
    spread.band = std::clamp((kPerfectScore - spread.median) * kBandShare, kLeastBand, kMostBand);
    return spread;
}

bool ChartEvaluator::thinAbove(const PooledChart& chart, std::vector<const Neighbour*>& above) const
{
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
    return sumOf(belowWeights) / sumOf(weights_) > kMostBelowShare
        && !(effectiveSampleSize(aboveWeights) >= kLeastAboveSamples);
}

std::optional<Recommendation> ChartEvaluator::bestReference(
    std::size_t index, const Judgement& judgement, const std::vector<const Neighbour*>& above) const
{
    const std::vector<PooledChart>& charts = context_.pool->charts();
    const PooledChart& chart = charts[index];
    const Record& candidate = *chart.record;
    const Spread& spread = judgement.spread;
    const double certainty = std::clamp(kMostCertainty * (1.0 - spread.scale / kMostScale), 0.0, kMostCertainty);
    const double spreadAbove = std::max(spread.q60 - spread.median + kLeastSpread, kLeastSpread);
    const double evidence = kEvidenceWeight
        * (kGapEvidence * std::min(judgement.gap * kGapEvidenceRate, 1.0)
            + kZEvidence * std::min(judgement.z * kZEvidenceRate, 1.0));
    const double eventPenalty = penalty(chart.key);

    std::optional<Recommendation> best;
    std::vector<double> supportWeights;
    std::vector<double> recentWeights;
    std::vector<WeightedValue> recentScores;
    for (const std::size_t reference : references(index, spread.q60, spread.q70, judgement.reach)) {
        const Record& target = *charts[reference].record;
        const double gain = *target.djpower - judgement.base;
        if (gain < kLeastGain) {
            continue;
        }
        supportWeights.clear();
        recentWeights.clear();
        recentScores.clear();
        for (const Neighbour* member : above) {
            const PooledChart& supporter = charts[member->chart];
            if (supporter.record->score >= target.score - kSupportMargin) {
                supportWeights.push_back(member->weight);
                if (supporter.ageDays <= kRecentDays) {
                    recentWeights.push_back(member->weight);
                    recentScores.emplace_back(supporter.record->score, member->weight);
                }
            }
        }
        const double support = effectiveSampleSize(supportWeights);
        if (support < kLeastSupport) {
            continue;
        }
        const bool confirmed = effectiveSampleSize(recentWeights) >= kLeastConfirmingSamples
            && weightedQuantile(recentScores, 0.5) >= candidate.score + kConfirmingMargin;
        const double position = std::clamp(1.0 - std::max(target.score - spread.median, 0.0) / spreadAbove, 0.0, 1.0);
        const double fit = (confirmed ? 1.0 : kUnconfirmedFit)
            * (certainty + kSupportWeight * std::min(support / kFullSupport, 1.0)
                + kClosenessWeight * (1.0 - (target.score - candidate.score) / judgement.reach)
                + kPositionWeight * position);
        if (fit < kLeastFit) {
            continue;
        }
        const double rankScore = evidence + kFitWeight * fit
            + kGainWeight * std::log(1.0 + std::min(gain, kMostCountedGain)) / kLn6 - eventPenalty;
        if (!best || rankScore > best->rankScore) {
            const bool safe = confirmed && fit >= kSafeFit && spread.scale <= spread.band;
            best = Recommendation { candidate, target.score, *target.djpower, gain, safe, fit, rankScore,
                judgement.samples, judgement.inside };
        }
    }
    return best;
}

std::optional<Recommendation> ChartEvaluator::evaluate(std::size_t index, bool& evaluated)
{
    const PooledChart& chart = context_.pool->charts()[index];
    const Record& candidate = *chart.record;
    if (!isCandidate(chart)) {
        return std::nullopt;
    }
    Judgement judgement;
    judgement.samples = collectNeighbours(index);
    if (!(judgement.samples >= kLeastSamples)) {
        return std::nullopt;
    }
    evaluated = true;

    // The tests below only skip the chart, so their order is free: the cheap ones that need no
    // statistics of the neighbourhood come first.
    judgement.inside = context_.boardKeys.contains(chart.key);
    const std::optional<double> line = *candidate.newTab ? context_.newLine : context_.basicLine;
    judgement.base = judgement.inside ? *candidate.djpower : line.value_or(0.0);
    if (*candidate.maxDjpower - judgement.base < kLeastGain) {
        return std::nullopt;
    }
    judgement.reach = std::clamp((kPerfectScore - candidate.score) * kReachShare, kLeastReach, kMostReach);
    if (!mayGain(index, judgement.base, judgement.reach)) {
        return std::nullopt;
    }

    judgement.spread = spread();
    judgement.gap = judgement.spread.q60 - candidate.score;
    if (judgement.gap < kLeastGap || judgement.spread.scale > kMostScale) {
        return std::nullopt;
    }
    judgement.z = judgement.gap / judgement.spread.scale;
    if (judgement.z < kLeastZ || judgement.spread.scale > kMostBandsOfScale * judgement.spread.band) {
        return std::nullopt;
    }

    std::vector<const Neighbour*> above;
    if (thinAbove(chart, above)) {
        return std::nullopt;
    }
    return bestReference(index, judgement, above);
}

} // namespace djmax
