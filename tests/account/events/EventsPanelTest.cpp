/*
 * Drives an EventsPanel against a scripted fake account service and checks both the state the
 * panel shows and the requests it sent. A test serves an EventsScript, opens the panel through the
 * fixture and pumps Main until loading has ended, because answers reach the state only while the
 * loop runs. The test clock is moved by hand, which lets poll gaps and draft delays be checked to
 * the millisecond. The goal tests go through a derived fixture that waits for a ready goal form
 * and reads the stored draft keys. References and scripted refusals are handed over on opening, so
 * they must be set before it.
 */
#include "PanelFixture.h"

#include "account/events/EventDrafts.h"
#include "account/events/EventJson.h"

#include "core/json/Parser.h"

namespace account::events::test {
namespace {

using core::json::parse;

// Served as an event's document, this makes the user an active participant with no current round
// and an empty player. Tests that need an unverified user serve a document without the participant
// key instead.
const std::string kParticipant = R"({"participant":{"qq":"10001","status":"active","player":""},"rounds":[]})";

// A guest gets the catalogue and a selection, but no detail. The script answers only the unsigned
// request for page 0 of "current", so the two items can reach the state by no other request.
TEST_F(PanelFixture, GuestReadsThePublicCatalogueWithoutToken)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string& period, std::int32_t page, bool signedIn) -> std::optional<std::string> {
        // Returning nullopt withholds the page, so a signed request or a wrong period or page
        // leaves the catalogue empty and the test fails at its wait or its size check.
        if (signedIn || period != "current" || page != 0) {
            return std::nullopt;
        }
        return pageOf({ itemOf("ev-a"), itemOf("ev-b") });
    };
    fake.serveEvents(script);
    EventsPanel& events = open(false);
    ASSERT_TRUE(loop.runUntil([&] { return events.state().loaded && !events.state().loading; }));
    EXPECT_EQ(events.state().selected, "ev-a");
    EXPECT_EQ(events.state().catalogItems.size(), 2u);
    EXPECT_FALSE(events.state().detail);
    EXPECT_FALSE(events.state().errorText);
    const auto requests = fake.requestsTo("GET", "/v1/events/catalog/current/page/0");
    ASSERT_FALSE(requests.empty());
    // The absent header is checked on the recorded request itself, as the script's signedIn flag
    // alone would not show what was sent.
    EXPECT_FALSE(requests.front().header("Authorization"));
    // The first item is selected for a guest too, yet that selection must not lead to a request
    // under /v1/me.
    EXPECT_EQ(count("GET", "/v1/me/events/ev-a"), 0u);
}

// Checks the defaults for a catalogue answer without its two head fields: one page, and a service
// time of 0 that means unknown. With the time unknown, submissions count as closed although the
// event itself does not count as ended.
TEST_F(PanelFixture, CatalogueWithoutPagesOrServerNowIsOnePageAndClosedToSubmissions)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        // The empty second argument replaces pageOf's default head, which drops "pages" and
        // "server_now" together. A review end of 1 is one second after the epoch, so a closed()
        // that used any real time would report the event as ended.
        return pageOf({ itemOf("ev-a", R"(,"review_ends":1)") }, "");
    };
    script.documents["ev-a"] = kParticipant;
    fake.serveEvents(script);
    EventsPanel& events = open();
    ASSERT_TRUE(loop.runUntil([&] { return events.state().detail.has_value() && !events.state().loading; }));
    EXPECT_EQ(events.state().pages, 1);
    EXPECT_EQ(events.state().serverNowAtLoad, 0);
    EXPECT_FALSE(events.state().submissionOpen(true));
    // Without the service's clock no review end has passed.
    EXPECT_FALSE(events.state().closed());
}

