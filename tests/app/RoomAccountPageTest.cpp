/*
 * Takes the room's account page through three kinds of user: one signed in, a guest who signs in
 * from it, and an account whose permissions shut it out of the room. The fixture prepares a fake
 * account service, and each test then builds its own root window on those surroundings. Sign-ins
 * call the account service directly instead of typing into the form, while the page's dialogs are
 * driven through their controllers' properties. Since the screens follow the account's state with
 * a delay, each step waits for an item or a property before the next one acts.
 */
#include "AppTestEnvironment.h"
#include "RootWindow.h"

#include "account/AccountBinding.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/ui/signin/ExportSaveChooser.h"
#include "account/ui/signin/SignInUi.h"
#include "app/RoomMount.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace app {
namespace {

using testing::kAlice;
using testing::RootWindow;
using testing_support::pumpUntil;

/// A save dialog that answers at once with the folder the test chose.
class ChosenFolder : public account::ui::ExportSaveChooser {
public:
    explicit ChosenFolder(std::filesystem::path folder)
        : folder_(std::move(folder))
    {
    }
    // Calls back before it returns, with the suggested file name inside the chosen folder; the
    // window is ignored.
    void chooseDestination(QWindow*, const QString& suggestedName, Done done) override
    {
        done(QString::fromStdString((folder_ / suggestedName.toStdString()).string()));
    }

private:
    std::filesystem::path folder_;
};

/// The room of whoever the root shows now, once it is there.
djmax::ui::DjmaxRoomController* roomOf(RootWindow& root)
{
    djmax::ui::DjmaxRoomController* room = nullptr;
    // A function that returns a value can't use ASSERT, so a timeout is recorded as a failure and
    // the test goes on. Callers check the result for null before using it.
    EXPECT_TRUE(pumpUntil([&] {
        room = RoomMount::of(root.engine())->room();
        return room != nullptr && root.shows("djmax-room");
    }));
    return room;
}

// The account, the sign-in flows and the backups are set up before a test creates its root window,
// so they are there for the first request.
class RoomAccountPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        surroundings.accountService.addAccount({ kAlice, "alice@example.com", account::deriveCredential(u"pw") });
        surroundings.accountService.serveSignInFlows();
        surroundings.accountService.serveBackups({ .revision = 1 });
    }

    /// Alice signs in through the service while the root shows the sign-in screen.
    static void signIn(RootWindow& root)
    {
        // A failed ASSERT leaves only this helper, not the calling test. The sign-in screen has to
        // be up first, because the login is made behind it.
        ASSERT_TRUE(root.showsSoon("login-guest"));
        RootWindow::run([&root] { root.application().accountService().login("alice@example.com", u"pw"); });
        ASSERT_TRUE(root.showsSoon("account-bar-sign-out"));
    }

    // Belongs to the fixture, so it outlives the root window that each test body creates on it.
    testing::AppTestEnvironment surroundings;
};

