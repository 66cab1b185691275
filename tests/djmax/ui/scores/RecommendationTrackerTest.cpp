#include "djmax/ui/context/FakeRoomBackend.h"

#include "djmax/ui/scores/RecommendationTracker.h"
#include "djmax/ui/scores/ScoresTexts.h"

#include "djmax/data/PowerGoals.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include "core/Failure.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "support/ManualLoop.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace djmax::ui::testing {
namespace {

using testing_support::DjmaxFixture;

AppData trackerData(std::optional<double> goal = std::nullopt)
{
    const DjmaxFixture& fixture = DjmaxFixture::shared();
    AppData data = initializedData(4);
    data.catalog = Shared<Catalog>(fixture.catalog);
    for (const Snapshot& snapshot : fixture.snapshots) {
        data.snapshots.emplace(snapshot.scores.button, Shared<Snapshot>(snapshot));
    }
    data.events = fixture.events;
    data.preferences.userNo = DjmaxFixture::kUserNo;
    if (goal) {
        data.preferences.powerGoals.insertOrAssign(powerGoalKey(DjmaxFixture::kUserNo, 4), *goal);
    }
    return data;
}

TEST(PlanKeyTest, FivePartsJoinedWithColons)
{
    const DjmaxFixture& fixture = DjmaxFixture::shared();
    const AppData data = trackerData(9000.0);
    const std::int32_t hash = settledEventsHash(data.events);
    EXPECT_EQ(planKey(data, 4, hash),
        "4242:4:" + std::to_string(fixture.snapshot(4).queriedAt) + ":9000.0:" + std::to_string(hash));

    AppData empty = initializedData();
    empty.preferences.userNo = 7;
    EXPECT_EQ(planKey(empty, 6, 1), "7:6:null:null:1");

    AppData demo = trackerData(9000.0);
    demo.preferences.demoMode = true;
    EXPECT_TRUE(planKey(demo, 4, 1).starts_with("-1:4:"));
    EXPECT_TRUE(planKey(demo, 4, 1).ends_with(":null:1"));
}

TEST(PlanKeyTest, OnlySettledEventsMoveTheHashWhichWrapsIn32Bits)
{
    RecommendationEvent shown;
    shown.button = 4;
    shown.chartKey = "1:SC";
    RecommendationEvent skipped = shown;
    skipped.skipped = true;
    RecommendationEvent scored = shown;
    scored.observedScore = 99.5;
    EXPECT_EQ(settledEventsHash({}), 1);
    const std::vector<RecommendationEvent> justShown { shown, shown };
    EXPECT_EQ(settledEventsHash(justShown), 1);
    const std::vector<RecommendationEvent> settled { shown, skipped, scored };
    const std::uint32_t expected = 31U * (31U * 1U + static_cast<std::uint32_t>(skipped.hashCode()))
        + static_cast<std::uint32_t>(scored.hashCode());
    EXPECT_EQ(settledEventsHash(settled), static_cast<std::int32_t>(expected));
}

TEST(ComputePlanTest, AGoalOutOfRangeCountsAsNoneAndSaysSo)
{
    for (const double goal : { -1.0, 10000.5, std::numeric_limits<double>::infinity() }) {
        AppData data = trackerData(goal);
        const PlanOutcome outcome = computePlan(data, 4, DjmaxFixture::kNow, [] {});
        EXPECT_FALSE(outcome.plan.has_value()) << goal;
        EXPECT_EQ(outcome.result.message, ScoresTexts::invalidGoalNote().toStdString()) << goal;
    }
}

TEST(ComputePlanTest, DemoModeListsNothingAndAGoalWithoutRecordsAsksForThem)
{
    AppData demo = trackerData();
    demo.preferences.demoMode = true;
    const PlanOutcome demoOutcome = computePlan(demo, 4, DjmaxFixture::kNow, [] {});
    EXPECT_TRUE(demoOutcome.result.items.empty());
    EXPECT_EQ(demoOutcome.result.message, "已全部满分，暂无提升空间");

    AppData noRecords = initializedData();
    noRecords.preferences.userNo = 5;
    noRecords.preferences.powerGoals.insertOrAssign(powerGoalKey(5, 4), 9000.0);
    const PlanOutcome outcome = computePlan(noRecords, 4, DjmaxFixture::kNow, [] {});
    ASSERT_TRUE(outcome.plan.has_value());
    EXPECT_EQ(outcome.plan->message, "先绑定并刷新成绩");
}

/// A tracker over the fixture player, on a Main loop the test pumps.
struct Tracker {
    explicit Tracker(AppData initial)
        : data(std::move(initial))
    {
        clock.setWallMillis(DjmaxFixture::kNow);
    }

    void waitIdle()
    {
        ASSERT_TRUE(loop.runUntil([&] { return !tracker.busy(); }));
        loop.runUntilIdle();
    }