// Both events are listed but have no scripted document, so each detail request fails. The panel
// drops ev-a, moves on to ev-b, drops that as well and ends with an empty selection and the
// removal notice.
TEST_F(PanelFixture, AnEventAnswering404IsSkippedAndTheRequestsEnd)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a"), itemOf("ev-b") });
    };
    fake.serveEvents(script);
    EventsPanel& events = open();
    // The request for ev-b proves that the panel went on by itself after ev-a was dropped. Waiting
    // for loading to end as well keeps the later counts from being read too early.
    ASSERT_TRUE(loop.runUntil([&] { return count("GET", "/v1/me/events/ev-b") == 1 && !events.state().loading; }));
    // Ten more seconds give any delayed retry the chance to run before the counts are taken.
    // Without this, an endless reload loop could pass unnoticed.
    loop.advanceBy(10'000);
    loop.runUntilIdle();
    EXPECT_EQ(count("GET", "/v1/me/events/ev-a"), 1u);
    EXPECT_EQ(count("GET", "/v1/me/events/ev-b"), 1u);
    // Dropping an event may reload the catalogue, so the exact number is left open. The bound only
    // shows that the reloads come to an end.
    EXPECT_LE(count("GET", "/v1/me/events/catalog/current/page/0"), 5u);
    EXPECT_TRUE(events.state().selected.empty());
    EXPECT_TRUE(events.state().catalogItems.empty());
    EXPECT_EQ(events.state().noticeText, EventsPanel::REMOVED_NOTICE);
    // A refresh asks for the page again but not for the removed events.
    events.requestRefresh();
    ASSERT_TRUE(settled());
    EXPECT_EQ(count("GET", "/v1/me/events/ev-a"), 1u);
    EXPECT_EQ(count("GET", "/v1/me/events/ev-b"), 1u);
}

// Polling of the points is limited by count as well as by the syncing flag. Five requests with
// four gaps of 2000 ms cover 8000 ms, after which the last answer stays on show without an error
// although it still says syncing.
TEST_F(PanelFixture, PointsAreAskedFiveTimesTwoSecondsApartWhileSyncing)
{
    std::vector<std::int64_t> asked;
    std::mutex askedLock;
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a") });
    };
    script.documents["ev-a"] = kParticipant;
    // Six answers are scripted for five expected requests. A sixth request would replace the shown
    // 5 with a 6, so both the count and the final value would reveal it.
    script.points["ev-a/points/0"]
        = { R"({"syncing":true,"earned":1})", R"({"syncing":true,"earned":2})", R"({"syncing":true,"earned":3})",
              R"({"syncing":true,"earned":4})", R"({"syncing":true,"earned":5})", R"({"syncing":true,"earned":6})" };
    // The intercept only notes the time of each points request. Returning nullopt leaves the
    // answer to the script, so watching does not change what the panel receives.
    script.intercept = [&](const testing_support::RecordedRequest& request) -> std::optional<testing_support::Reply> {
        if (request.path == "/v1/me/events/ev-a/points/0") {
            std::lock_guard lock(askedLock);
            asked.push_back(clock.monotonicMillis());
        }
        return std::nullopt;
    };
    fake.serveEvents(script);
    EventsPanel& events = open();
    // Each turn first waits until answer n is shown and only then moves the clock by 2000 ms.
    // Moving it before the answer is in would advance time while no next request is due yet, and
    // the measured gaps would no longer be exact.
    for (std::size_t n = 1; n <= 5; ++n) {
        ASSERT_TRUE(loop.runUntil([&] {
            return jsonText(events.state().points ? &*events.state().points : nullptr, "earned") == std::to_string(n);
        })) << n;
        loop.advanceBy(2000);
    }
    // Time for five further intervals passes here, so a poll that did not stop would have been
    // recorded.
    loop.advanceBy(10'000);
    loop.runUntilIdle();
    std::lock_guard lock(askedLock);
    ASSERT_EQ(asked.size(), 5u);
    for (std::size_t n = 1; n < asked.size(); ++n) {
        EXPECT_EQ(asked[n] - asked[n - 1], 2000) << n;
    }
    EXPECT_EQ(jsonText(&*events.state().points, "earned"), "5");
    EXPECT_FALSE(events.state().pointsError);
}

