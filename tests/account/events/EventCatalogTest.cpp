/*
 * Drives the events panel against a scripted account service and checks both the state it shows
 * and the requests that reached the service. A test fills an EventsScript, hands it to the fake
 * before opening the panel, then pumps the loop until the state it needs has arrived, since
 * answers come in asynchronously. The catalogue page chooses the selected event, whose own
 * document, points and history pages follow for a signed-in user. Request counts matter as much as
 * state here: they show that a load stops instead of repeating.
 */
#include "PanelFixture.h"

#include "account/events/EventJson.h"

namespace account::events::test {
namespace {

TEST_F(PanelFixture, GuestReadsThePublicCatalogueWithoutToken)
{
    FakeAccountService::EventsScript script;
    // Gives a page only for an unsigned request for page 0 of the current period. Any other
    // combination yields none, so the two items seen below prove that the panel asked in exactly
    // this way.
    script.catalog = [](const std::string& period, std::int32_t page, bool signedIn) -> std::optional<std::string> {
        if (signedIn || period != "current" || page != 0) {
            return std::nullopt;
        }
        return pageOf({ itemOf("ev-a"), itemOf("ev-b") });
    };
    fake.serveEvents(script);
    EventsPanel& events = open(false);
    // Waits for both flags, because a state that is loaded but still loading could change under
    // the expectations that follow.
    ASSERT_TRUE(loop.runUntil([&] { return events.state().loaded && !events.state().loading; }));
    // The first item is selected even for a guest, yet its detail stays empty and the personal
    // event path is never asked, as the last count shows.
    EXPECT_EQ(events.state().selected, "ev-a");
    EXPECT_EQ(events.state().catalogItems.size(), 2u);
    EXPECT_FALSE(events.state().detail);
    EXPECT_FALSE(events.state().errorText);
    const auto requests = fake.requestsTo("GET", "/v1/events/catalog/current/page/0");
    ASSERT_FALSE(requests.empty());
    EXPECT_FALSE(requests.front().header("Authorization"));
    EXPECT_EQ(count("GET", "/v1/me/events/ev-a"), 0u);
}

TEST_F(PanelFixture, CatalogueWithoutPagesOrServerNowIsOnePageAndClosedToSubmissions)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        // review_ends lies at 1, long past for any real clock, so the panel would count as closed
        // if it compared the time with anything but the service's clock. The empty second argument
        // replaces what pageOf adds to a page by default.
        return pageOf({ itemOf("ev-a", R"(,"review_ends":1)") }, "");
    };
    script.documents["ev-a"] = kParticipant;
    fake.serveEvents(script);
    EventsPanel& events = open();
    ASSERT_TRUE(loop.runUntil([&] { return events.state().detail.has_value() && !events.state().loading; }));
    // Missing members fall back to one page and a server time of 0, and with that 0 submissionOpen
    // stays false even when called with true.
    EXPECT_EQ(events.state().pages, 1);
    EXPECT_EQ(events.state().serverNowAtLoad, 0);
    EXPECT_FALSE(events.state().submissionOpen(true));
    // Without the service's clock no review end has passed.
    EXPECT_FALSE(events.state().closed());
}

TEST_F(PanelFixture, AnEventAnswering404IsSkippedAndTheRequestsEnd)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a"), itemOf("ev-b") });
    };
    // The script has no document for either item, so asking for an event in detail fails while the
    // catalogue goes on listing it.
    fake.serveEvents(script);
    EventsPanel& events = open();
    ASSERT_TRUE(loop.runUntil([&] { return count("GET", "/v1/me/events/ev-b") == 1 && !events.state().loading; }));
    // Ten more seconds let any delayed repeat fire before the requests are counted.
    loop.advanceBy(10'000);
    loop.runUntilIdle();
    EXPECT_EQ(count("GET", "/v1/me/events/ev-a"), 1u);
    EXPECT_EQ(count("GET", "/v1/me/events/ev-b"), 1u);
    // Only an upper bound: the page may be read again while items drop out, but the reading has to
    // come to an end.
    EXPECT_LE(count("GET", "/v1/me/events/catalog/current/page/0"), 5u);
    EXPECT_TRUE(events.state().selected.empty());
    EXPECT_TRUE(events.state().catalogItems.empty());
    EXPECT_EQ(events.state().noticeText, REMOVED_NOTICE);
    // A refresh asks for the page again but not for the removed events.
    events.requestRefresh();
    ASSERT_TRUE(settled());
    // The page still lists both events, so counts that stay at 1 show that the panel remembers the
    // removals across a refresh.
    EXPECT_EQ(count("GET", "/v1/me/events/ev-a"), 1u);
    EXPECT_EQ(count("GET", "/v1/me/events/ev-b"), 1u);
}

TEST_F(PanelFixture, AHistoryPageNeverReplacesTheParticipantsState)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a") });
    };
    // This document doubles as history page 0: its rounds are the first ones shown, and has_more
    // allows a step to older ones.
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
    // Points come from a request of their own, so waiting for the document alone would be too
    // early for the check on earned.
    ASSERT_TRUE(loop.runUntil([&] { return events.state().points.has_value() && !events.state().loading; }));
    // Reads the rounds from historyDocument(), which follows the page being shown, while the
    // checks below read the participant's data from the event itself.
    const auto roundsShown = [&] {
        std::vector<std::string> ids;
        for (const core::json::Value* round : objectsIn(events.state().historyDocument(), "rounds")) {
            ids.push_back(jsonText(round, "id"));
        }
        return ids;
    };
    // Run after every page change. If a history page were merged into the event, the second older
    // page would break nearly all of it: no participant, round "other", no submissions, and a
    // selection that is allowed.
    const auto keepsTheParticipant = [&](const char* page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(jsonText(events.state().participant(), "qq"), "10001");
        EXPECT_EQ(jsonText(events.state().currentRound(), "id"), "r-3");
        EXPECT_EQ(objectsIn(&*events.state().detail, "submissions").size(), 1u);
        EXPECT_FALSE(events.state().canSelect());
        // The optional is tested before it is dereferenced, so lost points give a failed
        // comparison and not undefined behaviour.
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
    // The page with h-0 said has_more false, so this call must leave the page number at 2.
    events.olderHistory();
    EXPECT_EQ(events.state().historyPage, 2) << "the last page offers nothing older";

    events.newerHistory();
    ASSERT_TRUE(settled());
    events.newerHistory();
    ASSERT_TRUE(settled());
    EXPECT_EQ(events.state().historyPage, 0);
    EXPECT_EQ(roundsShown(), std::vector<std::string> { "r-2" });
    keepsTheParticipant("the event's own again");
}

} // namespace
} // namespace account::events::test
