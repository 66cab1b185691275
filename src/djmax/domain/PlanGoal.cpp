/*
 * Plans a greedy route to a goal by replaying improvements on a private copy of the player's
 * records. Early returns handle a missing snapshot, a goal already met and a missing conversion
 * factor. Otherwise each round tries every remaining candidate against the simulated board, ranks
 * those that raise its total, and applies the best one to the copy. The next round therefore
 * measures gains on the board the earlier steps left behind, so the order of steps matters.
 */
#include "djmax/domain/PlanGoal.h"

#include "djmax/domain/DomainTexts.h"

#include "core/Failure.h"
#include "core/record/DoubleBits.h"
#include "djmax/domain/BoardTotals.h"
#include "djmax/domain/ConversionFactor.h"
#include "djmax/domain/Snapshot.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace djmax {

namespace {

constexpr std::size_t kMostSteps = 11;
// Slack for rounding, used both to decide that a goal is covered and to ignore gains that are
// practically zero.
constexpr double kEpsilon = 1e-8;

// One candidate tried on the current board: its position in the simulated records, its gain in
// conversion points, and the board total it would produce.
struct Option {
    Recommendation recommendation;
    double converted;
    std::size_t index;
    double total;
};

/// The records with later duplicates of a chart key dropped, and each key's position.
std::vector<Record> firstOfEachKey(
    const std::vector<Record>& records, std::unordered_map<std::string, std::size_t>& positions)
{
    std::vector<Record> unique;
    for (const Record& record : records) {
        // The size is taken before the push, so the stored position is the index the record is
        // about to get. A repeated key changes neither container.
        if (positions.try_emplace(record.key(), unique.size()).second) {
            unique.push_back(record);
        }
    }
    return unique;
}

std::vector<Recommendation> distinctCharts(std::vector<Recommendation> items)
{
    std::unordered_set<std::string> seen;
    std::erase_if(items, [&](const Recommendation& item) { return !seen.insert(item.record.key()).second; });
    return items;
}

/// Orders options: safe first, then higher fit in steps of 0.05, then those that cover the
/// rest with the least overshoot, then the larger converted gain, then the higher rank.
void rank(std::vector<Option>& options, double rest)
{
    // Uses the same slack as the planning loop, so an option counted as covering here also ends
    // the loop.
    const auto covers = [rest](const Option& option) { return rest <= option.converted + kEpsilon; };
    // Smaller is better on both branches. With rest 5, gains of 6 and 8 give 1 and 3, so 6 wins;
    // gains of 2 and 4 give -2 and -4, so 4 wins.
    const auto distance
        = [&](const Option& option) { return covers(option) ? option.converted - rest : -option.converted; };
    std::stable_sort(options.begin(), options.end(), [&](const Option& a, const Option& b) {
        const Recommendation& x = a.recommendation;
        const Recommendation& y = b.recommendation;
        if (x.safe != y.safe) {
            return x.safe;
        }
        // Whole buckets keep the ordering transitive, which a "nearly equal" test would not. Fits
        // of 0.91 and 0.93 both fall in bucket 18 and tie, while 0.96 falls in 19 and goes first.
        const std::int32_t fitX = core::truncateToInt32(x.fit / 0.05);
        const std::int32_t fitY = core::truncateToInt32(y.fit / 0.05);
        if (fitX != fitY) {
            return fitX > fitY;
        }
        if (covers(a) != covers(b)) {
            return covers(a);
        }
        if (const int order = core::compareDoubles(distance(a), distance(b)); order != 0) {
            return order < 0;
        }
        return core::compareDoubles(x.rankScore, y.rankScore) > 0;
    });
}

} // namespace