// Covers the clean-up of typed input before it is sent. Full-width digits become ASCII digits, and
// the code loses its outer spaces and turns to upper case: " ab12cd " is kept and sent as
// "AB12CD".
TEST_F(PanelFixture, VerificationSendsTheQqInAsciiAndTheCodeUpperCased)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a") });
    };
    // Without a participant in the document the user still has to verify, so the later non-null
    // participant can come only from the accepted verification.
    script.documents["ev-a"] = R"({"rounds":[]})";
    fake.serveEvents(script);
    EventsPanel& events = open();
    ASSERT_TRUE(loop.runUntil([&] { return events.state().detail.has_value() && !events.state().loading; }));
    ASSERT_TRUE(events.state().submissionOpen(true));
    events.copyVerifyCommand();
    EXPECT_EQ(copied, std::vector<std::string> { "/活动验证码 ev-a" });
    EXPECT_EQ(events.state().noticeText, "指令已复制，请到指定群发送");
    // These are the full-width forms of 1 to 5, as a Chinese input method may produce them. The
    // request body below must hold "12345".
    events.setVerifyQq("\uFF11\uFF12\uFF13\uFF14\uFF15");
    events.setVerifyCode(" ab12cd ");
    EXPECT_EQ(events.state().verifyCode, "AB12CD");
    events.submitVerification();
    ASSERT_TRUE(settled());
    const auto sent = fake.requestsTo("POST", "/v1/me/events/ev-a/verify");
    ASSERT_EQ(sent.size(), 1u);
    // The body is compared as text, so the order of its fields counts as well as their values.
    EXPECT_EQ(sent.front().body, R"({"qq":"12345","code":"AB12CD"})");
    EXPECT_NE(events.state().participant(), nullptr);
    // An accepted code is cleared, whereas the next test shows that a refused one stays for
    // correction.
    EXPECT_TRUE(events.state().verifyCode.empty());
    EXPECT_FALSE(events.state().errorText);
}

// A refusal must leave the form as typed, apart from the upper-casing, and show the service's own
// message rather than a general one.
TEST_F(PanelFixture, RefusedVerificationKeepsTheCodeAndShowsTheServiceText)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a") });
    };
    script.documents["ev-a"] = R"({"rounds":[]})";
    fake.serveEvents(script);
    EventsPanel& events = open();
    ASSERT_TRUE(loop.runUntil([&] { return events.state().detail.has_value() && !events.state().loading; }));
    events.setVerifyQq("10001");
    events.setVerifyCode("zzzzzz");
    events.submitVerification();
    // The second call comes before Main is pumped, while the first is still running. It has to be
    // dropped, which the single recorded POST confirms.
    events.submitVerification();
    ASSERT_TRUE(settled());
    EXPECT_EQ(count("POST", "/v1/me/events/ev-a/verify"), 1u);
    EXPECT_EQ(events.state().errorText, "验证码错误或已过期，请重新获取");
    EXPECT_EQ(events.state().verifyCode, "ZZZZZZ");
    EXPECT_EQ(events.state().participant(), nullptr);
}

// The panel may still read the event for a user without the right to take part, but an attempt to
// verify ends locally with a message.
TEST_F(PanelFixture, WithoutTheRightToTakePartNothingButGetsGoOut)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a") });
    };
    script.documents["ev-a"] = R"({"rounds":[]})";
    fake.serveEvents(script);
    // The second argument is canParticipate. The input below is complete, so the missing right is
    // the only reason left for holding the request back.
    EventsPanel& events = open(true, false);
    ASSERT_TRUE(loop.runUntil([&] { return events.state().detail.has_value() && !events.state().loading; }));
    events.setVerifyQq("10001");
    events.setVerifyCode("AB12CD");
    events.submitVerification();
    ASSERT_TRUE(settled());
    EXPECT_EQ(count("POST", "/v1/me/events/ev-a/verify"), 0u);
    EXPECT_EQ(events.state().errorText, "当前账号未开放活动参与");
}

