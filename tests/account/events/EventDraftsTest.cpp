#include "account/events/EventDrafts.h"

#include "support/ScopedDataHome.h"

#include <gtest/gtest.h>

namespace account::events {
namespace {

TEST(EventDrafts, PrefixesFollowTheTracksVersion)
{
    const core::json::Value tracks = core::json::Value::object();
    EXPECT_EQ(EventDrafts::goalPrefix("u", "e", nullptr), "u:e:goal:legacy");
    EXPECT_EQ(EventDrafts::goalPrefix("u", "e", &tracks), "u:e:goal:");
}

TEST(EventDrafts, EachUserKeepsTheTwentyGroupsWrittenLast)
{
    testing_support::ScopedDataHome home;
    EventDrafts drafts;
    for (int n = 0; n < 25; ++n) {
        ASSERT_TRUE(drafts.writeGoal(
            "alice:ev-" + std::to_string(n) + ":goal:1", GoalDraft { 4, "score", "t", "", "", "id" }, 1000 + n));
    }
    ASSERT_TRUE(drafts.writeGoal("bob:ev-0:goal:1", GoalDraft {}, 1));
    ASSERT_TRUE(drafts.prune("alice"));
    for (int n = 0; n < 25; ++n) {
        EXPECT_EQ(drafts.readGoal("alice:ev-" + std::to_string(n) + ":goal:1").target, n < 5 ? "" : "t") << n;
    }
    EXPECT_EQ(drafts.file().keys().size(), 21u * 7u);
}

TEST(EventDrafts, ClearingAnEventLeavesOtherEventsAndUsers)
{
    testing_support::ScopedDataHome home;
    EventDrafts drafts;
    ASSERT_TRUE(drafts.writeGoal("alice:ev-1:goal:1", GoalDraft {}, 1));
    ASSERT_TRUE(drafts.writeGoal("alice:ev-1:goal:2", GoalDraft {}, 2));
    ASSERT_TRUE(drafts.writeGoal("alice:ev-10:goal:1", GoalDraft {}, 3));
    ASSERT_TRUE(drafts.writeGoal("bob:ev-1:goal:1", GoalDraft {}, 4));
    ASSERT_TRUE(drafts.clearEvent("alice", "ev-1"));
    EXPECT_EQ(drafts.file().keys().size(), 14u);
}

} // namespace
} // namespace account::events
