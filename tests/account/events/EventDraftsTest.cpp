/*
 * Checks how drafts are keyed, pruned, cleared and kept on disk. Keys start with the user and the
 * event, as in "alice:ev-1:goal:1", and pruning and clearing work on groups of such keys. Tests
 * that write declare a ScopedDataHome before the drafts, so the drafts are created after it and
 * destroyed before it.
 */
#include "account/events/EventDrafts.h"

#include "support/KilledWriter.h"
#include "support/ScopedDataHome.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace account::events {
namespace {

TEST(EventDrafts, PrefixesFollowTheTracksVersion)
{
    const core::json::Value tracks = core::json::Value::object();
    // Without tracks the key ends in "legacy"; tracks without a version leave the end empty, so
    // the two never share a draft.
    EXPECT_EQ(EventDrafts::goalPrefix("u", "e", nullptr), "u:e:goal:legacy");
    EXPECT_EQ(EventDrafts::goalPrefix("u", "e", &tracks), "u:e:goal:");
}

TEST(EventDrafts, EachUserKeepsTheTwentyGroupsWrittenLast)
{
    testing_support::ScopedDataHome home;
    EventDrafts drafts;
    for (int n = 0; n < 25; ++n) {
        // The time rises with n, which makes ev-0 to ev-4 the oldest five of the 25 and the ones
        // to be pruned.
        ASSERT_TRUE(drafts.writeGoal(
            "alice:ev-" + std::to_string(n) + ":goal:1", GoalDraft { 4, "score", "t", "", "", "id" }, 1000 + n));
    }
    // Older than all of alice's drafts, but it belongs to another user and must outlive her
    // pruning.
    ASSERT_TRUE(drafts.writeGoal("bob:ev-0:goal:1", GoalDraft {}, 1));
    ASSERT_TRUE(drafts.prune("alice"));
    for (int n = 0; n < 25; ++n) {
        // A pruned draft reads back as an empty one, not as an error.
        EXPECT_EQ(drafts.readGoal("alice:ev-" + std::to_string(n) + ":goal:1").target, n < 5 ? "" : "t") << n;
    }
    // Twenty groups of alice and one of bob, with seven keys to a goal draft, make 147.
    EXPECT_EQ(drafts.file().keys().size(), 21u * 7u);
}

TEST(EventDrafts, ClearingAnEventLeavesOtherEventsAndUsers)
{
    testing_support::ScopedDataHome home;
    EventDrafts drafts;
    ASSERT_TRUE(drafts.writeGoal("alice:ev-1:goal:1", GoalDraft {}, 1));
    ASSERT_TRUE(drafts.writeGoal("alice:ev-1:goal:2", GoalDraft {}, 2));
    // "ev-10" begins with "ev-1", so clearing by a prefix without the closing colon would delete
    // this draft too. Two groups of seven keys must remain.
    ASSERT_TRUE(drafts.writeGoal("alice:ev-10:goal:1", GoalDraft {}, 3));
    ASSERT_TRUE(drafts.writeGoal("bob:ev-1:goal:1", GoalDraft {}, 4));
    ASSERT_TRUE(drafts.clearEvent("alice", "ev-1"));
    EXPECT_EQ(drafts.file().keys().size(), 14u);
}

TEST(EventDrafts, AKillDuringAWriteLeavesTheLastDraftOrTheNextAndTheOthers)
{
    testing_support::ScopedDataHome home;
    EventDrafts drafts;
    ASSERT_TRUE(drafts.writeGoal("bob:ev-1:goal:1", GoalDraft { 6, "score", "kept", "", "", "id" }, 1));
    ASSERT_TRUE(drafts.writePhotos("bob:ev-1:round-1:photos", PhotoDraft { "note", "chart", "/a.jpg", "up" }, 2));
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        const std::int64_t saved = testing_support::killDuringWrites(
            [&](std::int64_t n) {
                // Notes of a long goal form, so that the file takes a while to write.
                const GoalDraft draft { 4, "score", std::to_string(n), "99.5", std::string(4'000, 'n'), "id" };
                if (!drafts.writeGoal("alice:ev-2:goal:1", draft, 10 + n)) {
                    throw std::runtime_error("not written");
                }
            },
            seed);
        // A new object has to take its drafts from storage, not from anything held by the one that
        // wrote them.
        const EventDrafts again;
        const std::string target = again.readGoal("alice:ev-2:goal:1").target;
        // The kill may fall before or after the next write takes effect. With 7 saved, both "7"
        // and "8" are right, while an empty target would mean a lost draft.
        EXPECT_TRUE(target == std::to_string(saved) || target == std::to_string(saved + 1)) << seed << ": " << target;
        EXPECT_EQ(again.readGoal("bob:ev-1:goal:1").target, "kept");
        EXPECT_EQ(again.readPhotos("bob:ev-1:round-1:photos").uris, "/a.jpg");
    }
}

} // namespace
} // namespace account::events
