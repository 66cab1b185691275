#include "djmax/ui/scores/GoalWriter.h"

#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "djmax/data/PreferenceStore.h"
#include "djmax/ui/scores/GoalControlsController.h"
#include "djmax/ui/scores/ScoresSession.h"
#include "support/Eventually.h"
#include "support/ScopedDataHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace djmax::ui {
namespace {

constexpr const char* kSpace = "5a6b7c8d-0000-4000-8000-00000000abcd";

TEST(GoalWriterTest, AGoalAppliedAsThePageClosesIsStoredAndSurvivesARestart)
{
    const testing_support::ScopedDataHome home;
    std::atomic<int> failures { 0 };
    {
        core::Scope graph([&failures](const std::exception_ptr&) { ++failures; });
        PreferenceStore preferences(kSpace);
        GoalWriter writer(graph, core::Dispatchers::io(), preferences);
        {
            // The page: its session and panel are gone right after the tap.
            auto session = std::make_unique<ScoresSession>();
            ScoresActions actions;
            actions.storeGoal = [&writer](std::int64_t user, std::int32_t button, std::optional<double> goal) {
                writer.write(user, button, goal);
            };
            session->setActions(actions);
            GoalControlsController controls;
            controls.setSession(session.get());
            controls.setUser(QStringLiteral("4242"));
            controls.setButton(6);
            controls.edit(QStringLiteral("8800.5"));
            controls.apply();
        }
        EXPECT_TRUE(testing_support::eventually(
            [&preferences] { return preferences.flow().receive().powerGoal(4242, 6) == 8800.5; }));
        graph.cancelAndJoin();
    }
    // A new start reads the same file.
    PreferenceStore restarted(kSpace);
    EXPECT_EQ(restarted.flow().receive().powerGoal(4242, 6), 8800.5);
    EXPECT_EQ(failures.load(), 0);
}

TEST(GoalWriterTest, ARefusedWriteLeavesTheStoredGoalAndReachesTheScopesHandler)
{
    const testing_support::ScopedDataHome home;
    std::atomic<int> failures { 0 };
    core::Scope graph([&failures](const std::exception_ptr&) { ++failures; });
    PreferenceStore preferences(kSpace);
    GoalWriter writer(graph, core::Dispatchers::io(), preferences);
    writer.write(4242, 4, 9000.0);
    writer.write(0, 4, 9100.0);
    EXPECT_TRUE(testing_support::eventually([&failures] { return failures.load() == 1; }));
    EXPECT_TRUE(testing_support::eventually(
        [&preferences] { return preferences.flow().receive().powerGoal(4242, 4) == 9000.0; }));
    graph.cancelAndJoin();
}

} // namespace
} // namespace djmax::ui
