/*
 * Drives the home refresh of the game room through its screen work and reads the message it
 * leaves. One test mounts a room with checks of its own making, once for the guest and once for a
 * signed-in account, and counts how often they run. The other builds a whole root window with the
 * application's own checks and starts the refresh from the keyboard. The refresh does not finish
 * in the call that starts it, so both tests pump until `work()->busy()` is false before they read
 * `message()`.
 */
#include "MountedRoom.h"
#include "RootWindow.h"

#include "account/AccountBinding.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/hub/PublicChecks.h"
#include "app/ApplicationPublicChecks.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/HomeRefreshUi.h"
#include "support/qt/PumpUntil.h"
#include "ui/room/ScreenWork.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

using testing::MountedRoom;
using testing_support::pumpUntil;

// The home refresh of the room runs the account layer's checks for whoever owns the graph, beside
// the room's own content, and shows their problems on the home; a signed-in owner's nickname sync
// and unread count run against the account service.
TEST(RoomHomeRefresh, RunsThePublicChecksOfTheGraphsOwnerBesideTheRoomsContent)
{
    struct Case {
        const char* uid;
        bool signedIn;
    };
    for (const Case& at : std::vector<Case> { { "guest", false }, { "a11ce000-0000-4000-8000-000000000001", true } }) {
        SCOPED_TRACE(at.uid);
        // Declared before `mounted`, so it outlives the room whose check holds a reference to it.
        // Atomic, so the count holds whichever thread runs the check.
        std::atomic<int> updates { 0 };
        // Empty until the factory runs. Compared with `at.signedIn` below, an empty value equals
        // neither true nor false, so the test also fails when no checks were built.
        std::optional<bool> builtSignedIn;
        MountedRoom mounted({}, nullptr, [&](Application&, const std::shared_ptr<UserGameGraph>& graph) {
            const bool signedIn = graph->uid() != "guest";
            builtSignedIn = signedIn;
            account::hub::PublicChecks checks;
            checks.signedIn = signedIn;
            // A returned text is a problem and nullopt is none. The update check fails on each run
            // and the notices check on none, so the message has to name the first and leave out
            // the second.
            checks.update = [&updates](bool) -> std::optional<std::string> {
                ++updates;
                return "更新源暂不可用";
            };
            checks.notices = [](bool) -> std::optional<std::string> { return std::nullopt; };
            return checks;
        });
        if (at.signedIn) {
            testing_support::FakeAccountService& service = mounted.accountService();
            service.addAccount({ at.uid, "alice@example.com", account::deriveCredential(u"pw") });
            service.serveCommunity();
            // The 503 on the unread route is what the message reports as the 站内信 line. The guest
            // case sets no such fault and expects no such line, hence the comparison with
            // `at.signedIn`.
            service.setFault("GET", "/v1/me/inbox/unread", testing_support::FakeAccountService::Fault { 503 });
            testing::RootWindow::run([&] { mounted.application().accountService().login("alice@example.com", u"pw"); });
        }
        djmax::ui::DjmaxRoomController* room = mounted.open(at.uid);
        ASSERT_NE(room, nullptr);
        djmax::ui::HomeRefreshUi* refresh = room->homeRefresh();
        ASSERT_NE(refresh, nullptr);
        EXPECT_EQ(builtSignedIn, at.signedIn);

        room->setResumed(true);
        // Both conditions are needed: `busy()` is also false before a refresh has begun, so the
        // count proves that one ran, and `busy()` that its other parts have ended too.
        ASSERT_TRUE(pumpUntil([&] { return updates > 0 && !refresh->work()->busy(); }, std::chrono::seconds(20)))
            << "the first entry of the home refreshes it";
        const QString message = refresh->message();
        EXPECT_TRUE(message.contains(QStringLiteral("软件更新：更新源暂不可用"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("公告")));
        EXPECT_EQ(message.contains(QStringLiteral("站内信：服务暂时不可用")), at.signedIn) << message.toStdString();
        // Neither side has a nickname yet: nothing to report.
        EXPECT_FALSE(message.contains(QStringLiteral("昵称同步"))) << message.toStdString();

        // The count carries on from the first refresh, so a value above 1 takes another call of
        // the check.
        room->refreshHome();
        EXPECT_TRUE(pumpUntil([&] { return updates > 1 && !refresh->work()->busy(); }, std::chrono::seconds(20)));
    }
}

// Two panes keep the home beside a page opened from it: F5 refreshes the home there, and what the
// public checks found (the guest's notices, which this service does not answer) leads it.
TEST(RoomHomeRefresh, F5RefreshesTheHomeBesideAPageInTwoPanes)
{
    testing::AppTestEnvironment surroundings;
    account::AccountBinding::forApp()->guestMode(true);
    testing::RootWindow root(surroundings, &applicationPublicChecks);
    root.resize({ 1400, 900 });
    djmax::ui::DjmaxRoomController* room = nullptr;
    // The mount may have no room yet, so `room` is fetched anew on each poll and tested for null
    // before it is asked whether it is loading.
    ASSERT_TRUE(pumpUntil([&] {
        room = RoomMount::of(root.engine())->room();
        return room != nullptr && root.shows("djmax-room") && !room->loading();
    }));
    root.passGuide();
    djmax::ui::HomeRefreshUi* refresh = room->homeRefresh();
    ASSERT_NE(refresh, nullptr);
    // The refresh of the first entry has to end here, or the busy check after F5 could be met by
    // that one. The wide window set above is what `twoPane()` depends on.
    ASSERT_TRUE(pumpUntil([&] { return room->twoPane() && !refresh->work()->busy(); }, std::chrono::seconds(20)));
    room->go(QStringLiteral("account"));
    ASSERT_TRUE(root.settles("account-route"));

    QTest::keyClick(root.item("djmax-room")->window(), Qt::Key_F5);
    // Asserted without pumping: waiting only for the end would pass even if F5 had started
    // nothing.
    ASSERT_TRUE(refresh->work()->busy());
    ASSERT_TRUE(pumpUntil([&] { return !refresh->work()->busy(); }, std::chrono::seconds(20)));
    // The newline in front asks for the notices to start a later line of the message, not its
    // first.
    EXPECT_TRUE(refresh->message().contains(QStringLiteral("\n公告："))) << refresh->message().toStdString();
    const QQuickItem* line = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (line = root.shownItem("home-refresh-result")) != nullptr; }));
    EXPECT_EQ(line->property("text").toString(), refresh->message());
}

} // namespace
} // namespace app
