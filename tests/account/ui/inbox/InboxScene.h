/*
 * Provides a test fixture that runs the inbox pages against a fake account service with one
 * account already signed in. A test first calls open(), which builds the session and the room,
 * then load(), which creates the QML and hands it that room. After that it finds items by name,
 * clicks them and waits for results while the Qt event loop runs. Session, store and login share
 * one keychain and one task scope, and TearDown() takes them apart in a fixed order. The free
 * functions build messages whose ids, texts and ages follow from a few numbers.
 */
#pragma once

#include "account/AccountHttp.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/SessionVault.h"
#include "account/community/CommunityAccount.h"
#include "account/inbox/InboxSession.h"
#include "account/inbox/desktop/EncryptedInboxStore.h"
#include "account/ui/inbox/InboxRoom.h"

#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/FakeAccountService.h"
#include "support/InMemoryKeychainStore.h"
#include "support/LoopbackClient.h"
#include "support/ScopedDataHome.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/TransientMessages.h"
#include "ui/design/harness/OffscreenScene.h"
#include "ui/design/harness/WidgetScene.h"
#include "ui/platform/Clipboard.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace account::ui::inbox::test {

using testing_support::FakeAccountService;

// The fake's account, the encrypted store and the CommunityAccount are all given this id, so they
// refer to the same user.
inline const std::string kAlice = "a11ce000-0000-4000-8000-000000000001";

// The number is padded to 12 digits: idOf(3) ends in 000000000003. The result is 36 characters,
// which with its terminator fits the 40-byte buffer for any int.
inline std::string idOf(int n)
{
    char id[40];
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", n);
    return id;
}

/// Message `n` of `kind`, `hoursAgo` hours before now.
inline FakeAccountService::InboxMessage messageOf(int n, std::string kind, std::int64_t hoursAgo, bool read)
{
    FakeAccountService::InboxMessage message;
    message.id = idOf(n);
    message.kind = std::move(kind);
    message.title = "标题 " + std::to_string(n);
    message.body = "正文 " + std::to_string(n);
    // Milliseconds become whole seconds, then 3600 are taken off per hour. A read message gets a
    // read time 60 seconds after its creation, which lies in the past as long as hoursAgo is at
    // least 1.
    message.created = core::systemClock().wallMillis() / 1000 - hoursAgo * 3600;
    if (read) {
        message.readAt = message.created + 60;
    }
    return message;
}

/// What the chat copies.
class RecordingClipboard final : public ::ui::Clipboard {
public:
    // Each copy replaces the one before, so a test sees the latest text only.
    void setText(const std::string& copied) override { text = copied; }
    std::string text;
};

