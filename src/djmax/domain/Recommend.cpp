/*
 * Turns one key mode's records into a ranked list of recommendations. Empty, incomplete or
 * contradictory input ends early with a message; otherwise the deduplicated records feed a chart
 * pool and a context, and a ChartEvaluator judges the charts one by one. The results are sorted
 * with safe ones first and, when a limit is set, thinned out for variety. The context holds a
 * pointer to the pool, so the pool must outlive it.
 */
#include "djmax/domain/Recommend.h"

#include "djmax/domain/DomainTexts.h"

#include "core/record/DoubleBits.h"
#include "djmax/domain/Board.h"
#include "djmax/domain/ChartEvaluator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace djmax {

namespace {

// `newTab` is tested for presence, not for its value, so a record with newTab false can be
// complete. A DJ POWER of 0 passes, while NaN, infinity and negative values do not.
bool isComplete(const Record& record)
{
    return record.newTab && record.djpower && std::isfinite(*record.djpower) && *record.djpower >= 0.0;
}

/// One record per chart key, the first of each; nothing when two records of a key differ.
std::optional<std::vector<Record>> uniqueCharts(std::span<const Record> records)
{
    std::vector<Record> charts;
    std::unordered_map<std::string, std::size_t> byKey;
    byKey.reserve(records.size());
    for (const Record& record : records) {
        // `charts.size()` is the index the record gets if it is pushed next. For a repeated key
        // the map stays as it was, and `slot` leads to the first record.
        const auto [slot, inserted] = byKey.try_emplace(record.key(), charts.size());
        if (inserted) {
            charts.push_back(record);
        } else if (!(charts[slot->second] == record)) {
            return std::nullopt;
        }
    }
    return charts;
}

EvaluationContext contextFor(const ChartPool& pool, std::span<const Record> charts, std::int32_t button,
    std::span<const RecommendationEvent> events, std::int64_t now)
{
    EvaluationContext context;
    context.pool = &pool;
    const Board ranked = board(charts);
    for (const Record& entry : ranked.basic) {
        context.boardKeys.insert(entry.key());
    }
    for (const Record& entry : ranked.new_) {
        context.boardKeys.insert(entry.key());
    }
    context.basicLine = ranked.cutoff(false);
    context.newLine = ranked.cutoff(true);
    for (const RecommendationEvent& event : events) {
        // Events stamped after `now` are dropped, so daysBetween is never given a start later than
        // its end.
        if (event.button == button && event.shownAt <= now) {
            context.events[event.chartKey].push_back({ daysBetween(event.shownAt, now), event.skipped });
        }
    }
    return context;
}

/// Picks up to `limit` items from the ranked list, preferring among near-equal items one
/// whose song, floor and part repeat the picks so far the least.
std::vector<Recommendation> diversify(
    std::vector<Recommendation> pool, std::int32_t limit, const CancellationCheck& checkCancelled)
{
    std::vector<Recommendation> selected;
    // The size is compared as a signed number, so a limit of 0 or below selects nothing.
    while (!pool.empty() && static_cast<std::int64_t>(selected.size()) < limit) {
        checkCancelled();
        // Erasing keeps the order, so the front is the best ranked item left. The reference must
        // not be read once the pick has been moved out.
        const Recommendation& top = pool.front();
        std::size_t pick = 0;
        std::int32_t fewest = std::numeric_limits<std::int32_t>::max();
        for (std::size_t i = 0; i < pool.size(); ++i) {
            const Recommendation& item = pool[i];
            // The negated comparisons also shut out NaN differences. With a top rankScore of 0.80,
            // an item at 0.78 can compete and one at 0.75 cannot; a fit above the top's passes. If
            // nothing qualifies, `pick` stays 0 and the loop still advances.
            if (item.safe != top.safe || !(top.rankScore - item.rankScore <= 0.03) || !(top.fit - item.fit <= 0.04)) {
                continue;
            }
            std::int32_t repetition = 0;
            for (const Recommendation& chosen : selected) {
                // A shared song weighs more than floor and part together: same song and part on
                // another floor adds 4. Two absent floors count as equal.
                repetition += chosen.record.title == item.record.title ? 3 : 0;
                repetition += chosen.record.floor == item.record.floor ? 1 : 0;
                repetition += chosen.record.newTab == item.record.newTab ? 1 : 0;
            }
            // The strict comparison lets the better ranked item win a tie, so the first pick, when
            // all counts are 0, is the front.
            if (repetition < fewest) {
                fewest = repetition;
                pick = i;
            }
        }
        selected.push_back(std::move(pool[pick]));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return selected;
}

} // namespace

RecommendationResult recommend(std::span<const Record> records, std::int32_t button,
    std::span<const RecommendationEvent> events, std::int64_t now, std::int32_t limit,
    const CancellationCheck& checkCancelled)
{
    if (records.empty()) {
        return { {}, std::string(texts::kRefreshFirst) };
    }
    if (!std::all_of(records.begin(), records.end(), isComplete)) {
        return { {}, std::string(texts::kIncompleteRecords) };
    }
    const std::optional<std::vector<Record>> charts = uniqueCharts(records);
    if (!charts) {
        return { {}, std::string(texts::kIncompleteRecords) };
    }

    const ChartPool pool(*charts, now);
    const EvaluationContext context = contextFor(pool, *charts, button, events, now);
    ChartEvaluator evaluator(context);
    // Shared by all evaluate calls; at the end it decides which of the two closing messages is
    // returned.
    bool evaluated = false;
    std::vector<Recommendation> results;
    for (std::size_t i = 0; i < charts->size(); ++i) {
        checkCancelled();
        if (std::optional<Recommendation> best = evaluator.evaluate(i, evaluated)) {
            results.push_back(std::move(*best));
        }
    }

    // Stability keeps input order among equal scores.
    std::stable_sort(results.begin(), results.end(), [](const Recommendation& a, const Recommendation& b) {
        if (a.safe != b.safe) {
            return a.safe;
        }
        return core::compareDoubles(a.rankScore, b.rankScore) > 0;
    });
    std::vector<Recommendation> items
        = limit == kNoLimit ? std::move(results) : diversify(std::move(results), limit, checkCancelled);
    return { std::move(items), std::string(evaluated ? texts::kNothingSuitable : texts::kTooFewSimilar) };
}

} // namespace djmax