    testing_support::TestClock clock;
    testing_support::ManualLoop loop { clock };
    core::ScopedMainDispatcher installed { loop };
    core::Scope scope { [](std::exception_ptr) {}, clock };
    std::shared_ptr<FakeRoomBackend> backend = std::make_shared<FakeRoomBackend>();
    AppData data;
    int computations = 0;
    std::vector<std::string> reported;
    RecommendationTracker tracker { data, scope, clock, backend,
        [this](std::exception_ptr) { reported.emplace_back("reported"); },
        [this] {
            if (tracker.busy()) {
                ++computations;
            }
        } };
};

TEST(RecommendationTrackerTest, AKeptPlanIsReusedFor600000MsAndRecomputedAfter)
{
    struct Case {
        std::int64_t later;
        int computations;
    };
    for (const Case c : { Case { 600'000, 1 }, Case { 600'001, 2 } }) {
        Tracker t(trackerData());
        t.tracker.follow(4, true, false);
        t.waitIdle();
        ASSERT_NE(t.tracker.result(), std::nullopt);
        EXPECT_EQ(t.tracker.plannedKey(), t.tracker.currentKey());
        t.tracker.follow(4, false, false);
        t.clock.advanceBy(c.later);
        t.tracker.follow(4, true, false);
        t.waitIdle();
        EXPECT_EQ(t.computations, c.computations) << c.later;
    }
}

TEST(RecommendationTrackerTest, ANewKeyMakesTheKeptPlanStaleUntilItIsRecomputed)
{
    Tracker t(trackerData());
    t.tracker.follow(4, true, true);
    t.waitIdle();
    ASSERT_FALSE(t.tracker.queue().empty());
    ASSERT_NE(t.tracker.current(), nullptr);
    ASSERT_TRUE(t.loop.runUntil([&] { return t.backend->shownCount() == 1; }));

    // Another key mode: the old list stays, but nothing is on show until the new one is in.
    t.tracker.follow(5, false, false);
    EXPECT_EQ(t.tracker.current(), nullptr);
    EXPECT_NE(t.tracker.result(), std::nullopt);
}

TEST(RecommendationTrackerTest, AdvanceCyclesWithoutRecordingAndSkipRecordsAndRemoves)
{
    Tracker t(trackerData());
    t.tracker.follow(4, true, false);
    t.waitIdle();
    const std::size_t size = t.tracker.queue().size();
    ASSERT_GE(size, 3U);
    for (std::size_t i = 1; i <= size; ++i) {
        t.tracker.advance(false);
        EXPECT_EQ(t.tracker.index(), static_cast<std::int32_t>(i % size));
    }
    EXPECT_EQ(t.backend->shownCount(), 0U);

    t.tracker.advance(false);
    const std::string skippedKey = t.tracker.current()->record.key();
    t.tracker.advance(true);
    EXPECT_TRUE(t.tracker.busy());
    t.waitIdle();
    EXPECT_EQ(t.tracker.queue().size(), size - 1);
    EXPECT_EQ(t.tracker.index(), 0);
    ASSERT_EQ(t.backend->shownCount(), 1U);
    EXPECT_TRUE(t.backend->lastShown().skipped);
    EXPECT_EQ(t.backend->lastShown().key, skippedKey);
}

TEST(RecommendationTrackerTest, ChoosingMakesAnAlternateTheMainPickAndRecordsItAsShown)
{
    Tracker t(trackerData());
    t.tracker.follow(4, true, true);
    t.waitIdle();
    const auto size = static_cast<std::int32_t>(t.tracker.queue().size());
    ASSERT_GE(size, 3);
    ASSERT_TRUE(t.loop.runUntil([&] { return t.backend->shownCount() == 1; }));
    struct Case {
        std::int32_t chosen;
        std::int32_t index;
    };
    for (const Case c :
        { Case { 1, 1 }, Case { size - 1, size - 1 }, Case { size, -1 }, Case { -3, -1 }, Case { 0, 0 } }) {
        const std::size_t before = t.backend->shownCount();
        t.tracker.choose(c.chosen);
        EXPECT_EQ(t.tracker.index(), c.index) << c.chosen;
        if (c.index < 0) {
            EXPECT_EQ(t.tracker.current(), nullptr);
            continue;
        }
        ASSERT_NE(t.tracker.current(), nullptr);
        EXPECT_EQ(t.tracker.current()->record.key(), t.tracker.queue()[static_cast<std::size_t>(c.index)].record.key());
        // The pick on show counts as seen, and never as skipped.
        ASSERT_TRUE(t.loop.runUntil([&] { return t.backend->shownCount() == before + 1; })) << c.chosen;
        EXPECT_FALSE(t.backend->lastShown().skipped);
        EXPECT_EQ(t.backend->lastShown().key, t.tracker.current()->record.key());
    }
}

TEST(RecommendationTrackerTest, AFailedSkipKeepsTheListAndSaysWhy)
{
    Tracker t(trackerData());
    t.tracker.follow(4, true, false);
    t.waitIdle();
    const std::size_t size = t.tracker.queue().size();
    t.backend->failShown = "database disk image is malformed";
    t.tracker.advance(true);
    t.waitIdle();
    EXPECT_EQ(t.tracker.queue().size(), size);
    // The store's own words never reach the page: the area's text does.
    EXPECT_EQ(t.tracker.error(), "跳过未能保存，请稍后重试");
    EXPECT_TRUE(t.reported.empty());
}

TEST(RecommendationTrackerTest, EachFailureReadsAsTheAreasText)
{
    struct Case {
        std::exception_ptr failure;
        std::string text;
        bool reported;
    };
    const std::vector<Case> cases {
        { std::make_exception_ptr(core::InvalidArgument()), "推荐暂未完成，请稍后重试", true },
        { std::make_exception_ptr(core::Failure("Missing required member at path: $.items")),
            "推荐暂未完成，请稍后重试", true },
        { std::make_exception_ptr(std::logic_error("vector::_M_range_check")), "推荐暂未完成，请稍后重试", true },
    };
    const ::ui::room::FailureTexts texts = recommendationFailures();
    for (const Case& c : cases) {
        bool reported = false;
        EXPECT_EQ(texts.textFor(c.failure, [&](std::exception_ptr) { reported = true; }), c.text) << c.text;
        EXPECT_EQ(reported, c.reported) << c.text;
    }
}

} // namespace
} // namespace djmax::ui::testing
