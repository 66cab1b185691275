#pragma once

#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/SessionVault.h"
#include "account/ui/signin/ExportSaveChooser.h"
#include "account/ui/signin/SignInUi.h"

#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/FakeAccountService.h"
#include "support/InMemoryKeychainStore.h"
#include "support/LoopbackClient.h"
#include "support/ScopedDataHome.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"
#include "ui/design/TransientMessages.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace account::ui::test {

inline const std::string kAlice = "a11ce000-0000-4000-8000-000000000001";

/// A save dialog that answers at once with `answer` and counts how often it was asked.
class ScriptedSaveChooser : public ExportSaveChooser {
public:
    void chooseDestination(QWindow*, const QString& suggestedName, Done done) override
    {
        ++asked;
        suggested = suggestedName;
        done(answer);
    }
    std::optional<QString> answer;
    int asked = 0;
    QString suggested;
};

/// An account service over the fake with its sign-in steps and backups served, Main pumped by the
/// Qt event loop, and an offscreen scene whose engine knows the service.
class SignInScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake.serveSignInFlows("246810");
        fake.serveBackups({ .revision = 1 });
        auto chooser = std::make_unique<ScriptedSaveChooser>();
        saver = chooser.get();
        SignInUi* ui = SignInUi::of(scene.engine());
        ui->setService(&service);
        ui->setSaveChooser(std::move(chooser));
        ui->setExportDirectory(exports.path().string());
        ui->setExtraCaFile(testing_support::TestCertificates::shared().caFile().string());
        ui->setScope(&scope);
        ui->setMessages(&messages);
    }
    void TearDown() override
    {
        // The screens' tasks end before the service goes, as the application has them do; Main
        // never waits, so they are joined from a thread of their own.
        std::thread([&] { scope.cancelAndJoin(); }).join();
        installedMain.reset();
    }

    [[nodiscard]] SignInUi& ui() { return *SignInUi::of(scene.engine()); }

    /// Alice, with "correct horse" as her password, signed in.
    void signInAlice()
    {
        fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"correct horse") });
        ASSERT_TRUE(run([&] { service.login("alice@example.com", u"correct horse"); }));
    }

    /// Runs `body` on a worker while the event loop turns; false when it failed.
    bool run(std::function<void()> body)
    {
        std::atomic<int> state = 0;
        std::thread worker([&] {
            try {
                body();
                state = 1;
            } catch (...) {
                state = 2;
            }
        });
        const bool ended = waitFor([&] { return state != 0; });
        worker.join();
        return ended && state == 1;
    }

    bool load(const QByteArray& body, bool dark = true, QSize size = { 420, 860 })
    {
        const QByteArray qml = "import QtQuick\nimport Scorvane.Design\nimport Scorvane.Account.SignIn\n" + body;
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(dark, "silver", "#D8DFEC");
        const bool loaded = scene.load(qml, theme, size);
        EXPECT_TRUE(loaded) << scene.errors().toStdString();
        return loaded;
    }

    [[nodiscard]] QQuickItem* item(const char* name) const
    {
        return scene.root() != nullptr
            ? testing_support::findItem(scene.root()->window()->contentItem(), QString::fromUtf8(name))
            : nullptr;
    }
    [[nodiscard]] bool shows(const char* name) const
    {
        QQuickItem* found = item(name);
        return found != nullptr && found->isVisible() && found->opacity() > 0;
    }
    // Waits on state, so a generous bound costs nothing: the first TLS exchange of a process reads
    // the system's trust anchors, which takes many seconds under a sanitizer on a loaded machine.
    bool waitFor(const std::function<bool()>& done, int millis = 60'000)
    {
        return testing_support::pumpUntil(done, std::chrono::milliseconds(millis));
    }
    void click(const char* name)
    {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name;
        (void)scene.render();
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(target->window(), Qt::LeftButton, {}, centre.toPoint());
    }
    /// Whether the frame holds more than its background.
    [[nodiscard]] bool drawsSomething()
    {
        const QImage frame = scene.render();
        const QRgb background = frame.pixel(0, 0);
        int other = 0;
        for (int y = 0; y < frame.height(); y += 2) {
            for (int x = 0; x < frame.width(); x += 2) {
                other += frame.pixel(x, y) != background ? 1 : 0;
            }
        }
        return other > 200;
    }

    testing_support::ScopedDataHome home;
    testing_support::TempDir exports;
    testing_support::FakeAccountService fake;
    testing_support::TestClock clock { testing_support::TestClock::defaultWallMillis, 1'000'000 };
    testing_support::InMemoryKeychainStore keychain;
    std::string marker = (home.root() / "account-install.marker").string();
    AccountService service { AccountHttp(accountHttpClient(&testing_support::trustTestCa), fake.origin()),
        SessionVault(keychain, "test.account-session-v1", marker), keychain, clock };
    core::QtMainDispatcher mainDispatcher;
    std::optional<core::ScopedMainDispatcher> installedMain { std::in_place, mainDispatcher };
    // What the application gives the screens: the scope it joins before its service goes, and
    // the message bar.
    core::Scope scope { [](std::exception_ptr) { ADD_FAILURE() << "a task of the screens failed"; } };
    design::TransientMessages messages;
    ScriptedSaveChooser* saver = nullptr;
    design::testing::OffscreenScene scene;
};

} // namespace account::ui::test
