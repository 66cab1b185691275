/*
 * Runs the desktop notification center on a private D-Bus session, with fake services registered
 * on it as a test needs them. A request is added, waits in pending() until the test's clock passes
 * its due time and deliverDue() is called, and then travels over the bus to the server or portal.
 * A click takes the way back and raises the delegate's count of open requests. Bus traffic is
 * asynchronous, so tests pump the Qt loop until an effect shows instead of checking it right after
 * the call.
 */
#include "ReminderFixtures.h"

#include "djmax/data/steam/PassNotificationDelegate.h"
#include "djmax/data/steam/desktop/DesktopNotificationCenter.h"

#include "core/text/IsoInstant.h"
#include "support/qt/FakeNotificationServer.h"
#include "support/qt/PrivateSessionBus.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

namespace djmax::test {
namespace {

using testing_support::FakeNotificationPortal;
using testing_support::FakeNotificationServer;

using testing_support::pumpUntil;

// The parse result is used unchecked, so pass only well-formed instants.
std::int64_t at(const char* iso)
{
    return core::text::parseIsoInstant(iso)->epochMillis();
}

// Due one second after it is added. Tests that need other timing copy it and replace the trigger.
const NotificationRequest kSoon { "clear-pass-ending-12-2025-03-28", "CLEAR PASS S12 还有 3 天结束", "查看 CLEAR PASS",
    { { "action", "net.scorvane.app.OPEN_CLEAR_PASS" } }, IntervalTrigger { 1 } };

class DesktopNotificationCenterTest : public ::testing::Test {
protected:
    // A failed assertion here also skips the test body, which could do nothing without a bus.
    void SetUp() override { ASSERT_TRUE(bus_.running()) << "dbus-daemon did not start"; }

    // The name labels the bus connection, so center, server and portal talk to one another as
    // separate clients. The zone is looked up anew when the center asks for it, which lets a test
    // change zone_ after the center exists.
    [[nodiscard]] std::unique_ptr<DesktopNotificationCenter> centerOn(const QString& name)
    {
        return std::make_unique<DesktopNotificationCenter>(
            bus_.connect(name), clock_, [this] { return *core::text::Zone::named(zone_); }, QStringLiteral("Scorvane"));
    }

    /// The settings the center answers, waited for on the Qt loop.
    std::optional<NotificationSettings> settingsOf(DesktopNotificationCenter& center)
    {
        bool answered = false;
        std::optional<NotificationSettings> settings;
        // The callback writes to locals by reference, so the function must not return before the
        // answer has come; the pump below sees to that. Calling it also serves as a barrier, since
        // it completes a full round trip on the bus.
        center.settings([&](std::optional<NotificationSettings> given) {
            settings = given;
            answered = true;
        });
        EXPECT_TRUE(pumpUntil([&] { return answered; }));
        return settings;
    }

