#pragma once

#include "account/AccountHttp.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/SessionVault.h"
#include "account/ui/lobby/LobbyRoom.h"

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

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace account::ui::lobby::test {

using testing_support::FakeAccountService;

inline const std::string kAlice = "a11ce000-0000-4000-8000-000000000001";

/// What the detail copies.
class RecordingClipboard final : public ::ui::Clipboard {
public:
    void setText(const std::string& copied) override { text = copied; }
    std::string text;
};

inline FakeAccountService::LobbyRoom lobbyRoomOf(
    std::string id, std::string game, std::vector<std::pair<std::string, std::string>> members)
{
    FakeAccountService::LobbyRoom room;
    room.id = std::move(id);
    room.title = "房间 " + room.id;
    room.game = std::move(game);
    room.gameRoom = "game-" + room.id;
    room.members = std::move(members);
    return room;
}

/// Alice signed in on the fake lobby (three rooms, one of them hers, `pageSize` a list page), the
/// lobby room over her account, and an offscreen scene for its pages; Main is the Qt event loop.
class LobbyScene : public ::testing::Test {
protected:
    explicit LobbyScene(std::size_t pageSize = 20)
    {
        fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"pw") });
        FakeAccountService::LobbyScript script;
        script.nicknames[kAlice] = "Alice";
        script.pageSize = pageSize;
        FakeAccountService::LobbyRoom mine = lobbyRoomOf("r1", "djmax", { { kAlice, "Alice" }, { "bob", "Bob" } });
        mine.password = "7788";
        mine.note = "说明";
        script.rooms = { mine, lobbyRoomOf("r2", "osu", { { "carol", "Carol" } }),
            lobbyRoomOf("r3", "djmax", { { "dave", "Dave" } }) };
        script.intercept
            = [this](const testing_support::RecordedRequest& request) -> std::optional<testing_support::Reply> {
            std::function<std::optional<testing_support::Reply>(const testing_support::RecordedRequest&)> current;
            {
                std::lock_guard hold(hookMutex);
                current = hook;
            }
            return current ? current(request) : std::nullopt;
        };
        fake.serveLobby(std::move(script));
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
        room.reset();
        installedMain.reset();
        scope.cancelAndJoin();
    }

    /// The room over Alice's account (none: the guest's), allowed and started.
    void open(bool signedIn = true, bool allowed = true)
    {
        room = std::make_unique<LobbyRoom>(
            service, signedIn ? std::optional(kAlice) : std::nullopt, scope,
            [](std::exception_ptr) { ADD_FAILURE() << "a failure was reported"; }, clipboard, messageBar);
        room->setAllowed(allowed);
        room->setStarted(true);
        room->openRoom();
    }

    bool load(
        const QByteArray& body, design::testing::Shade shade = design::testing::Shade::Dark, QSize size = { 420, 760 })
    {
        const QByteArray qml = "import QtQuick\nimport Scorvane.Design\nimport Scorvane.Account.Lobby\n" + body;
        const bool loaded = scene.load(qml, design::testing::sceneTheme(shade, true), size);
        EXPECT_TRUE(loaded) << scene.errors().toStdString();
        if (!loaded) {
            return false;
        }
        scene.root()->setProperty("room", QVariant::fromValue(room.get()));
        scene.root()->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(scene.root()->window()));
        return true;
    }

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
    [[nodiscard]] bool shows(const char* name) const
    {
        const QQuickItem* found = item(name);
        return found != nullptr && found->isVisible() && found->opacity() > 0;
    }
    [[nodiscard]] QString textOf(const char* name) const
    {
        const QQuickItem* found = item(name);
        return found != nullptr ? found->property("text").toString() : QString();
    }
    [[nodiscard]] QRectF boundsOf(const char* name) const
    {
        const QQuickItem* found = item(name);
        return found == nullptr ? QRectF() : found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
    }
    bool waitFor(const std::function<bool()>& done) { return testing_support::pumpUntil(done); }

    void click(const char* name)
    {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name;
        (void)scene.render();
        QTest::mouseClick(target->window(), Qt::LeftButton, {}, boundsOf(name).center().toPoint());
    }

    [[nodiscard]] account::lobby::LobbyState state() const { return room->session()->state().value(); }
    [[nodiscard]] std::size_t queries() const { return fake.requestsTo("POST", "/v1/lobby/rooms/query").size(); }
    /// Why room `id`'s detail is not there: the session's error, how often the service was asked, and
    /// every request it saw in order (repeats folded), to tell a read never sent from one refused.
    [[nodiscard]] std::string detailTrace(const std::string& id)
    {
        std::string seen;
        std::string last;
        std::size_t repeats = 0;
        const auto fold = [&] {
            if (repeats > 0) {
                seen += (seen.empty() ? "" : ", ") + last + (repeats > 1 ? " x" + std::to_string(repeats) : "");
            }
        };
        for (const testing_support::RecordedRequest& request : fake.server().requests()) {
            const std::string line = request.method + " " + request.path;
            if (line != last) {
                fold();
                last = line;
                repeats = 0;
            }
            ++repeats;
        }
        fold();
        return "the selected room: \"" + state().selectedId.value_or("(none)") + "\"; the detail's error: "
            + state().detailError.value_or("none") + "; reads of the room the service saw: "
            + std::to_string(fake.requestsTo("GET", "/v1/lobby/rooms/" + id).size()) + "; the service saw: " + seen;
    }

    testing_support::ScopedDataHome home;
    FakeAccountService fake;
    testing_support::InMemoryKeychainStore keychain;
    core::QtMainDispatcher mainDispatcher;
    std::optional<core::ScopedMainDispatcher> installedMain;
    core::Scope scope { [](std::exception_ptr) { ADD_FAILURE() << "a task failed"; } };
    AccountService service { AccountHttp(accountHttpClient(&testing_support::trustTestCa), fake.origin()),
        SessionVault(keychain, "test.lobby-ui-v1", (home.root() / "session.marker").string()), keychain,
        core::systemClock() };
    RecordingClipboard clipboard;
    design::TransientMessages messageBar;
    std::mutex hookMutex;
    std::function<std::optional<testing_support::Reply>(const testing_support::RecordedRequest&)> hook;
    std::unique_ptr<LobbyRoom> room;
    design::testing::OffscreenScene scene;
};

} // namespace account::ui::lobby::test
