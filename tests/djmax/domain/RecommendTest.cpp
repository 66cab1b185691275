/*
 * Checks recommend() against small hand-built record sets and one generated player. Most tests
 * take scenario::basic(), which yields exactly one recommendation, alter a record or add an event,
 * and read the effect from the items, the message or effectiveSamples. run() fills in key mode 4,
 * kNow, no limit and a check that never cancels, so a call states only what it varies. The
 * ordering tests need several equal candidates and build them around the same neighbours.
 */
#include "djmax/domain/Recommend.h"
#include "RecommendationScenario.h"
#include "djmax/domain/WeightedStatistics.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

namespace djmax {
namespace {

using namespace scenario;

const CancellationCheck kNeverCancelled = [] {};

RecommendationResult run(const std::vector<Record>& records, const std::vector<RecommendationEvent>& events = {},
    std::int32_t limit = kNoLimit, std::int64_t now = kNow)
{
    return recommend(records, 4, events, now, limit, kNeverCancelled);
}

RecommendationEvent event(std::string chartKey, double daysAgo, bool skipped, std::int32_t button = 4)
{
    RecommendationEvent e;
    e.button = button;
    e.chartKey = std::move(chartKey);
    e.shownAt = kNow - static_cast<std::int64_t>(daysAgo * kDay);
    e.skipped = skipped;
    return e;
}

TEST(RecommendData, EmptyOrIncompleteRecordsExplainTheEmptyList)
{
    EXPECT_EQ(run({}).message, "先刷新成绩");

    std::vector<Record> withoutPart = basic();
    // One missing newTab in a mere neighbour (index 3) is enough to fail the data as a whole; the
    // record is not simply skipped.
    withoutPart[3].newTab.reset();
    EXPECT_EQ(run(withoutPart).message, "成绩资料不完整");

    std::vector<Record> negative = basic();
    negative[3].djpower = -0.5;
    EXPECT_EQ(run(negative).message, "成绩资料不完整");

    std::vector<Record> conflicting = basic();
    conflicting.push_back(conflicting[0]);
    conflicting.back().score = 95.01;
    EXPECT_EQ(run(conflicting).message, "成绩资料不完整");
    EXPECT_TRUE(run(conflicting).items.empty());
}

TEST(RecommendData, NegativeZeroAndIdenticalCopiesPass)
{
    const RecommendationResult reference = run(basic());
    std::vector<Record> records = basic();
    // An SC chart without floor is nobody's neighbour, candidate or reference.
    Record bystander = chart(40, "SC", 0, 92.0, -0.0, 70.0);
    bystander.floor.reset();
    records.push_back(bystander);
    // The exact copy of the candidate must count once; counted twice it could add an item or a
    // neighbour.
    records.push_back(records[0]);
    const RecommendationResult result = run(records);
    ASSERT_EQ(result.items.size(), 1U);
    EXPECT_EQ(result.items[0], reference.items[0]);
}

TEST(RecommendChart, RecommendsTheReferenceScoreOfAChartBelowItsNeighbours)
{
    const RecommendationResult result = run(basic());
    ASSERT_EQ(result.items.size(), 1U);
    const Recommendation& item = result.items[0];
    EXPECT_EQ(item.record, candidate());
    EXPECT_EQ(item.target, 95.2);
    EXPECT_EQ(item.referenceDp, 41.0);
    EXPECT_EQ(item.gain, 1.0);
    EXPECT_TRUE(item.safe);
    EXPECT_TRUE(item.inside);
    // Ten records less the candidate itself leave nine, and with the same floor and update time
    // each weighs 1.
    EXPECT_EQ(item.effectiveSamples, 9.0);
    EXPECT_GE(item.fit, 0.8);
    EXPECT_LT(item.fit, 1.0);
    // A list with items still says that nothing suitable was left over.
    EXPECT_EQ(result.message, "暂无合适推荐");
}

TEST(RecommendChart, AtOneHundredPercentAChartIsANeighbourButNoCandidate)
{
    std::vector<Record> records = basic();
    records.push_back(chart(30, "HD", 100, 100.0, 60.0, 60.0));
    const RecommendationResult result = run(records);
    ASSERT_EQ(result.items.size(), 1U);
    EXPECT_EQ(result.items[0].record.title, 1);
    EXPECT_EQ(result.items[0].effectiveSamples, 10.0);
}

TEST(RecommendChart, BelowNinetyPercentAChartIsNeitherCandidateNorNeighbour)
{
    std::vector<Record> records = basic();
    records.push_back(chart(30, "HD", 100, 89.99, 10.0, 60.0));
    const RecommendationResult result = run(records);
    ASSERT_EQ(result.items.size(), 1U);
    EXPECT_EQ(result.items[0].effectiveSamples, 9.0);
}

TEST(RecommendChart, UpdateTimesMoreThanAMinuteAheadAreUnknown)
{
    std::vector<Record> records = basic();
    // Two minutes past kNow is too far ahead, and a candidate without a usable time gives no item;
    // exactly one minute, set below, is still accepted.
    records[0].updatedAt = "2024-06-01T00:02:00Z";
    EXPECT_TRUE(run(records).items.empty());
    records[0].updatedAt = "2024-06-01T00:01:00Z";
    EXPECT_EQ(run(records).items.size(), 1U);
    // A neighbour from the future drops out of the neighbourhood.
    records[5].updatedAt = "2024-06-01T00:02:00Z";
    // records[0] still carries the accepted 00:01:00Z, so the candidate survives and only index 5
    // is lost: 9 - 1 = 8.
    EXPECT_EQ(run(records).items[0].effectiveSamples, 8.0);
}

TEST(RecommendNeighbourhood, OlderNeighboursWeighLess)
{
    std::vector<Record> records = basic();
    records.back().updatedAt = "2024-02-02T00:00:00Z"; // 120 days before
    // At 120 days the age part has decayed to exp(-1) = 0.3679, so the weight is 0.65 + 0.35 *
    // 0.3679 = 0.7788.
    const double old = 0.65 + 0.35 * std::exp(-1.0);
    const std::vector<double> weights { 1, 1, 1, 1, 1, 1, 1, 1, old };
    const RecommendationResult result = run(records);
    ASSERT_EQ(result.items.size(), 1U);
    EXPECT_NEAR(old, 0.7788, 0.0001);
    EXPECT_EQ(result.items[0].effectiveSamples, effectiveSampleSize(weights));
}

// The candidate on floor 103 starts with three neighbours of weight 1: the reference and two HD
// charts. Four more at distance 1 weigh exp(-0.55) = 0.577 each and still give fewer than 7
// effective samples. Distance 2 holds only charts at 80.0, so the search goes on to distance 3,
// where the two charts on floor 100 weigh exp(-1.65) = 0.192 each and are taken in.
TEST(RecommendNeighbourhood, GrowsUntilItHoldsSevenEffectiveSamples)
{
    // Floors 100..106 of the non-SC kind all exist; charts below 90 % only fill the ranks.
    std::vector<Record> records { chart(1, "MX", 103, 95.0, 40.0, 50.0), chart(2, "MX", 103, 95.2, 41.0, 50.0) };
    for (std::int32_t i = 0; i < 2; ++i) {
        records.push_back(chart(10 + i, "HD", 103, 97.0, 45.0, 60.0));
    }
    for (std::int32_t i = 0; i < 4; ++i) {
        records.push_back(chart(20 + i, "HD", 104, 97.0, 45.0, 60.0));
    }
    for (std::int32_t i = 0; i < 2; ++i) {
        records.push_back(chart(30 + i, "HD", 100, 97.0, 45.0, 60.0));
    }
    for (const std::int32_t floor : { 101, 102, 105, 106 }) {
        records.push_back(chart(floor, "HD", floor, 80.0, 20.0, 60.0));
    }
    const double one = std::exp(-0.55);
    const double three = std::exp(-0.55 * 3);
    // Guards the premise: if these seven already reached 7.0, the search could stop at distance 1
    // and the test would not show any growth.
    EXPECT_LT(effectiveSampleSize(std::vector<double> { 1, 1, 1, one, one, one, one }), 7.0);
    const RecommendationResult result = run(records);
    ASSERT_EQ(result.items.size(), 1U);
    EXPECT_EQ(result.items[0].record.title, 1);
    EXPECT_EQ(result.items[0].effectiveSamples,
        effectiveSampleSize(std::vector<double> { 1, 1, 1, one, one, one, one, three, three }));
}

TEST(RecommendNeighbourhood, TooFewSimilarScoresGiveTheirOwnMessage)
{
    std::vector<Record> records = basic();
    // Keeps the candidate, the reference and five HD charts, so the candidate has at most six
    // neighbours, short of the required seven.
    records.resize(7);
    const RecommendationResult result = run(records);
    EXPECT_TRUE(result.items.empty());
    EXPECT_EQ(result.message, "相近成绩不足");
}

TEST(RecommendNeighbourhood, EvaluatedChartsThatFailLaterGiveNothingSuitable)
{
    std::vector<Record> records = basic();
    records[1].djpower = 40.02; // the reference adds less than 0.05
    const RecommendationResult result = run(records);
    EXPECT_TRUE(result.items.empty());
    EXPECT_EQ(result.message, "暂无合适推荐");
}

// One event for the basic candidate. With shown false the penalty is not looked at. The name
// becomes part of the test name, so it must be unique and free of spaces.
struct EventCase {
    const char* name;
    double daysAgo;
    bool skipped;
    bool shown;
    double penalty;
};

class RecommendEvents : public ::testing::TestWithParam<EventCase> { };

TEST_P(RecommendEvents, HoldBackThenPenaliseRecentRecommendations)
{
    const double plain = run(basic()).items.at(0).rankScore;
    const RecommendationResult result = run(basic(), { event("1:MX", GetParam().daysAgo, GetParam().skipped) });
    if (!GetParam().shown) {
        EXPECT_TRUE(result.items.empty());
        return;
    }
    ASSERT_EQ(result.items.size(), 1U);
    EXPECT_EQ(result.items[0].rankScore, plain - GetParam().penalty);
}

// The cases straddle the age steps: a mere showing hides the chart at 0.5 days, costs 0.35 at 3
// and nothing at 8, whereas a skip still hides it at 5 days, costs 0.15 at 10 and nothing at 31.
INSTANTIATE_TEST_SUITE_P(Ages, RecommendEvents,
    ::testing::Values(EventCase { "ShownHalfADayAgo", 0.5, false, false, 0.0 },
        EventCase { "ShownThreeDaysAgo", 3.0, false, true, 0.35 },
        EventCase { "ShownEightDaysAgo", 8.0, false, true, 0.0 },
        EventCase { "SkippedFiveDaysAgo", 5.0, true, false, 0.0 },
        EventCase { "SkippedTenDaysAgo", 10.0, true, true, 0.15 },
        EventCase { "SkippedThirtyOneDaysAgo", 31.0, true, true, 0.0 }),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RecommendEventsScope, EventsOfAnotherKeyModeOrFromTheFutureChangeNothing)
{
    const RecommendationResult plain = run(basic());
    RecommendationEvent future = event("1:MX", 0.0, true);
    future.shownAt = kNow + 1;
    // Taken for key mode 4, the half-day-old skip would hide the chart; the other event lies a
    // single millisecond ahead of kNow.
    EXPECT_EQ(run(basic(), { event("1:MX", 0.5, true, 5), future }), plain);
}

/// Three equal candidates: two charts of song 1 and one of song 3.
std::vector<Record> threeCandidates()
{
    std::vector<Record> records { candidate(1, "MX"), candidate(1, "NM"), candidate(3, "MX"),
        chart(2, "MX", 100, 95.2, 41.0, 50.0) };
    for (Record& r : neighbours()) {
        records.push_back(std::move(r));
    }
    return records;
}

TEST(RecommendOrder, WithoutLimitItemsKeepChartOrderAmongEquals)
{
    const RecommendationResult result = run(threeCandidates());
    ASSERT_EQ(result.items.size(), 3U);
    EXPECT_EQ(result.items[0].record.key(), "1:MX");
    EXPECT_EQ(result.items[1].record.key(), "1:NM");
    EXPECT_EQ(result.items[2].record.key(), "3:MX");
    EXPECT_EQ(result.items[0].rankScore, result.items[2].rankScore);
}

TEST(RecommendOrder, TheDiversityPassPrefersAnotherSongAmongSimilarItems)
{
    // A limit of 11 exceeds the three items, so nothing is cut and the new order comes from the
    // diversity pass alone: 3:MX moves ahead of 1:NM because 1:MX already stands for song 1.
    const RecommendationResult result = run(threeCandidates(), {}, 11);
    ASSERT_EQ(result.items.size(), 3U);
    EXPECT_EQ(result.items[0].record.key(), "1:MX");
    EXPECT_EQ(result.items[1].record.key(), "3:MX");
    EXPECT_EQ(result.items[2].record.key(), "1:NM");
    EXPECT_EQ(run(threeCandidates(), {}, 2).items.size(), 2U);
}

TEST(RecommendOrder, ALimitOfZeroGivesNoItemsButKeepsTheMessage)
{
    const RecommendationResult result = run(threeCandidates(), {}, 0);
    EXPECT_TRUE(result.items.empty());
    EXPECT_EQ(result.message, "暂无合适推荐");
}

// A type of its own, so EXPECT_THROW proves that the check's own exception reaches the caller and
// not some other runtime_error.
struct Cancelled : std::runtime_error {
    Cancelled()
        : std::runtime_error("cancelled")
    {
    }
};

TEST(RecommendCancellation, StopsAtTheFirstChartButNotBeforeTheDataCheck)
{
    int calls = 0;
    const CancellationCheck cancel = [&] {
        ++calls;
        throw Cancelled();
    };
    EXPECT_THROW((void)recommend(basic(), 4, {}, kNow, kNoLimit, cancel), Cancelled);
    EXPECT_EQ(calls, 1);
    // Empty records are answered before the check is first asked, so this call returns normally
    // and calls stays at 1.
    EXPECT_EQ(recommend({}, 4, {}, kNow, kNoLimit, cancel).message, "先刷新成绩");
    EXPECT_EQ(calls, 1);
}

TEST(RecommendRealistic, RanksTheGeneratedPlayersChartsWithinTheirBounds)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    const Snapshot& snapshot = fixture.snapshot(4);
    const RecommendationResult all
        = recommend(snapshot.scores.records, 4, fixture.events, fixture.kNow, kNoLimit, kNeverCancelled);
    ASSERT_FALSE(all.items.empty());
    std::set<std::string> keys;
    for (std::size_t i = 0; i < all.items.size(); ++i) {
        const Recommendation& item = all.items[i];
        EXPECT_TRUE(keys.insert(item.record.key()).second);
        EXPECT_GE(item.fit, 0.6);
        EXPECT_LT(item.fit, 1.0);
        EXPECT_GE(item.effectiveSamples, 7.0);
        EXPECT_GT(item.target, item.record.score);
        EXPECT_GE(item.gain, 0.05);
        EXPECT_TRUE(!item.safe || item.fit >= 0.8);
        if (i > 0) {
            const Recommendation& previous = all.items[i - 1];
            // Safe items come first, and rankScore falls or stays equal within each group; on
            // bool, > means true before false.
            EXPECT_TRUE(
                previous.safe > item.safe || (previous.safe == item.safe && previous.rankScore >= item.rankScore));
        }
    }
    const RecommendationResult eleven
        = recommend(snapshot.scores.records, 4, fixture.events, fixture.kNow, 11, kNeverCancelled);
    EXPECT_EQ(eleven.items.size(), std::min<std::size_t>(11, all.items.size()));
    // Only membership is compared, since with a limit the diversity pass may put items in another
    // order than the full list.
    for (const Recommendation& item : eleven.items) {
        EXPECT_TRUE(keys.contains(item.record.key()));
    }
}

} // namespace
} // namespace djmax