// Paging through the history may change only the rounds on show. Participant, current round,
// submissions, selection right and points must go on coming from the event's own document,
// whatever an older page says about them.
TEST_F(PanelFixture, AHistoryPageNeverReplacesTheParticipantsState)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a") });
    };
    // Each part of this document differs from what the second older page carries, for example
    // can_select false here and true there, so a mix-up of the two shows in at least one check.
    script.documents["ev-a"] = R"({"participant":{"qq":"10001","status":"active","player":"","button":4},)"
                               R"("current_round":{"id":"r-3","number":3,"button":4,"target":{"total":9000}},)"
                               R"("submissions":[{"id":"s-1","status":"pending"}],"selection":{"can_select":false},)"
                               R"("rounds":[{"id":"r-2","number":2,"status":"completed"}],"has_more":true})";
    // The first older page lacks the participant's state, the second carries one of its own.
    script.history["ev-a"] = { R"({"rounds":[{"id":"h-1","number":1,"status":"completed"}],"has_more":true})",
        R"({"participant":null,"current_round":{"id":"other"},"submissions":[],"selection":{"can_select":true},)"
        R"("rounds":[{"id":"h-0","number":0,"status":"completed"}],"has_more":false})" };
    script.points["ev-a/points/0"] = { R"({"earned":7})" };
    fake.serveEvents(script);
    EventsPanel& events = open();
    ASSERT_TRUE(loop.runUntil([&] { return events.state().points.has_value() && !events.state().loading; }));
    // Reads the ids from historyDocument(), which gives the event's own document on page 0 and the
    // fetched page after that.
    const auto roundsShown = [&] {
        std::vector<std::string> ids;
        for (const core::json::Value* round : objectsIn(events.state().historyDocument(), "rounds")) {
            ids.push_back(jsonText(round, "id"));
        }
        return ids;
    };
    // Runs after every page change, and SCOPED_TRACE adds the page's name to a failure so that the
    // failing step can be told apart.
    const auto keepsTheParticipant = [&](const char* page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(jsonText(events.state().participant(), "qq"), "10001");
        EXPECT_EQ(jsonText(events.state().currentRound(), "id"), "r-3");
        EXPECT_EQ(objectsIn(&*events.state().detail, "submissions").size(), 1u);
        EXPECT_FALSE(events.state().canSelect());
        EXPECT_EQ(jsonText(events.state().points ? &*events.state().points : nullptr, "earned"), "7");
        EXPECT_FALSE(events.state().errorText);
    };
    keepsTheParticipant("the event's own");
    EXPECT_EQ(roundsShown(), std::vector<std::string> { "r-2" });

    events.olderHistory();
    ASSERT_TRUE(settled());
    EXPECT_EQ(events.state().historyPage, 1);
    EXPECT_EQ(roundsShown(), std::vector<std::string> { "h-1" });
    keepsTheParticipant("a page without it");

    events.olderHistory();
    ASSERT_TRUE(settled());
    EXPECT_EQ(events.state().historyPage, 2);
    EXPECT_EQ(roundsShown(), std::vector<std::string> { "h-0" });
    keepsTheParticipant("a page with another");
    // The page on show has has_more false, so this call must do nothing. No pumping is needed, as
    // the page number is checked at once.
    events.olderHistory();
    EXPECT_EQ(events.state().historyPage, 2) << "the last page offers nothing older";

    // Two steps lead back from page 2 over page 1 to page 0. Each is settled first, since a call
    // made during loading could be dropped.
    events.newerHistory();
    ASSERT_TRUE(settled());
    events.newerHistory();
    ASSERT_TRUE(settled());
    EXPECT_EQ(events.state().historyPage, 0);
    EXPECT_EQ(roundsShown(), std::vector<std::string> { "r-2" });
    keepsTheParticipant("the event's own again");
}

