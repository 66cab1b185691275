#include "../../hub/FakeGraphs.h"

#include "account/AccountBinding.h"
#include "account/AccountHttp.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/NoticesState.h"
#include "account/SessionVault.h"
#include "account/ui/hub/AccountHub.h"
#include "account/ui/hub/RoomsAccessController.h"

#include "core/AppDirectories.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/async/ScopeDispatcher.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/StateFlow.h"
#include "core/async/Subscription.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/FakeAccountService.h"
#include "support/InMemoryKeychainStore.h"
#include "support/LoopbackClient.h"
#include "support/ScopedDataHome.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"
#include "ui/design/TransientMessages.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>

namespace account::ui::test {
namespace {

const std::string kAlice = "a11ce000-0000-4000-8000-000000000001";
const std::string kBob = "b0b00000-0000-4000-8000-000000000002";

/// The account root over a fake account service, the real binding in a data home of its own and
/// fake graphs, with Main pumped by the Qt event loop.
class AccountRootScreen : public ::testing::Test {
protected:
    AccountRootScreen()
    {
        fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"pw") });
        // DJMAX is not open to Bob; osu! is, but the rooms have no room for it.
        fake.addAccount({ kBob, "bob@example.com", deriveCredential(u"pw"),
            R"({"game.djmax":false,"game.osu":true,"events.participate":true,"cloud.backup":true,)"
            R"("community.use":true,"community.post":true,"lobby.use":true})" });
        AccountHub::of(scene.engine())->setServices({ &service, binding.get(), &graphs, &notices, &scope, &messages });
        // The capability store follows whoever signs in, as the application makes it.
        bindAccess = service.state().subscribe(bindCalls, [this](const AccountState& state) {
            if (!state.checking) {
                const std::optional<std::string> owner = state.user ? std::optional(state.user->id) : std::nullopt;
                scope.launch(core::Dispatchers::io(), [this, owner] { service.access().bind(owner); });
            }
        });
    }

    void TearDown() override
    {
        bindAccess.cancel();
        installedMain.reset();
        scope.cancelAndJoin();
    }

    bool load()
    {
        // The slots as the app fills them.
        const QByteArray qml = R"(
import QtQuick
import Scorvane.Account.Hub
import Scorvane.Account.SignIn
AccountRoot {
    loading: Component {
        AccountLoading {
            property var flow
            label: flow ? flow.text : ""
        }
    }
    login: Component {
        LoginScreen {
            id: signIn
            property var flow
            onGuest: signIn.flow.skip()
        }
    }
    legacy: Component {
        LegacyBindingScreen {
            id: legacyChoice
            property var flow
            email: flow ? flow.email : ""
            choicesEnabled: flow ? !flow.choosing : false
            onChosen: adopt => legacyChoice.flow.chooseLegacy(adopt)
        }
    }
}
)";
        const bool loaded = scene.load(qml, design::testing::SceneTheme {}, { 420, 720 });
        EXPECT_TRUE(loaded) << scene.errors().toStdString();
        if (!loaded) {
            return false;
        }
        scene.root()->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(scene.root()->window()));
        notices.update([](NoticesState state) {
            state.cacheLoading = false;
            return state;
        });
        run([this] { service.restore(); });
        return loaded;
    }

    /// Runs a blocking call of the service on a thread of its own while Main is pumped here.
    template <class Body> void run(Body body)
    {
        auto call = std::async(std::launch::async, body);
        ASSERT_TRUE(testing_support::pumpUntil(
            [&] { return call.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }));
        call.get();
    }

    [[nodiscard]] QQuickItem* item(const char* name) const
    {
        return testing_support::findItem(scene.root()->window()->contentItem(), QString::fromUtf8(name));
    }
    [[nodiscard]] bool showsSoon(const char* name)
    {
        return testing_support::pumpUntil([&] {
            QQuickItem* found = item(name);
            return found != nullptr && found->isVisible();
        });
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
        return other > 100;
    }

    testing_support::ScopedDataHome home;
    testing_support::FakeAccountService fake;
    core::QtMainDispatcher mainDispatcher;
    std::optional<core::ScopedMainDispatcher> installedMain { std::in_place, mainDispatcher };
    core::Scope scope { [](std::exception_ptr) { ADD_FAILURE() << "a task failed"; } };
    testing_support::InMemoryKeychainStore keychain;
    AccountService service { AccountHttp(accountHttpClient(&testing_support::trustTestCa), fake.origin()),
        SessionVault(keychain, "test.account-session-v1", (home.root() / "marker").string()), keychain,
        core::systemClock() };
    std::unique_ptr<AccountBinding> binding = AccountBinding::forApp();
    hub::test::FakeGraphs graphs;
    core::StateFlow<NoticesState> notices { NoticesState {} };
    design::TransientMessages messages;
    // A call already under way when the subscription ends is a task of the scope, joined at tear-down.
    core::ScopeDispatcher bindCalls { scope, core::Dispatchers::io() };
    core::Subscription bindAccess;
    design::testing::OffscreenScene scene;
};

TEST_F(AccountRootScreen, AFreshStartOffersTheLoginAndSkippingOpensTheGuestSpace)
{
    ASSERT_TRUE(load());
    ASSERT_TRUE(showsSoon("login-guest"));
    EXPECT_TRUE(drawsSomething());

    click("login-guest");
    ASSERT_TRUE(showsSoon("account-rooms"));
    EXPECT_TRUE(showsSoon("account-bar-sign-in"));
    EXPECT_EQ(graphs.current()->uid(), "guest");
    EXPECT_TRUE(drawsSomething());
}

