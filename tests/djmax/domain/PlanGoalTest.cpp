/*
 * Tests planGoal, which turns a target conversion score and a snapshot into a list of recommended
 * charts and a message. Most snapshots are built so that their DJ class agrees with the records,
 * because without a usable factor the plan has no steps. Choosing a maximum of 10000 makes the
 * factor 1, so gains on the board and gains in the score are the same number. The realistic cases
 * run on the shared fixture, and the last one follows a cancellation out of the call.
 */
#include "djmax/domain/PlanGoal.h"
#include "RecommendationScenario.h"
#include "core/Failure.h"
#include "djmax/domain/Board.h"
#include "djmax/domain/Snapshot.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace djmax {
namespace {

using namespace scenario;

// Returns without throwing, which lets the calculation go on.
const CancellationCheck kNever = [] {};

/// A snapshot of the given records whose DJ CLASS agrees with them: DJ POWER sum = board
/// total, conversion = factor × sum.
Snapshot agreeing(std::vector<Record> records, double maxDjPower, double conversion)
{
    // The total and the count are taken before the records are moved into the snapshot; afterwards
    // the vector can't be relied on.
    const double sum = board(records).total();
    const auto count = static_cast<std::int32_t>(records.size());
    return Snapshot { Scores { true, 8, "nick", 4, count, std::move(records) },
        DjClass { true, 8, "nick", sum, conversion, "SUPERSTAR I", maxDjPower }, std::nullopt, kNow };
}

// Passes no events and a fixed time, so the result depends on the target and the snapshot alone.
GoalPlan plan(double target, const Snapshot* snapshot)
{
    return planGoal(target, snapshot, {}, kNow, kNever);
}

TEST(PlanGoalTarget, MustBeAFiniteConversionScore)
{
    // The two finite values lie just outside the range from 0 to 10000. NaN and infinity need
    // their own cases, since NaN passes a simple check for too small or too large.
    for (const double target : { -0.01, 10000.01, std::nan(""), std::numeric_limits<double>::infinity() }) {
        EXPECT_THROW((void)plan(target, nullptr), core::InvalidArgument) << target;
    }
}

TEST(PlanGoalVerdict, WithoutSnapshotAskToBindAndRefresh)
{
    const GoalPlan result = plan(5000.0, nullptr);
    EXPECT_EQ(result, (GoalPlan { 5000.0, std::nullopt, {}, std::nullopt, "先绑定并刷新成绩" }));
}

TEST(PlanGoalVerdict, AGoalAtTheCurrentScoreIsReached)
{
    const Snapshot snapshot = agreeing(basic(), 441.0, 10000.0);
    // The maximum equals the board total of 441, so the score is already 10000 and no step is
    // needed: remaining is 0 and not empty.
    const GoalPlan result = plan(10000.0, &snapshot);
    EXPECT_EQ(result, (GoalPlan { 10000.0, 10000.0, {}, 0.0, "目标已达到" }));
}

TEST(PlanGoalVerdict, FiguresThatDoNotAgreeGiveTheFallbackPlan)
{
    Snapshot snapshot = agreeing(basic(), 441.0, 9000.0); // 10000 / 441 × 441 is not 9000
    const GoalPlan known = plan(9500.0, &snapshot);
    // The stated score of 9000 is still shown and gives the gap of 500, although no route can be
    // computed from it.
    EXPECT_EQ(known, (GoalPlan { 9500.0, 9000.0, {}, 500.0, "缺少可核对的换算资料，请刷新成绩；仍可使用自动推荐" }));
    // A NaN score can't be shown or subtracted, so current and remaining are expected to be empty.
    snapshot.djClass->djPowerConversion = std::nan("");
    const GoalPlan unknown = plan(9500.0, &snapshot);
    EXPECT_FALSE(unknown.current);
    EXPECT_FALSE(unknown.remaining);
}

TEST(PlanGoalRoute, OneStepThatCoversTheGoal)
{
    // Board total 441 with factor 1: the recommended chart adds 1.0.
    const Snapshot snapshot = agreeing(basic(), 10000.0, 441.0);
    // The gap is 0.5 and the step brings 1.0. The score after it is 442, past the target, and the
    // remaining distance stops at 0 instead of going to -0.5.
    const GoalPlan result = plan(441.5, &snapshot);
    ASSERT_EQ(result.steps.size(), 1U);
    const GoalStep& step = result.steps[0];
    EXPECT_EQ(step.recommendation.record.key(), "1:MX");
    EXPECT_EQ(step.recommendation.gain, 1.0);
    EXPECT_EQ(step.convertedGain, 1.0);
    EXPECT_EQ(step.after, 442.0);
    EXPECT_EQ(step.remaining, 0.0);
    EXPECT_EQ(result.current, 441.0);
    EXPECT_EQ(result.remaining, 0.0);
    EXPECT_EQ(result.message, "参考路线可覆盖目标差距");
}

TEST(PlanGoalRoute, PartialCoverageSaysSo)
{
    const Snapshot snapshot = agreeing(basic(), 10000.0, 441.0);
    const GoalPlan result = plan(450.0, &snapshot);
    ASSERT_EQ(result.steps.size(), 1U);
    // The only step leads from 441 to 442, which leaves 450 - 442 = 8.
    EXPECT_EQ(result.remaining, 8.0);
    EXPECT_EQ(result.message, "当前可靠推荐只能覆盖部分差距");
}

TEST(PlanGoalRoute, NoUsefulRecommendationPassesTheRecommendationMessageOn)
{
    // Seven records are too few similar scores for a recommendation. The maximum of 10000 and the
    // matching conversion keep the factor valid, so the plan gets past the check of the figures
    // and fails later.
    std::vector<Record> records = basic();
    records.resize(7);
    const Snapshot snapshot = agreeing(records, 10000.0, board(records).total());
    const GoalPlan result = plan(9000.0, &snapshot);
    EXPECT_TRUE(result.steps.empty());
    EXPECT_EQ(result.message, "相近成绩不足");
    // With no steps the distance is counted from the current score, which equals the board total
    // at factor 1.
    EXPECT_EQ(result.remaining, 9000.0 - board(records).total());
}

TEST(PlanGoalRoute, NeverGoesPastTenThousand)
{
    // factor × sum is 10000 while the stated score is 9999.96: the step would overshoot.
    const Snapshot snapshot = agreeing(basic(), 441.0, 9999.96);
    // The factor is 10000 / 441, about 22.68, so a board gain of 1.0 would lead far beyond the
    // limit. The difference of 0.04 between the figures is small enough to be accepted.
    const GoalPlan result = plan(10000.0, &snapshot);
    ASSERT_EQ(result.steps.size(), 1U);
    EXPECT_EQ(result.steps[0].after, 10000.0);
    EXPECT_EQ(result.message, "参考路线可覆盖目标差距");
}

TEST(PlanGoalRealistic, AFarGoalStopsAfterElevenDistinctSteps)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    const Snapshot& snapshot = fixture.snapshot(4);
    const GoalPlan result = planGoal(10000.0, &snapshot, fixture.events, fixture.kNow, kNever);
    // The target is the highest score there is, so the route ends at its limit of steps and not at
    // the goal.
    ASSERT_EQ(result.steps.size(), 11U);
    EXPECT_EQ(result.message, "当前可靠推荐只能覆盖部分差距");
    std::set<std::string> charts;
    double previous = *result.current;
    for (const GoalStep& step : result.steps) {
        // The insertion reports false for a key already in the set, so a chart recommended twice
        // fails here.
        EXPECT_TRUE(charts.insert(step.recommendation.record.key()).second);
        // Each step must start from the result of the one before; the first is compared with the
        // current score.
        EXPECT_GT(step.after, previous);
        EXPECT_LE(step.after, 10000.0);
        EXPECT_GT(step.recommendation.gain, 0.0);
        EXPECT_EQ(step.remaining, std::max(0.0, 10000.0 - step.after));
        previous = step.after;
    }
    EXPECT_EQ(result.remaining, 10000.0 - result.steps.back().after);
}