// Opens event ev-a with a goal form ready to edit, and exposes the stored draft keys for checks.
class GoalFixture : public PanelFixture {
protected:
    // The extra text is appended to the catalogue item and describes two tracks under version 3:
    // "score" takes a number as its total and "free" takes text. That version returns in the draft
    // keys and as config_revision in the sent round.
    EventsPanel& openGoal(const std::string& extra = R"(,"tracks":{"version":3,"legacy":false,"items":[)"
                                                     R"({"id":"score","title":"总分","form":"total","enabled":true},)"
                                                     R"({"id":"free","title":"自由","form":"text","enabled":true}]})")
    {
        FakeAccountService::EventsScript script;
        script.catalog = [extra](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
            return pageOf({ itemOf("ev-a", extra) });
        };
        script.documents["ev-a"] = kParticipant;
        // The refusal is copied into the script here, so a test that wants one must set the member
        // before calling openGoal.
        script.refuseRound = refuse;
        fake.serveEvents(script);
        EventsPanel& events = open();
        // EXPECT is used because gtest's ASSERT macros return without a value, which does not
        // compile in a function that returns a reference.
        EXPECT_TRUE(loop.runUntil([&] { return events.state().goalReady && !events.state().loading; }));
        return events;
    }

    [[nodiscard]] std::vector<std::string> draftKeys() const
    {
        return NativePreferences::open(EventDrafts::FILE_NAME).keys();
    }

    // Text with which the service turns down a new round; while it is empty, rounds are accepted.
    std::optional<std::string> refuse;
};

// A form is stored even if nobody edits it, so that its request id survives. The write falls due
// exactly 250 ms after the form is ready: nothing at 249, and the keys after one more.
TEST_F(GoalFixture, AnUntouchedFormWritesItsSixKeysAfter250Milliseconds)
{
    openGoal();
    loop.advanceBy(249);
    loop.runUntilIdle();
    EXPECT_TRUE(draftKeys().empty());
    loop.advanceBy(1);
    // The key prefix joins user, event, the word goal and the tracks' version, so drafts made
    // under another version are kept apart.
    const std::string prefix = account::test::kAlice + ":ev-a:goal:3";
    ASSERT_TRUE(loop.runUntil([&] { return !draftKeys().empty(); }));
    const std::vector<std::string> expected { prefix + ":button", prefix + ":route", prefix + ":target",
        prefix + ":accuracy", prefix + ":notes", prefix + ":id", prefix + ":at" };
    EXPECT_EQ(draftKeys(), expected);
    const GoalDraft draft = EventDrafts().readGoal(prefix);
    EXPECT_EQ(draft.route, "score");
    EXPECT_EQ(draft.button, 4);
    EXPECT_EQ(draft.requestId, panel->state().goalRequestId);
}

// Every edit restarts the 250 ms pause. With edits at 0 and 200 ms, nothing is stored at 400 ms,
// and the write comes at 450 ms with only the latest text.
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
    // Destroying the panel ends the life of the events reference, so only the newly opened panel
    // is used from here. Its values can come only from the stored drafts.
    panel.reset();
    EventsPanel& again = open();
    ASSERT_TRUE(loop.runUntil([&] { return again.state().goalReady; }));
    EXPECT_EQ(again.state().goalRoute, "free");
    EXPECT_EQ(again.state().goalTarget, "全部 AP");
    // The same id after reopening means that a repeated attempt is sent under the id of the first
    // one.
    EXPECT_EQ(again.state().goalRequestId, id);
}

// An accepted round clears the goal drafts of its event under every version, but leaves those of
// other events. The form then continues with a new request id.
TEST_F(GoalFixture, LockingARoundSendsTheGoalAndClearsTheEventsDrafts)
{
    EventReference five;
    five.button = 5;
    five.player = "4242";
    // open() copies the references into the panel's parameters, so this entry has to be in place
    // before openGoal. It is also why the form starts on button 5.
    references[5] = five;
    EventsPanel& events = openGoal();
    // Another round's drafts of this event, and another event's, in the file.
    NativePreferences::open(EventDrafts::FILE_NAME)
        .edit()
        .putString(account::test::kAlice + ":ev-a:goal:2:target", "旧")
        .putString(account::test::kAlice + ":ev-b:goal:1:target", "别的")
        .commitOrFail();
    EXPECT_EQ(events.state().goalButton, 5);
    // There is no reference for button 4, so the sent round names "no-public-data" as its source
    // instead of the data of button 5.
    events.chooseButton(4);
    events.setGoalTarget("9500");
    // The id is copied before locking, because the accepted round replaces it in the state.
    const std::string id = events.state().goalRequestId;
    events.openConfirm();
    EXPECT_TRUE(events.state().confirmOpen);
    events.confirmLock();
    EXPECT_FALSE(events.state().confirmOpen);
    ASSERT_TRUE(settled());
    const auto sent = fake.requestsTo("POST", "/v1/me/events/ev-a/rounds");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().body,
        R"({"id":")" + id
            + R"(","button":4,"route":"score","config_revision":3,)"
              R"("target":{"notes":"","total":9500.0},"reference":{"source":"no-public-data"}})");
    EXPECT_NE(events.state().currentRound(), nullptr);
    EXPECT_NE(events.state().goalRequestId, id);
    EXPECT_EQ(draftKeys(), std::vector<std::string> { account::test::kAlice + ":ev-b:goal:1:target" });
}

