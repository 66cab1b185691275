/*
 * Follows the goal form from its first draft to a locked round. The fixture serves one event with
 * two tracks and returns once the form is ready. Edits reach the draft file only after a pause on
 * the test clock, and confirming sends the goal as a round. The draft file and the requests seen
 * by the fake service serve as evidence beside the panel's state.
 */
#include "PanelFixture.h"

#include "account/events/EventDrafts.h"

namespace account::events::test {
namespace {

class GoalFixture : public PanelFixture {
protected:
    // An event whose tracks carry version 3, a number track first and a text track second; the
    // first one is the form's default route.
    EventsPanel& openGoal(const std::string& extra = R"(,"tracks":{"version":3,"legacy":false,"items":[)"
                                                     R"({"id":"score","title":"总分","form":"total","enabled":true},)"
                                                     R"({"id":"free","title":"自由","form":"text","enabled":true}]})")
    {
        FakeAccountService::EventsScript script;
        script.catalog = [extra](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
            return pageOf({ itemOf("ev-a", extra) });
        };
        script.documents["ev-a"] = kParticipant;
        // Takes the refusal as it stands now, so setting it after opening has no effect.
        script.refuseRound = refuse;
        fake.serveEvents(script);
        EventsPanel& events = open();
        EXPECT_TRUE(loop.runUntil([&] { return events.state().goalReady && !events.state().loading; }));
        return events;
    }

    [[nodiscard]] std::vector<std::string> draftKeys() const
    {
        return NativePreferences::open(EventDrafts::FILE_NAME).keys();
    }

    std::optional<std::string> refuse;
};

// One millisecond decides here: 249 ms leave the file empty and the 250th makes the untouched
// form's write due.
TEST_F(GoalFixture, AnUntouchedFormWritesItsSixKeysAfter250Milliseconds)
{
    openGoal();
    loop.advanceBy(249);
    loop.runUntilIdle();
    EXPECT_TRUE(draftKeys().empty());
    loop.advanceBy(1);
    const std::string prefix = account::test::kAlice + ":ev-a:goal:3";
    ASSERT_TRUE(loop.runUntil([&] { return !draftKeys().empty(); }));
    const std::vector<std::string> expected { prefix + ":button", prefix + ":route", prefix + ":target",
        prefix + ":accuracy", prefix + ":notes", prefix + ":id", prefix + ":at" };
    EXPECT_EQ(draftKeys(), expected);
    const GoalDraft draft = EventDrafts().readGoal(prefix);
    EXPECT_EQ(draft.route, "score");
    EXPECT_EQ(draft.button, 4);
    // The stored id has to equal the shown one, or a reopened form would send its round under a
    // different id.
    EXPECT_EQ(draft.requestId, panel->state().goalRequestId);
}

// The second edit comes 200 ms after the first and postpones the write, which then falls due at
// 200 + 250 = 450 ms.
TEST_F(GoalFixture, TypingWritesOncePerPauseAndReopeningRestoresTheForm)
{
    EventsPanel& events = openGoal();
    events.chooseTrack("free");
    events.setGoalTarget("全部");
    loop.advanceBy(200);
    events.setGoalTarget("全部 AP");
    loop.advanceBy(200);
    loop.runUntilIdle();
    EXPECT_TRUE(draftKeys().empty());
    loop.advanceBy(50);
    ASSERT_TRUE(loop.runUntil([&] { return !draftKeys().empty(); }));
    const std::string id = events.state().goalRequestId;
    panel.reset();
    // Plain open() is enough, since the fake still serves the script set by openGoal.
    EventsPanel& again = open();
    ASSERT_TRUE(loop.runUntil([&] { return again.state().goalReady; }));
    EXPECT_EQ(again.state().goalRoute, "free");
    EXPECT_EQ(again.state().goalTarget, "全部 AP");
    EXPECT_EQ(again.state().goalRequestId, id);
}

// Locking must send exactly what the form shows, then remove this event's drafts and no others.
TEST_F(GoalFixture, LockingARoundSendsTheGoalAndClearsTheEventsDrafts)
{
    EventReference five;
    five.button = 5;
    five.player = "4242";
    references[5] = five;
    EventsPanel& events = openGoal();
    // Another round's drafts of this event, and another event's, in the file.
    NativePreferences::open(EventDrafts::FILE_NAME)
        .edit()
        .putString(account::test::kAlice + ":ev-a:goal:2:target", "旧")
        .putString(account::test::kAlice + ":ev-b:goal:1:target", "别的")
        .commitOrFail();
    EXPECT_EQ(events.state().goalButton, 5);
    events.chooseButton(4);
    events.setGoalTarget("9500");
    const std::string id = events.state().goalRequestId;
    events.openConfirm();
    EXPECT_TRUE(events.state().confirmOpen);
    events.confirmLock();
    EXPECT_FALSE(events.state().confirmOpen);
    ASSERT_TRUE(settled());
    const auto sent = fake.requestsTo("POST", "/v1/me/events/ev-a/rounds");
    ASSERT_EQ(sent.size(), 1u);
    // The id is spliced into the expected text because it is drawn anew in each run. The typed
    // "9500" goes out as the number 9500.0.
    EXPECT_EQ(sent.front().body,
        R"({"id":")" + id
            + R"(","button":4,"route":"score","config_revision":3,)"
              R"("target":{"notes":"","total":9500.0},"reference":{"source":"no-public-data"}})");
    EXPECT_NE(events.state().currentRound(), nullptr);
    EXPECT_NE(events.state().goalRequestId, id);
    EXPECT_EQ(draftKeys(), std::vector<std::string> { account::test::kAlice + ":ev-b:goal:1:target" });
}

// After a refusal the user can correct the form and try again under the same id.
TEST_F(GoalFixture, ARefusedRoundKeepsTheDraftsAndTheRequestId)
{
    refuse = "本活动已满员";
    EventsPanel& events = openGoal();
    events.setGoalTarget("abc");
    loop.advanceBy(300);
    ASSERT_TRUE(loop.runUntil([&] { return !draftKeys().empty(); }));
    const std::string id = events.state().goalRequestId;
    events.openConfirm();
    events.confirmLock();
    ASSERT_TRUE(settled());
    // Not a number: refused before anything is sent.
    EXPECT_EQ(events.state().errorText, "请填写有效总DJP");
    EXPECT_EQ(count("POST", "/v1/me/events/ev-a/rounds"), 0u);
    // A valid number gets past the form's own check, so this time the message comes from the
    // service.
    events.setGoalTarget("9000");
    events.openConfirm();
    events.confirmLock();
    ASSERT_TRUE(settled());
    EXPECT_EQ(events.state().errorText, "本活动已满员");
    EXPECT_EQ(events.state().goalRequestId, id);
    EXPECT_FALSE(draftKeys().empty());
}

} // namespace
} // namespace account::events::test
