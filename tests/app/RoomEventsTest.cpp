/*
 * Mounts a room for one account against a fake account service, then turns the account's right to
 * take part in events off and on again. Each change is followed through three places: the right
 * the room reports, the sections an already attached panel controller offers, and the parameters
 * of a panel made at that moment. The service is scripted first, then the login runs and the room
 * opens, because the controller needs the opened room's events.
 */
#include "MountedRoom.h"

#include "account/AccountAccess.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/events/EventsPanel.h"
#include "account/ui/events/EventsPanelController.h"
#include "account/ui/events/EventsRoom.h"
#include "core/async/SystemClock.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

using testing::kAlice;
using testing::MountedRoom;
using testing_support::pumpUntil;

std::string capabilitiesWithEvents(bool participate)
{
    // Only "events.participate" varies between two answers, so a change in the panel cannot come
    // from another switch.
    return std::string(R"({"game.djmax":true,"game.osu":true,"events.participate":)") + (participate ? "true" : "false")
        + R"(,"cloud.backup":true,"community.use":true,"community.post":true,"lobby.use":true})";
}

/// The kinds of the panel's items after the overview: what the selected event offers.
QStringList sectionsOf(account::ui::events::EventsPanelController& controller)
{
    QStringList keys;
    for (const design::KeyedItem& item : controller.items()->items()) {
        keys.append(item.key);
    }
    // Keys "overview", "verify" give just "verify". Without an overview indexOf is -1, so mid(0)
    // returns the whole list, and an empty list stays empty.
    return keys.mid(keys.indexOf(QStringLiteral("overview")) + 1);
}

// The cached switches are published first and the service's after; the events forms follow each
// change of "events.participate" without the rooms being made again.
TEST(RoomEvents, ThePanelsFollowTheAccountsRightToTakePart)
{
    MountedRoom mounted({}, nullptr);
    testing_support::FakeAccountService& service = mounted.accountService();
    service.addAccount({ kAlice, "alice@example.com", account::deriveCredential(u"pw") });
    // The event's times are in seconds around the present: it began an hour ago, submissions end
    // in a day and reviews in two, so it stays open for the whole test.
    const std::int64_t now = core::systemClock().wallMillis() / 1000;
    testing_support::FakeAccountService::EventsScript script;
    script.catalog = [now](const std::string&, std::int32_t, bool) -> std::optional<std::string> {
        return R"({"pages":1,"server_now":)" + std::to_string(now) + R"(,"items":[{"id":"ev-a","title":"活动",)"
            + R"("type":"d2_djpower_v1","state":"published","starts":)" + std::to_string(now - 3600)
            + R"(,"submit_ends":)" + std::to_string(now + 86400) + R"(,"review_ends":)"
            + std::to_string(now + 2 * 86400) + "}]}";
    };
    script.documents["ev-a"] = R"({"rounds":[]})";
    service.serveEvents(std::move(script));
    testing::RootWindow::run([&] { mounted.application().accountService().login("alice@example.com", u"pw"); });
    ASSERT_NE(mounted.open(kAlice), nullptr);
    account::ui::events::EventsRoom* room = mounted.mount().events();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return room->canParticipate(); }));
    account::ui::events::EventsPanelController shown;
    shown.setRoom(room);
    ASSERT_TRUE(pumpUntil([&] { return sectionsOf(shown) == QStringList { QStringLiteral("verify") }; }))
        << sectionsOf(shown).join(u',').toStdString();

    // The room already has the right here, so false comes first: with true first, the waits below
    // would pass at once on the old state.
    for (const bool participate : { false, true }) {
        SCOPED_TRACE(participate);
        service.setCapabilities("alice@example.com", capabilitiesWithEvents(participate));
        testing::RootWindow::run([&] { mounted.application().accountService().access().refresh(kAlice, true); });
        ASSERT_TRUE(pumpUntil([&] { return room->canParticipate() == participate; }));
        const QStringList expected { participate ? QStringLiteral("verify") : QStringLiteral("closed") };
        EXPECT_TRUE(pumpUntil([&] { return sectionsOf(shown) == expected; }))
            << sectionsOf(shown).join(u',').toStdString();
        // A page opened now starts from the same right.
        const std::unique_ptr<account::events::EventsPanel> opened = room->makePanel();
        EXPECT_EQ(opened->params().canParticipate, participate);
    }
}

} // namespace
} // namespace app