TEST_F(AccountRootScreen, SigningInOpensTheAccountsSpaceAndSigningOutReturnsToTheGuestSpace)
{
    binding->guestMode(true);
    ASSERT_TRUE(load());
    ASSERT_TRUE(showsSoon("account-bar-sign-in"));

    click("account-bar-sign-in");
    ASSERT_TRUE(showsSoon("login-guest"));
    run([this] { service.login("alice@example.com", u"pw"); });
    ASSERT_TRUE(showsSoon("account-bar-sign-out"));
    EXPECT_EQ(item("account-bar-name")->property("text").toString(), QStringLiteral("alice@example.com"));
    EXPECT_EQ(graphs.current()->uid(), kAlice);

    click("account-bar-sign-out");
    ASSERT_TRUE(showsSoon("account-bar-sign-in"));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return graphs.current() && graphs.current()->uid() == "guest"; }));
}

// The keyring may refuse to forget the session: signed out all the same, the user learns on the app's
// message bar that this device still holds it, in the account UI's words and never the store's.
TEST_F(AccountRootScreen, ASignOutTheKeyringCouldNotForgetSaysSoOnTheMessageBar)
{
    auto collector = messages.messages().collect();
    binding->guestMode(true);
    ASSERT_TRUE(load());
    run([this] { service.login("alice@example.com", u"pw"); });
    ASSERT_TRUE(showsSoon("account-bar-sign-out"));

    keychain.failClears(true);
    click("account-bar-sign-out");
    ASSERT_TRUE(showsSoon("account-bar-sign-in"));
    std::optional<std::string> shown;
    ASSERT_TRUE(testing_support::pumpUntil([&] { return (shown = collector.tryReceive()).has_value(); }));
    EXPECT_EQ(*shown, "已退出登录，但本机登录信息暂未清除");
    keychain.failClears(false);
}

TEST_F(AccountRootScreen, ARoomTheAccountMayNotUseGivesWayToTheRestrictedPanel)
{
    binding->guestMode(true);
    ASSERT_TRUE(load());
    ASSERT_TRUE(showsSoon("account-bar-sign-in"));
    EXPECT_EQ(item("restricted-panel"), nullptr) << "the guest may enter every room";

    run([this] { service.login("bob@example.com", u"pw"); });
    ASSERT_TRUE(showsSoon("account-bar-sign-out"));
    ASSERT_TRUE(showsSoon("restricted-panel"));
    EXPECT_EQ(item("restricted-heading")->property("text").toString(), QStringLiteral("此账号暂未开放 DJMAX"));
    EXPECT_TRUE(showsSoon("restricted-refresh"));
    EXPECT_EQ(item("restricted-open-osu"), nullptr) << "no room to open";

    click("account-bar-sign-out");
    ASSERT_TRUE(showsSoon("account-bar-sign-in"));
    EXPECT_TRUE(testing_support::pumpUntil([&] { return item("restricted-panel") == nullptr; }));
}

// A device with data from before accounts asks the account that signs in, on the local data choice,
// with the account's address in the question.
TEST_F(AccountRootScreen, DataFromBeforeAccountsAsksTheSignedInAccountOnTheLocalDataChoice)
{
    const std::filesystem::path data(core::appDataPath("djmax.db"));
    std::filesystem::create_directories(data.parent_path());
    std::ofstream(data) << "old";
    ASSERT_TRUE(load());
    ASSERT_TRUE(showsSoon("login-guest"));
    run([this] { service.login("alice@example.com", u"pw"); });
    ASSERT_TRUE(showsSoon("legacy-adopt"));
    EXPECT_EQ(item("legacy-question")->property("text").toString(), QStringLiteral("是否归入 alice@example.com？"));
    EXPECT_EQ(item("legacy-adopt")->property("text").toString(), QStringLiteral("归入当前账号"));
    EXPECT_EQ(item("legacy-fresh")->property("text").toString(), QStringLiteral("使用新的本机资料"));
    EXPECT_TRUE(drawsSomething());

    click("legacy-fresh");
    ASSERT_TRUE(showsSoon("account-bar-sign-out"));
    EXPECT_EQ(graphs.current()->storageId(), kAlice) << "a new local space of its own";
}

// A sign-in asked for on a community room's page reaches the rooms as it was asked.
TEST_F(AccountRootScreen, TheRoomsGetTheSignInsTargetAsAsked)
{
    binding->guestMode(true);
    ASSERT_TRUE(load());
    ASSERT_TRUE(showsSoon("account-bar-sign-in"));
    auto* access = item("account-rooms")->property("access").value<RoomsAccessController*>();
    ASSERT_NE(access, nullptr);
    access->gameAccess()->login(QStringLiteral("all"), QStringLiteral("inbox"));
    ASSERT_TRUE(showsSoon("login-guest"));
    run([this] { service.login("alice@example.com", u"pw"); });
    ASSERT_TRUE(showsSoon("account-bar-sign-out"));
    const QStringList target = scene.root()->property("flow").value<QObject*>()->property("loginTarget").toStringList();
    EXPECT_EQ(target, (QStringList { QStringLiteral("all"), QStringLiteral("inbox") }));
}

TEST_F(AccountRootScreen, AFailedGuestSpaceShowsItsPanelAndRetries)
{
    binding->guestMode(true);
    graphs.failures = 1;
    ASSERT_TRUE(load());
    ASSERT_TRUE(showsSoon("account-failure-retry"));
    EXPECT_EQ(item("account-failure-text")->property("text").toString(), QStringLiteral("游客资料暂不可用"));

    click("account-failure-retry");
    ASSERT_TRUE(showsSoon("account-rooms"));
}

} // namespace
} // namespace account::ui::test
