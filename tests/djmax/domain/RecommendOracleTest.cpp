// A plain transcription of the recommendation rules, with none of the indexes, early exits
// and precomputations of the library, run against the generated player: both must agree bit
// for bit, so that the fast path can never drift from the rules.

#include "core/record/DoubleBits.h"
#include "djmax/domain/Board.h"
#include "djmax/domain/Recommend.h"
#include "djmax/domain/WeightedStatistics.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace djmax {
namespace {

// One neighbour of a candidate chart. The record pointer leads into the oracle's own list of
// charts, which must not grow once members exist.
struct Member {
    const Record* record;
    std::int32_t rank;
    double weight;
};

// Both times are in milliseconds, 86400000 to a day. The result is negative when from lies after
// to.
double days(std::int64_t from, std::int64_t to)
{
    return static_cast<double>(to - from) / 86400000.0;
}

// Takes each chart as a candidate, gathers neighbours of similar floor, and asks whether its score
// lags behind theirs. If so, it looks for a reachable score among the player's own records with
// the same maximum power and keeps the best such goal. Each failed rule skips the candidate or the
// goal with continue.
std::vector<Recommendation> oracle(const std::vector<Record>& input, std::int32_t button,
    const std::vector<RecommendationEvent>& events, std::int64_t now)
{
    std::vector<Record> charts;
    std::set<std::string> seen;
    for (const Record& r : input) {
        // The first record of a chart wins; later ones are dropped before the board is built, so
        // they influence nothing.
        if (seen.insert(r.key()).second) {
            charts.push_back(r);
        }
    }
    const Board b = board(charts);
    std::set<std::string> boardKeys;
    for (const Record& r : b.basic) {
        boardKeys.insert(r.key());
    }
    for (const Record& r : b.new_) {
        boardKeys.insert(r.key());
    }
    // Index 0 holds the floors of all other patterns, index 1 those of SC, which is ranked apart.
    std::set<std::int32_t> floors[2];
    for (const Record& r : charts) {
        if (r.floor) {
            floors[r.pattern == "SC"].insert(*r.floor);
        }
    }
    std::vector<std::int32_t> ranks(charts.size(), -1);
    std::vector<std::optional<std::int64_t>> times(charts.size());
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const Record& r = charts[i];
        if (r.floor) {
            const std::set<std::int32_t>& kind = floors[r.pattern == "SC"];
            // The rank is the position among the distinct floors of its kind: floors 100, 110 and
            // 150 get ranks 0, 1 and 2, so gaps between floors do not matter. Charts without a
            // floor stay at -1.
            ranks[i] = static_cast<std::int32_t>(std::distance(kind.begin(), kind.find(*r.floor)));
        }
        const auto t = r.updatedMillis();
        // A time up to one minute ahead of now is tolerated; anything later is treated as unknown.
        times[i] = t && *t <= now + 60000 ? t : std::nullopt;
    }
    // The index is computed from the address, so both lambdas work only for references into
    // charts, never for a copy of a record.
    const auto rankOf = [&](const Record& r) { return ranks[static_cast<std::size_t>(&r - charts.data())]; };
    const auto known = [&](const Record& r) { return times[static_cast<std::size_t>(&r - charts.data())]; };
    std::vector<Recommendation> results;
    for (const Record& c : charts) {
        // A perfect 100 leaves nothing to recommend, so it is no candidate, though it may still
        // serve as a neighbour.
        if (!c.floor || !c.maxDjpower || !std::isfinite(*c.maxDjpower) || *c.maxDjpower <= 0 || !known(c)
            || c.score < 90 || c.score >= 100) {
            continue;
        }
        double penalty = 0.0;
        bool held = false;
        for (const RecommendationEvent& e : events) {
            if (e.button != button || e.shownAt > now || e.chartKey != c.key()) {
                continue;
            }
            const double age = days(e.shownAt, now);
            // A skipped recommendation keeps its chart out for 7 days, one merely shown for 1 day.
            held = held || age < (e.skipped ? 7.0 : 1.0);
            // The largest penalty applies, not the sum. Shown 3 days ago costs 0.35 and skipped 10
            // days ago 0.15; after 7 and 30 days respectively the cost is gone.
            penalty = std::max(penalty, e.skipped ? (age < 30 ? 0.15 : 0.0) : (age < 7 ? 0.35 : 0.0));
        }
        if (held) {
            continue;
        }
        const std::int32_t candRank = rankOf(c);
        std::vector<Member> n;
        double s = 0.0;
        // The search widens from 2 to 4 ranks and stops once the effective sample reaches 7.
        // Neighbours are collected afresh each round, and those of the last round are used below.
        for (std::int32_t radius = 2; radius <= 4; ++radius) {
            n.clear();
            for (const Record& p : charts) {
                if ((p.pattern == "SC") != (c.pattern == "SC") || !p.floor || &p == &c || p.score < 90 || p.score > 100
                    || !known(p)) {
                    continue;
                }
                const std::int32_t dist = std::abs(rankOf(p) - candRank);
                if (dist > radius) {
                    continue;
                }
                // Tolerated times slightly ahead of now would give a negative age and a weight
                // above 1.
                const double age = std::max(0.0, days(*known(p), now));
                // Weight falls with age and distance. A fresh play at the same rank weighs 1.0 and
                // one two ranks away about 0.33; after 120 days the age factor is about 0.78 and
                // it never drops below 0.65.
                n.push_back({ &p, rankOf(p), (0.65 + 0.35 * std::exp(age / -120)) * std::exp(-0.55 * dist) });
            }
            std::vector<double> weights;
            for (const Member& m : n) {
                weights.push_back(m.weight);
            }
            s = effectiveSampleSize(weights);
            if (s >= 7) {
                break;
            }
        }
        if (s < 7) {
            continue;
        }
        std::vector<WeightedValue> scores;
        for (const Member& m : n) {
            scores.emplace_back(m.record->score, m.weight);
        }
        const double q60 = weightedQuantile(scores, 0.6);
        const double med = weightedQuantile(scores, 0.5);
        std::vector<WeightedValue> deviations;
        for (const Member& m : n) {
            deviations.emplace_back(std::abs(m.record->score - med), m.weight);
        }
        // The median absolute deviation, scaled by 1.4826 to compare with a standard deviation. If
        // all neighbours have the same score it would be 0, and the floor of 0.12 keeps the
        // division for z defined.
        const double scale = std::max(weightedQuantile(deviations, 0.5) * 1.4826, 0.12);
        // The tolerated spread shrinks towards a perfect score: a median of 98 gives 0.7, while
        // 99.5 would give 0.175 and is raised to 0.3.
        const double band = std::clamp((100 - med) * 0.35, 0.3, 1.5);
        const double gap = q60 - c.score;
        if (gap < 0.1 || scale > 1.5) {
            continue;
        }
        const double z = gap / scale;
        // The gap must also stand out from the spread: 0.1 passes at scale 0.12 with z about 0.83,
        // but fails at scale 0.2 with z 0.5.
        if (z < 0.7 || scale > 2 * band) {
            continue;
        }
        std::vector<const Member*> above;
        double belowSum = 0.0;
        double allSum = 0.0;
        std::vector<double> aboveWeights;
        std::vector<double> belowWeights;
        std::vector<double> allWeights;
        for (const Member& m : n) {
            allWeights.push_back(m.weight);
            // Takes in the candidate's own rank and the next one. Neighbours further up enter only
            // the total weight.
            if (m.rank >= candRank && m.rank <= candRank + 1) {
                above.push_back(&m);
                aboveWeights.push_back(m.weight);
            } else if (m.rank < candRank) {
                belowWeights.push_back(m.weight);
            }
        }
        for (const double w : belowWeights) {
            belowSum += w;
        }
        for (const double w : allWeights) {
            allSum += w;
        }
        // Rejects a candidate whose evidence comes mostly from lower ranks, unless enough
        // neighbours at its own rank or just above back it up.
        if (belowSum / allSum > 0.75 && effectiveSampleSize(aboveWeights) < 3) {
            continue;
        }
        const bool inside = boardKeys.contains(c.key());
        // The gain is measured against what the chart already contributes if it is on the board,
        // else against the cutoff of its part, or 0 if there is none.
        const double base = inside ? *c.djpower : b.cutoff(*c.newTab).value_or(0.0);
        if (*c.maxDjpower - base < 0.05) {
            continue;
        }
        // How far the score may be asked to rise: 1.0 from 98, at most 2.0 from 96 or below, and
        // at least 0.35 near 100.
        const double reach = std::clamp((100 - c.score) * 0.5, 0.35, 2.0);
        const double q70 = weightedQuantile(scores, 0.7);
        std::map<std::uint64_t, const Record*> byScore;
        for (const Record& p : charts) {
            // Equal maximum power, within 0.0001, lets another chart's score and power stand in
            // for what the candidate would earn. The negated comparison also rejects a NaN score.
            if (&p == &c || !p.maxDjpower || std::abs(*p.maxDjpower - *c.maxDjpower) > 0.0001 || !(p.score > c.score)
                || p.score > q60 || p.score > q70 || p.score - c.score > reach || !p.djpower || *p.djpower < 0
                || *p.djpower > *c.maxDjpower + 0.0001) {
                continue;
            }
            // A reference to the map's slot, so assigning to it stores the record. Of several
            // records with the same score the one with the lowest power stays, which keeps the
            // promised gain cautious.
            const Record*& kept = byScore[core::canonicalBits(p.score)];
            if (kept == nullptr || core::compareDoubles(*p.djpower, *kept->djpower) < 0) {
                kept = &p;
            }
        }
        std::vector<const Record*> references;
        for (const auto& [bits, r] : byScore) {
            references.push_back(r);
        }
        // Goals are tried from the lowest score up, which decides ties further down.
        std::sort(
            references.begin(), references.end(), [](const Record* x, const Record* y) { return x->score < y->score; });
        const double certainty = std::clamp(0.15 * (1 - scale / 1.5), 0.0, 0.15);
        // The lower bound of 0.15 keeps the division for p away from zero.
        const double spread = std::max(q60 - med + 0.15, 0.15);
        // At most 0.1, reached at a gap of 2 and a z of 4. A gap of 1 with z 2 gives 0.05.
        const double evidence = 0.1 * (0.65 * std::min(gap * 0.5, 1.0) + 0.35 * std::min(z * 0.25, 1.0));
        std::optional<Recommendation> best;
        for (const Record* f : references) {
            const double gain = *f->djpower - base;
            if (gain < 0.05) {
                continue;
            }
            std::vector<double> support;
            std::vector<double> recent;
            std::vector<WeightedValue> recentScores;
            for (const Member* m : above) {
                // Neighbours up to 0.15 short of the goal still support it.
                if (m->record->score >= f->score - 0.15) {
                    support.push_back(m->weight);
                    if (days(*known(*m->record), now) <= 180) {
                        recent.push_back(m->weight);
                        recentScores.emplace_back(m->record->score, m->weight);
                    }
                }
            }
            const double s1 = effectiveSampleSize(support);
            if (s1 < 2.5) {
                continue;
            }
            const bool confirmed
                = effectiveSampleSize(recent) >= 3 && weightedQuantile(recentScores, 0.5) >= c.score + 0.15;
            // Is 1 for goals up to the median and falls to 0 one spread above it: with a median of
            // 98 and a spread of 0.5, a goal of 98.25 gives 0.5.
            const double p = std::clamp(1 - std::max(f->score - med, 0.0) / spread, 0.0, 1.0);
            // The four parts can reach at most 0.15, 0.2, 0.4 and 0.25, so fit never exceeds 1, or
            // 0.9 without recent confirmation.
            const double fit = (confirmed ? 1.0 : 0.9)
                * (certainty + 0.2 * std::min(s1 / 7, 1.0) + 0.4 * (1 - (f->score - c.score) / reach) + 0.25 * p);
            if (fit < 0.6) {
                continue;
            }
            // Dividing by log 6 makes the gain term reach its full 0.05 at a gain of 5, where it
            // is capped.
            const double rankScore
                = evidence + 0.85 * fit + 0.05 * std::log(1 + std::min(gain, 5.0)) / std::log(6.0) - penalty;
            // Strictly greater, so on a tie the earlier and therefore lower goal stays.
            if (!best || rankScore > best->rankScore) {
                best = Recommendation { c, f->score, *f->djpower, gain, confirmed && fit >= 0.8 && scale <= band, fit,
                    rankScore, s, inside };
            }
        }
        if (best) {
            results.push_back(*best);
        }
    }
    // Safe recommendations come first, then the higher rank score. The stable sort leaves equals
    // in the order of the input records.
    std::stable_sort(results.begin(), results.end(), [](const Recommendation& x, const Recommendation& y) {
        return x.safe != y.safe ? x.safe : core::compareDoubles(x.rankScore, y.rankScore) > 0;
    });
    return results;
}

TEST(RecommendOracle, TheLibraryAgreesWithAPlainReadingOfTheRules)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    for (const Snapshot& snapshot : fixture.snapshots) {
        const std::int32_t button = snapshot.scores.button;
        const std::vector<Recommendation> expected
            = oracle(snapshot.scores.records, button, fixture.events, fixture.kNow);
        // Runs without a limit so that the complete lists are compared, not just their tops.
        const RecommendationResult actual
            = recommend(snapshot.scores.records, button, fixture.events, fixture.kNow, kNoLimit, [] {});
        // Two empty lists would agree without proving anything.
        EXPECT_FALSE(expected.empty()) << button;
        EXPECT_EQ(actual.items, expected) << button;
    }
}

} // namespace
} // namespace djmax
