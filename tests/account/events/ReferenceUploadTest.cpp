/*
 * Drives the events panel against a scripted account service and checks, by counting PUT requests,
 * that a demo reference stays local, that a newer one that is no demo goes up once, and that later
 * calls of setReferences bring no second upload.
 */
#include "PanelFixture.h"

#include "account/events/EventJson.h"

#include "core/json/Parser.h"

namespace account::events::test {
namespace {

using core::json::parse;

TEST_F(PanelFixture, ANewerReferenceIsUploadedOnceAndADemoOneNever)
{
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a") });
    };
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
    // Neither the same reference again nor a still newer one with another player may send a second
    // PUT.
    events.setReferences({ { 6, six } });
    six.player = "9999";
    six.queriedAt = 3;
    events.setReferences({ { 6, six } });
    // Five seconds on the loop's clock give a delayed upload time to show before the count is
    // taken.
    loop.advanceBy(5000);
    loop.runUntilIdle();
    EXPECT_EQ(count("PUT", "/v1/me/events/ev-a/reference"), 1u);
    const auto body = parse(fake.requestsTo("PUT", "/v1/me/events/ev-a/reference").front().body);
    EXPECT_EQ(body.find("button")->literal(), "6");
    EXPECT_EQ(jsonText(jsonObject(&body, "payload"), "source"), "app-unverified");
}

} // namespace
} // namespace account::events::test
