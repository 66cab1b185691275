#include "AppTestEnvironment.h"

#include "account/Credential.h"
#include "account/ui/signin/LoginScreenController.h"
#include "app/Application.h"
#include "app/MainViewController.h"
#include "core/async/ScopedMainDispatcher.h"
#include "support/Reply.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <chrono>
#include <future>
#include <memory>
#include <string>

namespace app {
namespace {

using namespace std::chrono_literals;
using testing::kAlice;
using testing_support::pumpUntil;

/// Lets the held answers of the account service go when the test ends, whatever happened in it.
struct Release {
    std::promise<void> promise;
    std::shared_future<void> released = promise.get_future().share();
    ~Release() { promise.set_value(); }
};

// The user quits while a sign-in waits for the new session's profile. main() ends the window, then
// the controller: its engine, then the application. The cancelled sign-in still revokes the tokens
// it was given, and does so through the application's account service before the application lets
// it go.
TEST(QuitDuringSignIn, TheCancelledSignInRevokesItsTokensBeforeTheApplicationGoes)
{
    testing::AppTestEnvironment surroundings;
    surroundings.accountService.addAccount({ kAlice, "alice@example.com", account::deriveCredential(u"pw") });
    Release held;
    surroundings.accountService.server().on(
        "GET", "/v1/me", [released = held.released](const testing_support::RecordedRequest&) {
            released.wait();
            return testing_support::jsonReply(200, R"({"id":")" + kAlice + R"(","email":"alice@example.com"})");
        });
    {
        const core::ScopedMainDispatcher installedMain(surroundings.main);
        auto controller = std::make_unique<MainViewController>(
            [&] { return std::make_unique<Application>(surroundings.environment()); });
        controller->engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        std::unique_ptr<QQuickView> view = controller->makeRootView();
        view->resize(420, 720);
        view->show();

        account::ui::LoginScreenController* screen = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] { return (screen = view->rootObject()->findChild<account::ui::LoginScreenController*>()) != nullptr; },
            30s))
            << "a fresh start shows the sign-in screen";
        screen->setEmail(QStringLiteral("alice@example.com"));
        screen->setPassword(QStringLiteral("pw"));
        screen->submit();
        ASSERT_TRUE(pumpUntil([&] { return !surroundings.accountService.requestsTo("GET", "/v1/me").empty(); }, 30s));
        ASSERT_EQ(surroundings.accountService.issued(), 1U);

        view.reset();
        controller.reset();
        EXPECT_EQ(surroundings.accountService.requestsTo("POST", "/v1/auth/logout").size(), 1U)
            << "the application waited for the sign-in's revocation";
    }
    EXPECT_EQ(surroundings.escaped, 0);
}

} // namespace
} // namespace app