TEST_F(RoomAccountPage, ASignedInUserReachesThePanelTheSecurityPageAndThePrivacyNotice)
{
    RootWindow root(surroundings);
    const testing_support::TempDir folder;
    // The sign-in UI takes ownership of the chooser, which has to be in place before the export
    // asks for a destination.
    account::ui::SignInUi::of(root.engine())->setSaveChooser(std::make_unique<ChosenFolder>(folder.path()));
    signIn(root);
    djmax::ui::DjmaxRoomController* room = roomOf(root);
    ASSERT_NE(room, nullptr);
    root.passGuide();

    room->go(QStringLiteral("account"));
    ASSERT_TRUE(root.showsSoon("account-route-panel"));
    ASSERT_TRUE(root.showsSoon("profile-note"));
    EXPECT_EQ(root.item("profile-note")->property("text").toString(), QStringLiteral("alice@example.com"));
    EXPECT_TRUE(root.shows("profile-card")) << "the profile editor heads the account's panel";
    EXPECT_TRUE(root.shows("backup-card"));
    EXPECT_FALSE(root.shows("login-required"));

    root.click("privacy-notice-button");
    QQuickItem* notice = root.item("privacy-notice-button");
    // The notice's open state is a property of the button item itself, so closing it means setting
    // the same property back to false.
    EXPECT_TRUE(pumpUntil([&] { return notice->property("showNotice").toBool(); }));
    // "知道了"
    notice->setProperty("showNotice", false);

    // The export goes through the security page's dialog to the folder the user picks.
    QObject* safety = root.item("account-safety")->property("controller").value<QObject*>();
    // The controller is handled as a plain QObject, by property and method name. A misspelt name
    // would not fail to compile; it would show up as a wait that times out.
    ASSERT_NE(safety, nullptr);
    root.click("safety-export");
    // The click only opens the dialog. The password is filled in once the action names the export,
    // so that it goes to the right dialog.
    ASSERT_TRUE(pumpUntil([&] { return safety->property("action").toString() == QStringLiteral("export"); }));
    safety->setProperty("currentPassword", QStringLiteral("pw"));
    QMetaObject::invokeMethod(safety, "confirm");
    ASSERT_TRUE(pumpUntil([&] { return safety->property("message").toString() == QStringLiteral("账号数据已导出"); }));
    // Shows only that something was written to the folder; the content of the export isn't
    // examined.
    EXPECT_FALSE(std::filesystem::is_empty(folder.path()));

    // A changed password signs the account out on this device: the guest space follows.
    root.click("safety-password");
    ASSERT_TRUE(pumpUntil([&] { return safety->property("action").toString() == QStringLiteral("password"); }));
    safety->setProperty("currentPassword", QStringLiteral("pw"));
    safety->setProperty("newPassword", QStringLiteral("new password"));
    safety->setProperty("repeatPassword", QStringLiteral("new password"));
    QMetaObject::invokeMethod(safety, "confirm");
    ASSERT_TRUE(root.showsSoon("account-bar-sign-in"));
    // The service holds a derived credential rather than the password, so the new password is
    // derived the same way before comparing.
    EXPECT_EQ(
        surroundings.accountService.credentialOf("alice@example.com"), account::deriveCredential(u"new password"));
}

TEST_F(RoomAccountPage, TheGuestIsAskedToSignInAndComesBackToThePanel)
{
    account::AccountBinding::forApp()->guestMode(true);
    RootWindow root(surroundings);
    djmax::ui::DjmaxRoomController* room = roomOf(root);
    ASSERT_NE(room, nullptr);
    root.passGuide();

    room->go(QStringLiteral("account"));
    ASSERT_TRUE(root.showsSoon("login-required"));
    EXPECT_FALSE(root.shows("account-route-panel"));

    // Emits the button's clicked signal directly, without a mouse event at its position.
    QMetaObject::invokeMethod(root.item("login-required-button"), "clicked");
    // Waits for the sign-in screen itself, so it can follow the button at once.
    signIn(root);
    // The account's own data space has not seen the guide yet.
    root.passGuide();
    ASSERT_TRUE(root.showsSoon("account-route-panel")) << "the rooms open the page the sign-in was asked from";
    EXPECT_FALSE(root.shows("login-required"));
}

TEST_F(RoomAccountPage, AnAccountRefusedTheRoomFindsItsPanelAtTheEndOfTheRestrictedPanel)
{
    // Bob's policy sets "game.djmax" to false and leaves "cloud.backup" on, which is why the room
    // is missing while the backup card still shows.
    surroundings.accountService.addAccount(
        { "b0b00000-0000-4000-8000-000000000002", "bob@example.com", account::deriveCredential(u"pw"),
            R"({"game.djmax":false,"game.osu":true,"events.participate":true,"cloud.backup":true,)"
            R"("community.use":true,"community.post":true,"lobby.use":true})" });
    RootWindow root(surroundings);
    ASSERT_TRUE(root.showsSoon("login-guest"));
    // The signIn helper doesn't fit here: it logs in as Alice.
    RootWindow::run([&root] { root.application().accountService().login("bob@example.com", u"pw"); });

    ASSERT_TRUE(root.showsSoon("restricted-panel"));
    EXPECT_FALSE(root.shows("djmax-room"));
    ASSERT_TRUE(root.showsSoon("account-safety"));
    EXPECT_TRUE(root.shows("backup-card"));
    root.click("safety-logout");
    // Logging out only raises the question at this point. The flag sits on the controller of the
    // panel that contains the safety item, so it is read through the parent, with null checks
    // while that is not there yet.
    ASSERT_TRUE(pumpUntil([&] {
        QQuickItem* panel = root.item("account-safety")->parentItem();
        return panel != nullptr && panel->property("controller").value<QObject*>() != nullptr
            && panel->property("controller").value<QObject*>()->property("confirmLogout").toBool();
    })) << "the sign-out is confirmed in the panel";
}

} // namespace
} // namespace app