// Goes through both kinds of refusal, first by the form and then by the service. Neither may
// discard the drafts or change the request id.
TEST_F(GoalFixture, ARefusedRoundKeepsTheDraftsAndTheRequestId)
{
    refuse = "本活动已满员";
    EventsPanel& events = openGoal();
    events.setGoalTarget("abc");
    // 300 ms is past the 250 ms pause, so the draft is stored although "abc" is no valid total.
    // Validation happens on confirming, not on typing.
    loop.advanceBy(300);
    ASSERT_TRUE(loop.runUntil([&] { return !draftKeys().empty(); }));
    const std::string id = events.state().goalRequestId;
    events.openConfirm();
    events.confirmLock();
    ASSERT_TRUE(settled());
    // Not a number: refused before anything is sent.
    EXPECT_EQ(events.state().errorText, "请填写有效总DJP");
    EXPECT_EQ(count("POST", "/v1/me/events/ev-a/rounds"), 0u);
    events.setGoalTarget("9000");
    events.openConfirm();
    events.confirmLock();
    ASSERT_TRUE(settled());
    EXPECT_EQ(events.state().errorText, "本活动已满员");
    EXPECT_EQ(events.state().goalRequestId, id);
    EXPECT_FALSE(draftKeys().empty());
}

// A reference is uploaded only if it is no demo, is newer than the last one sent and belongs to
// the participant's player.
TEST_F(GoalFixture, ANewerReferenceIsUploadedOnceAndADemoOneNever)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a") });
    };
    // Button 6 and player 4242 match the reference below, which leaves its demo flag as the only
    // thing that holds back the first upload.
    script.documents["ev-a"] = R"({"participant":{"qq":"1","status":"active","button":6,"player":"4242"}})";
    fake.serveEvents(script);
    EventReference six;
    six.button = 6;
    six.player = "4242";
    six.queriedAt = 1;
    six.demo = true;
    references[6] = six;
    EventsPanel& events = open();
    ASSERT_TRUE(loop.runUntil([&] { return events.state().detail.has_value() && !events.state().loading; }));
    loop.runUntilIdle();
    EXPECT_EQ(count("PUT", "/v1/me/events/ev-a/reference"), 0u);
    six.demo = false;
    six.queriedAt = 2;
    events.setReferences({ { 6, six } });
    ASSERT_TRUE(loop.runUntil([&] { return count("PUT", "/v1/me/events/ev-a/reference") == 1; }));
    // The same reference with the same query time must not be sent twice.
    events.setReferences({ { 6, six } });
    // This one is newer, but its player differs from the participant's 4242, so the count has to
    // stay at 1.
    six.player = "9999";
    six.queriedAt = 3;
    events.setReferences({ { 6, six } });
    loop.advanceBy(5000);
    loop.runUntilIdle();
    EXPECT_EQ(count("PUT", "/v1/me/events/ev-a/reference"), 1u);
    const auto body = parse(fake.requestsTo("PUT", "/v1/me/events/ev-a/reference").front().body);
    EXPECT_EQ(body.find("button")->literal(), "6");
    EXPECT_EQ(jsonText(jsonObject(&body, "payload"), "source"), "app-unverified");
}

} // namespace
} // namespace account::events::test