GoalPlan planGoal(double target, const Snapshot* snapshot, std::span<const RecommendationEvent> events,
    std::int64_t now, const CancellationCheck& checkCancelled)
{
    // The finite test also turns away NaN, which would upset the comparisons below.
    core::require(std::isfinite(target) && target >= 0.0 && target <= 10000.0);
    if (snapshot == nullptr) {
        return { target, std::nullopt, {}, std::nullopt, std::string(texts::kBindAndRefreshFirst) };
    }
    std::optional<double> current;
    // An unusable conversion leaves this empty, so the goal is not reported as reached and the
    // remaining distance stays unknown.
    if (snapshot->djClass && std::isfinite(snapshot->djClass->djPowerConversion)
        && snapshot->djClass->djPowerConversion >= 0.0) {
        current = snapshot->djClass->djPowerConversion;
    }
    if (current && target <= *current) {
        return { target, current, {}, 0.0, std::string(texts::kGoalReached) };
    }
    const std::optional<double> factor = conversionFactor(*snapshot);
    if (!factor) {
        const std::optional<double> remaining
            = current ? std::optional(std::max(0.0, target - *current)) : std::nullopt;
        return { target, current, {}, remaining, std::string(texts::kNoConversion) };
    }

    // Asks for recommendations without a limit, because many may be filtered out below and each
    // step uses one up.
    const RecommendationResult result
        = recommend(snapshot->scores.records, snapshot->scores.button, events, now, kNoLimit, checkCancelled);
    std::unordered_map<std::string, std::size_t> positions;
    std::vector<Record> sim = firstOfEachKey(snapshot->scores.records, positions);
    // This dereference depends on conversionFactor having returned nothing for a snapshot without
    // djClass.
    const double conversion = snapshot->djClass->djPowerConversion;
    // The baseline comes from the deduplicated records, the same list the simulated totals are
    // built from, so their difference holds only the planned improvements.
    const double startTotal = BoardTotals(sim).total();
    std::vector<Recommendation> candidates = distinctCharts(result.items);
    double after = conversion;
    std::vector<GoalStep> steps;

    while (!(target <= after + kEpsilon) && !candidates.empty() && steps.size() < kMostSteps) {
        checkCancelled();
        // Rebuilt each round because the previous step changed a record in the simulation.
        const BoardTotals totals(sim);
        std::vector<Option> options;
        for (const Recommendation& candidate : candidates) {
            const auto found = positions.find(candidate.record.key());
            if (found == positions.end()) {
                continue;
            }
            const Record& record = sim[found->second];
            // The comparisons are negated so that a NaN on either side skips the candidate. What
            // passes must raise both the DJ POWER and the score of the simulated record, within
            // the chart's maximum and 100 percent.
            if (!record.maxDjpower || !std::isfinite(candidate.referenceDp) || !record.djpower
                || !(*record.djpower < candidate.referenceDp) || !(candidate.referenceDp <= *record.maxDjpower + 0.0001)
                || !(candidate.target <= 100.0) || !(record.score < candidate.target)) {
                continue;
            }
            // Gain is the change of the whole board's total, which need not equal the chart's own
            // DJ POWER increase.
            const double improved = totals.totalWith(found->second, candidate.referenceDp);
            const double gain = improved - totals.total();
            if (gain > kEpsilon) {
                Recommendation step = candidate;
                step.gain = gain;
                options.push_back({ std::move(step), *factor * gain, found->second, improved });
            }
        }
        rank(options, target - after);
        if (options.empty()) {
            break;
        }
        const Option& chosen = options.front();
        Record& improved = sim[chosen.index];
        improved.score = chosen.recommendation.target;
        improved.djpower = chosen.recommendation.referenceDp;
        // Measured from the starting total instead of adding up step gains. From 9000 with factor
        // 0.5, a total 40 above the start gives 9020; the result is capped at 10000.
        after = std::min(conversion + *factor * (chosen.total - startTotal), 10000.0);
        steps.push_back({ chosen.recommendation, chosen.converted, after, std::max(0.0, target - after) });
        const std::string key = chosen.recommendation.record.key();
        // A chart is used at most once, so the candidate list shrinks with every step taken.
        std::erase_if(candidates, [&](const Recommendation& candidate) { return candidate.record.key() == key; });
    }

    const double remaining = std::max(0.0, target - after);
    // With no steps, the message from recommend is passed on in place of a route message.
    std::string message = steps.empty() ? result.message
        : remaining <= kEpsilon         ? std::string(texts::kRouteCoversGap)
                                        : std::string(texts::kRouteCoversPart);
    return { target, conversion, std::move(steps), remaining, std::move(message) };
}

} // namespace djmax