TEST(PlanGoalRealistic, ANearGoalIsCoveredInFewSteps)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    const Snapshot& snapshot = fixture.snapshot(4);
    const double current = snapshot.djClass->djPowerConversion;
    // The target is set relative to the fixture's own score, so the test doesn't depend on its
    // exact value.
    const GoalPlan result = planGoal(current + 1.0, &snapshot, fixture.events, fixture.kNow, kNever);
    ASSERT_FALSE(result.steps.empty());
    EXPECT_LT(result.steps.size(), 11U);
    EXPECT_EQ(result.message, "参考路线可覆盖目标差距");
    EXPECT_EQ(result.remaining, 0.0);
}

TEST(PlanGoalCancellation, TheCallbacksFailurePassesThrough)
{
    // A local type that no other code can throw or know of, so catching exactly this type shows
    // that the exception was not replaced on its way.
    struct Cancelled : std::runtime_error {
        Cancelled()
            : std::runtime_error("cancelled")
        {
        }
    };
    const Snapshot snapshot = agreeing(basic(), 10000.0, 441.0);
    int calls = 0;
    const CancellationCheck cancelLate = [&] {
        // recommend calls it once per chart; the plan's own first call comes after them.
        if (++calls > static_cast<int>(snapshot.scores.records.size())) {
            throw Cancelled();
        }
    };
    EXPECT_THROW((void)planGoal(441.5, &snapshot, {}, kNow, cancelLate), Cancelled);
    // The exact count shows that the plan stopped at the throwing call and did not ask again.
    EXPECT_EQ(calls, static_cast<int>(snapshot.scores.records.size()) + 1);
}

} // namespace
} // namespace djmax
