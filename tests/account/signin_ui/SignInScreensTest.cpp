#include "SignInScene.h"

#include "account/ui/signin/AccountPanelController.h"
#include "account/ui/signin/LoginScreenController.h"

#include "ui/design/PlatformUi.h"

#include <QDir>
#include <QSignalSpy>

namespace account::ui::test {
namespace {

class SignInScreensTest : public SignInScene {
protected:
    /// Keeps a frame of the screen in the temporary folder, for a look by eye.
    void keepFrame(const QString& name)
    {
        const QImage frame = scene.render();
        ASSERT_FALSE(frame.isNull());
        const QString folder = QDir::temp().filePath(QStringLiteral("scorvane-signin-screens"));
        QDir().mkpath(folder);
        frame.save(folder + QStringLiteral("/signin-") + name + QStringLiteral(".png"));
    }
};

TEST_F(SignInScreensTest, TheSignInScreenDrawsOnBothThemesAndSwitchesToRegistration)
{
    for (const bool dark : { true, false }) {
        ASSERT_TRUE(load("LoginScreen {}", dark));
        EXPECT_EQ(item("login-title")->property("text").toString(), QStringLiteral("欢迎回来"));
        EXPECT_TRUE(shows("login-tabs"));
        EXPECT_FALSE(shows("login-steps"));
        EXPECT_TRUE(shows("login-forgot"));
        EXPECT_FALSE(item("login-submit")->isEnabled());
        EXPECT_TRUE(drawsSomething());
        keepFrame(dark ? QStringLiteral("login-dark") : QStringLiteral("login-light"));

        click("login-tab-register");
        EXPECT_TRUE(waitFor(
            [&] { return item("login-title")->property("text").toString() == QStringLiteral("创建你的账号"); }));
        EXPECT_TRUE(shows("login-steps"));
        EXPECT_TRUE(shows("login-send-code"));
        EXPECT_FALSE(shows("login-forgot"));
        keepFrame(dark ? QStringLiteral("register-dark") : QStringLiteral("register-light"));
    }
}

TEST_F(SignInScreensTest, TheHumanCheckPageHandsItsTokenOverAndTheCodeIsSent)
{
    ASSERT_TRUE(load("LoginScreen {}"));
    auto* screen = scene.root()->property("controller").value<LoginScreenController*>();
    ASSERT_NE(screen, nullptr);
    screen->selectMode(QStringLiteral("register"));
    screen->setEmail(QStringLiteral("new@example.com"));
    screen->startHumanCheck();
    ASSERT_TRUE(waitFor([&] { return screen->humanCheckShown(); })) << screen->message().toStdString();
    EXPECT_TRUE(waitFor([&] { return item("human-check-dialog") != nullptr || shows("human-check-view"); }));
    keepFrame(QStringLiteral("human-check"));
    // The fake's page calls window.qzHuman.complete; the code request follows.
    ASSERT_TRUE(waitFor([&] { return !fake.requestsTo("POST", "/v1/auth/v2/challenges").empty(); }, 30'000));
    EXPECT_TRUE(waitFor([&] { return screen->message() == QStringLiteral("验证码已发送，请查收邮箱"); }));
    EXPECT_FALSE(screen->humanCheckShown());
    EXPECT_EQ(fake.requestsTo("GET", "/v1/auth/human/page/0000abcd-0000-4000-8000-000000000002").size(), 1U);
}

TEST_F(SignInScreensTest, TheLocalDataChoicePassesTheAnswerOnly)
{
    for (const bool dark : { true, false }) {
        ASSERT_TRUE(load("LegacyBindingScreen { email: \"\" }", dark));
        EXPECT_EQ(item("legacy-question")->property("text").toString(), QStringLiteral("是否归入 ？"));
        QSignalSpy chosen(scene.root(), SIGNAL(chosen(bool)));
        click("legacy-adopt");
        click("legacy-fresh");
        ASSERT_EQ(chosen.size(), 2);
        EXPECT_TRUE(chosen.at(0).at(0).toBool());
        EXPECT_FALSE(chosen.at(1).at(0).toBool());
        scene.root()->setProperty("choicesEnabled", false);
        click("legacy-adopt");
        EXPECT_EQ(chosen.size(), 2);
        EXPECT_TRUE(drawsSomething());
        keepFrame(dark ? QStringLiteral("legacy-dark") : QStringLiteral("legacy-light"));
    }
}

TEST_F(SignInScreensTest, TheThemeFollowsOnlyTheSystemAppearance)
{
    ASSERT_TRUE(load("AccountTheme { AccountLoading { anchors.fill: parent } }"));
    design::PlatformUi* platform = design::PlatformUi::of(scene.engine());
    platform->setSystemDark(true);
    EXPECT_TRUE(waitFor([&] { return scene.render().pixel(2, 2) == qRgb(0x05, 0x05, 0x05); }))
        << std::hex << scene.render().pixel(2, 2);
    EXPECT_EQ(item("account-loading-label")->property("text").toString(), QStringLiteral("正在加载"));
    keepFrame(QStringLiteral("loading-dark"));
    platform->setSystemDark(false);
    EXPECT_TRUE(waitFor([&] { return scene.render().pixel(2, 2) == qRgb(0xF3, 0xF5, 0xFA); }));
    keepFrame(QStringLiteral("loading-light"));
}

TEST_F(SignInScreensTest, TheAccountPanelAsksBeforeSigningOut)
{
    signInAlice();
    for (const bool dark : { true, false }) {
        ASSERT_TRUE(load("GlobalAccountPanel {}", dark));
        EXPECT_TRUE(shows("backup-card"));
        EXPECT_TRUE(drawsSomething());
        keepFrame(dark ? QStringLiteral("panel-dark") : QStringLiteral("panel-light"));
    }
    auto* panel = scene.root()->property("controller").value<AccountPanelController*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->email(), QStringLiteral("alice@example.com"));
    click("safety-logout");
    ASSERT_TRUE(waitFor([&] { return panel->confirmLogout(); }));
    panel->dismissLogout();
    EXPECT_FALSE(panel->confirmLogout());
    EXPECT_TRUE(service.state().value().user.has_value());
    panel->requestLogout();
    panel->logout();
    EXPECT_TRUE(panel->signingOut());
    panel->dismissLogout();
    EXPECT_TRUE(panel->confirmLogout());
    ASSERT_TRUE(waitFor([&] { return !panel->signingOut(); }));
    EXPECT_FALSE(panel->confirmLogout());
    EXPECT_FALSE(service.state().value().user.has_value());
}

TEST_F(SignInScreensTest, TheAccountAreaShowsSignInUntilSomeoneSignsInThenThePanel)
{
    ASSERT_TRUE(load("AccountArea {}"));
    EXPECT_TRUE(waitFor([&] { return shows("login-title"); }));
    EXPECT_FALSE(shows("account-area-panel"));
    signInAlice();
    EXPECT_TRUE(waitFor([&] { return shows("account-area-panel") && shows("backup-card"); }));
    keepFrame(QStringLiteral("area-signed-in"));
    ASSERT_TRUE(run([&] { service.logout(); }));
    EXPECT_TRUE(waitFor([&] { return shows("login-title") && !shows("account-area-panel"); }));
}

} // namespace
} // namespace account::ui::test