/// Alice signed in on the fake account service, her inbox session and the inbox room over it, and
/// an offscreen scene for the room's pages; Main is the Qt event loop.
class InboxScene : public ::testing::Test {
protected:
    InboxScene()
    {
        // The account has to exist before the login below, and its credential is derived from the
        // same password that login() is given.
        fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"pw") });
        // The login runs on an io thread while this one blocks in await(), which is allowed
        // because Main is not installed yet.
        scope
            .async(core::Dispatchers::io(),
                [this] {
                    service.login("alice@example.com", u"pw");
                    return true;
                })
            .await();
        installedMain.emplace(mainDispatcher);
    }

    void TearDown() override
    {
        // Null after open(false), the guest's case.
        if (session) {
            session->close();
        }
        room.reset();
        // Main never waits: the tasks are joined once the test's thread is no longer Main.
        installedMain.reset();
        // Runs while the fixture's members still exist, so no task is left using them when they
        // are destroyed.
        scope.cancelAndJoin();
    }

    /// The room over Alice's session (none: the guest's).
    void open(bool signedIn = true)
    {
        // For a guest `session` stays null, and the room is built over that null pointer.
        if (signedIn) {
            session = account::inbox::InboxSession::make(
                alice, std::make_unique<account::inbox::EncryptedInboxStore>(keychain, kAlice), scope);
        }
        room = std::make_unique<InboxRoom>(session, clipboard, messageBar);
    }

    /// Loads `qml` (which may name the room as `room`) at `size`, under `shade`'s theme.
    bool load(
        const QByteArray& body, design::testing::Shade shade = design::testing::Shade::Dark, QSize size = { 420, 760 })
    {
        // Three import lines go in front, so a line number in a QML error is three higher than the
        // line in `body`.
        const QByteArray qml = "import QtQuick\nimport Scorvane.Design\nimport Scorvane.Account.Inbox\n" + body;
        const bool loaded = scene.load(qml, design::testing::sceneTheme(shade, true), size);
        EXPECT_TRUE(loaded) << scene.errors().toStdString();
        // Without this return a failed load would go on to use a root that was not created.
        if (!loaded) {
            return false;
        }
        // The room is handed over as it is now, so open() has to come before load(), and the root
        // item needs a property called `room`.
        scene.root()->setProperty("room", QVariant::fromValue(room.get()));
        scene.root()->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(scene.root()->window()));
        return true;
    }

    // Several items may share a name. A visible one wins; otherwise the first hidden one is
    // returned, so a non-null result does not mean that it is on screen. The search starts at the
    // window's content item, which also reaches items placed outside the page's root.
    [[nodiscard]] QQuickItem* item(const QString& name) const
    {
        QList<QQuickItem*> found;
        design::testing::collectItems(scene.root()->window()->contentItem(), name, found);
        for (QQuickItem* candidate : found) {
            if (candidate->isVisible()) {
                return candidate;
            }
        }
        return found.isEmpty() ? nullptr : found.first();
    }
    [[nodiscard]] QQuickItem* item(const char* name) const { return item(QString::fromUtf8(name)); }
    // isVisible() takes hidden parents into account, but only the item's own opacity is checked.
    // An item scrolled out of view still counts as shown.
    [[nodiscard]] bool shows(const char* name) const
    {
        const QQuickItem* found = item(name);
        return found != nullptr && found->isVisible() && found->opacity() > 0;
    }
    // A missing item reads as an empty string, so a wait can poll this before the item exists.
    [[nodiscard]] QString textOf(const char* name) const
    {
        const QQuickItem* found = item(name);
        return found != nullptr ? found->property("text").toString() : QString();
    }
    // Scene coordinates, which are also what click() needs for the window. A missing item gives an
    // empty rectangle at the origin.
    [[nodiscard]] QRectF boundsOf(const char* name) const
    {
        const QQuickItem* found = item(name);
        return found == nullptr ? QRectF() : found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
    }
    // Main's tasks run on the Qt event loop, so a plain sleep would hold up the very work being
    // waited for. Callers check the result, which tells whether `done` came true.
    bool waitFor(const std::function<bool()>& done) { return testing_support::pumpUntil(done); }

    // A missing item fails the test, but the assertion returns from this helper only, and the
    // caller carries on. The frame rendered before the press settles the layout, so the centre is
    // computed from final bounds.
    void click(const char* name, Qt::MouseButton button = Qt::LeftButton)
    {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name;
        (void)scene.render();
        QTest::mouseClick(target->window(), button, {}, boundsOf(name).center().toPoint());
    }

    /// Waits until the room's session has loaded and its refresh has ended.
    bool settled()
    {
        // Dereferences the session, so this is for scenes opened signed in.
        return waitFor([&] { return session->loaded().value() && !session->refreshing().value() && session->idle(); });
    }

    // Members are built from top to bottom and destroyed in reverse. `service` uses `home`, `fake`
    // and `keychain` in its initialiser, and `alice` uses `service`, so this order must be kept.
    testing_support::ScopedDataHome home;
    FakeAccountService fake;
    testing_support::InMemoryKeychainStore keychain;
    core::QtMainDispatcher mainDispatcher;
    // Installed once Alice has signed in: nothing waits on Main.
    std::optional<core::ScopedMainDispatcher> installedMain;
    // An exception that escapes a task becomes a test failure instead of being lost on another
    // thread.
    core::Scope scope { [](std::exception_ptr) { ADD_FAILURE() << "a task failed"; } };
    AccountService service { AccountHttp(accountHttpClient(&testing_support::trustTestCa), fake.origin()),
        SessionVault(keychain, "test.inbox-ui-v1", (home.root() / "session.marker").string()), keychain,
        core::systemClock() };
    std::shared_ptr<account::community::CommunityAccount> alice
        = std::make_shared<account::community::CommunityAccount>(service, kAlice, core::systemClock());
    RecordingClipboard clipboard;
    design::TransientMessages messageBar;
    std::shared_ptr<account::inbox::InboxSession> session;
    std::unique_ptr<InboxRoom> room;
    design::testing::OffscreenScene scene;
};

} // namespace account::ui::inbox::test