    testing_support::PrivateSessionBus bus_;
    // One hour past 10:00 in Seoul, three days before the season in the last test ends.
    testing_support::TestClock clock_ { at("2025-03-28T11:00:00+09:00") };
    std::string zone_ = "Asia/Seoul";
};

// With no service on the bus the center still answers: the status is Denied rather than missing,
// and a request for permission is turned down.
TEST_F(DesktopNotificationCenterTest, WithoutANotificationServiceNothingIsAllowed)
{
    auto center = centerOn(QStringLiteral("alone"));
    const auto settings = settingsOf(*center);
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->authorizationStatus, AuthorizationStatus::Denied);
    // Being empty until the callback runs, it keeps "no answer yet" apart from a refusal.
    std::optional<bool> granted;
    center->requestAuthorization([&](bool given) { granted = given; });
    ASSERT_TRUE(pumpUntil([&] { return granted.has_value(); }));
    EXPECT_FALSE(*granted);
}

// One second means 1000 ms: at 999 deliverDue() leaves the request pending, and one millisecond
// later it is sent. It leaves pending() right away, whereas the server sees it only once the loop
// has run.
TEST_F(DesktopNotificationCenterTest, ARequestWaitsForItsTimeAndItsClickReachesTheDelegate)
{
    FakeNotificationServer server(bus_.connect(QStringLiteral("server")), true);
    ASSERT_TRUE(server.registered());
    auto center = centerOn(QStringLiteral("app"));
    auto delegate = std::make_shared<PassNotificationDelegate>("net.scorvane.app");
    center->setDelegate(delegate);
    EXPECT_EQ(settingsOf(*center)->authorizationStatus, AuthorizationStatus::Authorized);

    center->add(kSoon);
    EXPECT_EQ(center->pending(), std::vector<std::string> { kSoon.identifier });
    clock_.advanceBy(999);
    center->deliverDue();
    EXPECT_EQ(center->pending().size(), 1U);
    clock_.advanceBy(1);
    center->deliverDue();
    EXPECT_TRUE(center->pending().empty());
    ASSERT_TRUE(pumpUntil([&] { return !server.shown.isEmpty(); }));
    const FakeNotificationServer::Shown shown = server.shown.front();
    EXPECT_EQ(shown.appName, QStringLiteral("Scorvane"));
    EXPECT_EQ(shown.summary, QStringLiteral("CLEAR PASS S12 还有 3 天结束"));
    EXPECT_EQ(shown.body, QStringLiteral("查看 CLEAR PASS"));
    // Actions come as a flat list of key and label; "default" is the key that stands for a click
    // on the notification itself.
    EXPECT_EQ(shown.actions, (QStringList { QStringLiteral("default"), QStringLiteral("查看 CLEAR PASS") }));

    // A round trip after the server's answer, so the center knows the notification's id.
    (void)settingsOf(*center);
    server.click(shown.id);
    ASSERT_TRUE(pumpUntil([&] { return delegate->openRequests().value() == 1; }));
}

// The server reports no support for actions, so the request's action must be left out. With a
// delay of zero the notification arrives without the test calling deliverDue().
TEST_F(DesktopNotificationCenterTest, AServerWithoutActionsGetsNone)
{
    FakeNotificationServer server(bus_.connect(QStringLiteral("server")), false);
    auto center = centerOn(QStringLiteral("app"));
    NotificationRequest now = kSoon;
    now.trigger = IntervalTrigger { 0 };
    center->add(now);
    ASSERT_TRUE(pumpUntil([&] { return !server.shown.isEmpty(); }));
    EXPECT_TRUE(server.shown.front().actions.isEmpty());
}

TEST_F(DesktopNotificationCenterTest, CalendarRequestsFireAtTenInTheDevicesZone)
{
    auto center = centerOn(QStringLiteral("app"));
    // Changed after the center was made, to show that the zone is read late. 10:00 on the 29th is
    // 17:00 UTC here but 01:00 UTC in Seoul, so a center holding on to the old zone would fire 16
    // hours early.
    zone_ = "America/Los_Angeles";
    NotificationRequest calendar = kSoon;
    calendar.identifier = "clear-pass-ending-12-2025-03-29";
    calendar.trigger = CalendarTrigger { 2025, 3, 29, 10, 0 };
    center->add(calendar);
    center->add(kSoon);
    // Pending requests are listed by due time and not by order of adding: kSoon was added last but
    // is due first.
    EXPECT_EQ(center->pending(), (std::vector<std::string> { kSoon.identifier, calendar.identifier }));
    clock_.setWallMillis(at("2025-03-29T09:59:59-07:00"));
    // Without this removal kSoon, long overdue, would be delivered too; the check is then about
    // the calendar request alone, one second before its time.
    center->removePending({ kSoon.identifier });
    center->deliverDue();
    EXPECT_EQ(center->pending(), std::vector<std::string> { calendar.identifier });
    clock_.setWallMillis(at("2025-03-29T10:00:00-07:00"));
    center->deliverDue();
    EXPECT_TRUE(center->pending().empty());
}

// Callers withdraw by their own identifier, while the server closes by the id it assigned. The
// round trip before removeDelivered() makes sure that the center has learned that id.
TEST_F(DesktopNotificationCenterTest, DeliveredNotificationsAreClosedWhenWithdrawn)
{
    FakeNotificationServer server(bus_.connect(QStringLiteral("server")), true);
    auto center = centerOn(QStringLiteral("app"));
    NotificationRequest now = kSoon;
    now.trigger = IntervalTrigger { 0 };
    center->add(now);
    ASSERT_TRUE(pumpUntil([&] { return !server.shown.isEmpty(); }));
    (void)settingsOf(*center);
    center->removeDelivered({ now.identifier });
    ASSERT_TRUE(pumpUntil([&] { return !server.closed.isEmpty(); }));
    EXPECT_EQ(server.closed.front(), server.shown.front().id);
}

// Both services are on the bus and only the portal is used. It works with the request's own
// identifier for clicks and removal, so no round trip is needed to learn an id from the service.
TEST_F(DesktopNotificationCenterTest, ThePortalIsPreferredWhereItRuns)
{
    FakeNotificationServer server(bus_.connect(QStringLiteral("server")), true);
    FakeNotificationPortal portal(bus_.connect(QStringLiteral("portal")));
    ASSERT_TRUE(portal.registered());
    auto center = centerOn(QStringLiteral("app"));
    auto delegate = std::make_shared<PassNotificationDelegate>("net.scorvane.app");
    center->setDelegate(delegate);
    NotificationRequest now = kSoon;
    now.trigger = IntervalTrigger { 0 };
    center->add(now);
    ASSERT_TRUE(pumpUntil([&] { return !portal.added.isEmpty(); }));
    EXPECT_TRUE(server.shown.isEmpty());
    EXPECT_EQ(portal.added.front().first, QString::fromStdString(now.identifier));
    EXPECT_EQ(portal.added.front().second.value(QStringLiteral("title")).toString(),
        QStringLiteral("CLEAR PASS S12 还有 3 天结束"));
    EXPECT_EQ(
        portal.added.front().second.value(QStringLiteral("default-action")).toString(), QStringLiteral("default"));
    portal.click(QString::fromStdString(now.identifier));
    ASSERT_TRUE(pumpUntil([&] { return delegate->openRequests().value() == 1; }));
    center->removeDelivered({ now.identifier });
    ASSERT_TRUE(pumpUntil([&] { return !portal.removed.isEmpty(); }));
}

// Joins planner, center and delegate in one run. The planner shares clock_ with the center, so
// moving it once makes the planned request due and lets the center deliver it.
TEST_F(DesktopNotificationCenterTest, AReminderPlannedByThePlannerFiresAndItsClickOpensThePasses)
{
    FakeNotificationServer server(bus_.connect(QStringLiteral("server")), true);
    std::shared_ptr<DesktopNotificationCenter> center = centerOn(QStringLiteral("app"));
    auto delegate = std::make_shared<PassNotificationDelegate>("net.scorvane.app");
    center->setDelegate(delegate);

    ReminderWorld world(clock_.wallMillis());
    world.resources.put(
        "steam-passes.json", R"([{"season":12,"startDate":"2025-01-01","endDate":"2025-03-31","announcement":"a"}])");
    // Reminders are switched on before schedule() is called, which reads the setting and the
    // shipped season.
    world.defaults->setBool(REMINDERS_ENABLED_KEY, true);
    InlineDispatcher main;
    const PassReminder reminder(PassReminder::Collaborators { clock_, world.defaults, center, world.resources, main,
        [this] { return *core::text::Zone::named(zone_); }, "net.scorvane.app" });
    reminder.schedule();
    // Past 10:00 on the 28th and not shown yet: caught up a second later; the 29th to 31st wait.
    ASSERT_TRUE(pumpUntil([&] { return center->pending().size() == 4; }));
    // Only the catch-up request for the 28th becomes due, hence one notification, and its text
    // counts three days from the 28th to the 31st.
    clock_.advanceBy(1000);
    center->deliverDue();
    ASSERT_TRUE(pumpUntil([&] { return server.shown.size() == 1; }));
    EXPECT_EQ(server.shown.front().summary, QStringLiteral("CLEAR PASS S12 还有 3 天结束"));
    (void)settingsOf(*center);
    server.click(server.shown.front().id);
    ASSERT_TRUE(pumpUntil([&] { return delegate->openRequests().value() == 1; }));
}

} // namespace
} // namespace djmax::test
