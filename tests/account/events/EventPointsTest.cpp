/*
 * Checks how the panel repeats its request for points while the service reports that they are
 * still syncing. The intercept notes the fake clock's time at each request, and the test moves
 * that clock by hand, so the spacing can be compared exactly.
 */
#include "PanelFixture.h"

#include "account/events/EventJson.h"

#include <mutex>

namespace account::events::test {
namespace {

TEST_F(PanelFixture, PointsAreAskedFiveTimesTwoSecondsApartWhileSyncing)
{
    std::vector<std::int64_t> asked;
    // Guards asked, which the intercept fills while the service is answering.
    std::mutex askedLock;
    FakeAccountService::EventsScript script;
    script.catalog = [](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return pageOf({ itemOf("ev-a") });
    };
    script.documents["ev-a"] = kParticipant;
    // Six answers that never finish syncing: earned tells which one is shown, and a sixth request
    // would reveal itself as 6.
    script.points["ev-a/points/0"]
        = { R"({"syncing":true,"earned":1})", R"({"syncing":true,"earned":2})", R"({"syncing":true,"earned":3})",
              R"({"syncing":true,"earned":4})", R"({"syncing":true,"earned":5})", R"({"syncing":true,"earned":6})" };
    script.intercept = [&](const testing_support::RecordedRequest& request) -> std::optional<testing_support::Reply> {
        if (request.path == "/v1/me/events/ev-a/points/0") {
            std::lock_guard lock(askedLock);
            asked.push_back(clock.monotonicMillis());
        }
        return std::nullopt;
    };
    fake.serveEvents(script);
    EventsPanel& events = open();
    for (std::size_t n = 1; n <= 5; ++n) {
        // The nth answer must have arrived before the clock moves on, as the next wait can start
        // only then.
        ASSERT_TRUE(loop.runUntil([&] {
            return jsonText(events.state().points ? &*events.state().points : nullptr, "earned") == std::to_string(n);
        })) << n;
        loop.advanceBy(2000);
    }
    loop.advanceBy(10'000);
    loop.runUntilIdle();
    std::lock_guard lock(askedLock);
    ASSERT_EQ(asked.size(), 5u);
    for (std::size_t n = 1; n < asked.size(); ++n) {
        EXPECT_EQ(asked[n] - asked[n - 1], 2000) << n;
    }
    EXPECT_EQ(jsonText(&*events.state().points, "earned"), "5");
    // Giving up after five tries keeps the last points and is not reported as an error.
    EXPECT_FALSE(events.state().pointsError);
}

} // namespace
} // namespace account::events::test
