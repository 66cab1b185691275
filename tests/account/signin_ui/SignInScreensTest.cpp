#include "SignInScene.h"

#include "account/HumanChallenge.h"
#include "account/ui/signin/AccountPanelController.h"
#include "account/ui/signin/HumanBrowser.h"
#include "account/ui/signin/LoginScreenController.h"

#include "ui/design/Palette.h"
#include "ui/design/PlatformUi.h"
#include "ui/design/Theme.h"
#include "ui/design/harness/ManualAnimationDriver.h"
#include "ui/design/harness/WidgetScene.h"

#include "support/qt/QuickFind.h"
#include "support/qt/TextContrast.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QQmlContext>
#include <QSignalSpy>

#include <cmath>
#include <exception>
#include <vector>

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

    /// Shows the scene's window and gives it the keyboard, as a user's window has it.
    void activate()
    {
        QQuickWindow* window = scene.root()->window();
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    /// Types `text` into the window one key every `gap` milliseconds, as a person does.
    void type(const QString& text, int gap = 20)
    {
        for (const QChar unit : text) {
            QTest::keyClick(scene.root()->window(), unit.toLatin1(), Qt::NoModifier, gap);
        }
    }

    [[nodiscard]] bool hasKeyboard(const char* name) const
    {
        QQuickItem* found = item(name);
        return found != nullptr && found->hasActiveFocus();
    }

    [[nodiscard]] LoginScreenController* controller() const
    {
        return scene.root()->property("controller").value<LoginScreenController*>();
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
        // The disabled "登录" is greyed, and its label reads like any other text.
        QQuickItem* submitLabel
            = testing_support::findVisibleItem(item("login-submit"), QStringLiteral("accountButtonLabel"));
        ASSERT_NE(submitLabel, nullptr);
        EXPECT_TRUE(testing_support::textReadable(scene.render(),
            submitLabel->mapRectToScene(QRectF(0, 0, submitLabel->width(), submitLabel->height())).toAlignedRect()))
            << (dark ? "dark" : "light");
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

// The header carries the app's brand label, as every page header does.
TEST_F(SignInScreensTest, TheHeaderShowsTheBrandLabel)
{
    ASSERT_TRUE(load("LoginScreen {}", false));
    QQuickItem* brand = item("brandLabel");
    ASSERT_NE(brand, nullptr);
    EXPECT_TRUE(brand->isVisible());
    EXPECT_TRUE(item("brandName")->property("text").toString().endsWith(QStringLiteral("Wick")));
    EXPECT_GT(item("login-title")->mapToScene(QPointF()).y(), brand->mapToScene(QPointF()).y());
}

// A change of scene draws both: the old one, disabled, fades out in 160 ms and slides a twentieth of
// the width away from where the new one, fading in over 240 ms, comes from (a twelfth); forward
// (a higher rank) to the left, back to the right. With reduced motion the scenes change at once.
TEST_F(SignInScreensTest, TheLeavingSceneFadesAndSlidesOutAsTheNewOneComesIn)
{
    design::testing::ManualAnimationDriver animations;
    ASSERT_TRUE(load("LoginScreen {}", false, { 420, 860 }));
    (void)scene.render();
    const auto scenes = [&] {
        QList<QQuickItem*> found;
        design::testing::collectItems(scene.root()->window()->contentItem(), QStringLiteral("login-scene"), found);
        return found;
    };
    struct Case {
        const char* tab;
        int leavesTo;
        int comesFrom;
    };
    for (const Case& c : { Case { "login-tab-register", -21, 35 }, Case { "login-tab-login", 21, -35 } }) {
        SCOPED_TRACE(c.tab);
        click(c.tab);
        animations.advanceBy(0);
        QList<QQuickItem*> both = scenes();
        ASSERT_EQ(both.size(), 2);
        QPointer<QQuickItem> entering = both[0];
        QPointer<QQuickItem> leaving = both[1];
        EXPECT_TRUE(entering->property("current").toBool());
        EXPECT_FALSE(leaving->isEnabled()) << "a leaving scene takes no input";
        EXPECT_DOUBLE_EQ(entering->x(), c.comesFrom);

        animations.advanceBy(80);
        EXPECT_GT(leaving->opacity(), 0);
        EXPECT_LT(leaving->opacity(), 1);
        EXPECT_GT(entering->opacity(), 0);
        animations.advanceBy(80);
        EXPECT_DOUBLE_EQ(leaving->opacity(), 0) << "faded out after 160 ms";
        EXPECT_LT(std::abs(leaving->x()), std::abs(c.leavesTo)) << "still sliding";
        EXPECT_GT(leaving->x() * c.leavesTo, 0) << "towards its side";
        EXPECT_LT(entering->opacity(), 1);
        animations.advanceBy(80);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(leaving.isNull()) << "gone once it has left";
        EXPECT_DOUBLE_EQ(entering->x(), 0);
        EXPECT_DOUBLE_EQ(entering->opacity(), 1);
    }

    ASSERT_TRUE(load("LoginScreen { Theme.reduced: true }", false));
    click("login-tab-register");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(scenes().size(), 1);
    EXPECT_DOUBLE_EQ(scenes()[0]->x(), 0);
    EXPECT_DOUBLE_EQ(scenes()[0]->opacity(), 1);
}

// The form panel eases to its new size over 240 ms, or takes it at once with reduced motion.
TEST_F(SignInScreensTest, TheFormPanelAnimatesItsSize)
{
    design::testing::ManualAnimationDriver animations;
    for (const bool reduced : { false, true }) {
        SCOPED_TRACE(reduced ? "reduced" : "animated");
        ASSERT_TRUE(load(reduced ? "LoginScreen { Theme.reduced: true }" : "LoginScreen {}", false));
        (void)scene.render();
        QQuickItem* form = item("login-form");
        ASSERT_NE(form, nullptr);
        const qreal before = form->height();
        controller()->setEmail(QStringLiteral("not an address"));
        ASSERT_TRUE(shows("login-email-error"));
        (void)scene.render();
        const qreal after = form->property("panel").value<QQuickItem*>()->implicitHeight();
        ASSERT_GT(after, before);
        // Each frame lays the column out at the panel's animated height.
        const auto step = [&](int ms) {
            animations.advanceBy(ms);
            (void)scene.render();
        };
        step(0);
        if (!reduced) {
            step(120);
            EXPECT_GT(form->height(), before);
            EXPECT_LT(form->height(), after);
            EXPECT_TRUE(form->clip()) << "the content is clipped while it moves";
            step(120);
        }
        EXPECT_DOUBLE_EQ(form->height(), after);
        EXPECT_FALSE(form->clip());
    }
}

TEST_F(SignInScreensTest, KeysTypedQuicklyArriveWholeAndTheSceneStaysStill)
{
    ASSERT_TRUE(load("LoginScreen {}", false));
    activate();
    LoginScreenController* screen = controller();
    ASSERT_NE(screen, nullptr);
    QObject* enter = scene.root()->findChild<QObject*>(QStringLiteral("login-scene-enter"));
    ASSERT_NE(enter, nullptr);
    QSignalSpy started(enter, SIGNAL(started()));

    click("login-email-input");
    EXPECT_TRUE(hasKeyboard("login-email-input"));
    type(QStringLiteral("someone@example.com"));
    click("login-password-input");
    EXPECT_TRUE(hasKeyboard("login-password-input"));
    type(QStringLiteral("correct horse battery"));

    EXPECT_EQ(screen->email(), QStringLiteral("someone@example.com"));
    EXPECT_EQ(item("login-email-input")->property("text").toString(), QStringLiteral("someone@example.com"));
    EXPECT_EQ(screen->password(), QStringLiteral("correct horse battery"));
    EXPECT_EQ(started.count(), 0) << "typing is no change of scene";
    EXPECT_TRUE(item("login-email-input")->isEnabled());

    // A change of scene still slides in, and its fields take keys at once.
    click("login-forgot");
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(item("login-email-input")->isEnabled());
}

TEST_F(SignInScreensTest, AFieldKeepsTheKeyboardWhileTheFormWaitsAndKeepsWhatItsRuleAllows)
{
    fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"correct horse") });
    ASSERT_TRUE(load("LoginScreen {}", false));
    activate();
    LoginScreenController* screen = controller();
    ASSERT_NE(screen, nullptr);
    screen->setEmail(QStringLiteral("alice@example.com"));
    click("login-password-input");
    type(QStringLiteral("wrong"));
    click("login-submit");
    ASSERT_TRUE(waitFor([&] { return !screen->busy() && !screen->message().isEmpty(); }));
    EXPECT_TRUE(hasKeyboard("login-password-input")) << "typing goes on where it stopped";

    // The code field drops what is not a digit and goes on showing what the screen keeps.
    screen->selectMode(QStringLiteral("register"));
    ASSERT_TRUE(waitFor([&] { return shows("login-code-input"); }));
    click("login-code-input");
    type(QStringLiteral("12a3"));
    EXPECT_EQ(item("login-code-input")->property("text").toString(), QStringLiteral("123"));
    screen->setEmail(QStringLiteral("other@example.com"));
    EXPECT_EQ(item("login-code-input")->property("text").toString(), QString()) << "a new address drops the code";
}

TEST_F(SignInScreensTest, EnterMovesFromTheAddressToThePasswordAndSignsIn)
{
    fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"correct horse") });
    ASSERT_TRUE(load("LoginScreen {}", false));
    activate();
    click("login-email-input");
    type(QStringLiteral("alice@example.com"));
    QTest::keyClick(scene.root()->window(), Qt::Key_Return);
    EXPECT_TRUE(hasKeyboard("login-password-input"));
    type(QStringLiteral("correct horse"));
    QTest::keyClick(scene.root()->window(), Qt::Key_Return);
    EXPECT_TRUE(waitFor([&] { return service.state().value().user.has_value(); }));
}

TEST_F(SignInScreensTest, AKeyringThatRefusesTheSessionIsNamedAndReported)
{
    std::vector<std::string> reported;
    design::PlatformUi::of(scene.engine())->setFailureHandler([&](std::exception_ptr fault) {
        try {
            std::rethrow_exception(fault);
        } catch (const std::exception& failure) {
            reported.emplace_back(failure.what());
        }
    });
    fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"correct horse") });
    keychain.failSaves(true);
    ASSERT_TRUE(load("LoginScreen {}", false));
    LoginScreenController* screen = controller();
    ASSERT_NE(screen, nullptr);
    screen->setEmail(QStringLiteral("alice@example.com"));
    screen->setPassword(QStringLiteral("correct horse"));
    screen->submit();
    ASSERT_TRUE(waitFor([&] { return !screen->busy() && !screen->message().isEmpty(); }));

    EXPECT_EQ(screen->message(), QStringLiteral("无法将登录状态保存到系统钥匙环，请检查钥匙环服务后重试"));
    EXPECT_EQ(reported, std::vector<std::string> { "无法保存安全存储" });
    EXPECT_FALSE(service.state().value().user.has_value());
    EXPECT_EQ(screen->password(), QStringLiteral("correct horse")) << "a failed sign-in keeps the fields";

    // Other failures keep their own text and are no fault of the app.
    screen->setPassword(QString(127, QLatin1Char('p')) + QString::fromUtf8("😀"));
    screen->submit();
    ASSERT_TRUE(waitFor([&] { return !screen->busy() && screen->message() == QStringLiteral("操作未完成，请重试"); }));
    EXPECT_EQ(reported.size(), 1U);
}

TEST_F(SignInScreensTest, ADialogTakesTheKeyboardWearsTheScreensThemeAndGivesTheKeyboardBack)
{
    for (const bool dark : { false, true }) {
        ASSERT_TRUE(load("LoginScreen {}", dark));
        activate();
        LoginScreenController* screen = controller();
        ASSERT_NE(screen, nullptr);
        click("login-email-input");
        type(QStringLiteral("a"));

        click("privacy-notice-button");
        QObject* dialog = scene.root()->findChild<QObject*>(QStringLiteral("privacy-notice-dialog"));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitFor([&] { return dialog->property("opened").toBool(); }));
        EXPECT_EQ(design::Theme::of(dialog)->palette(), design::Theme::of(scene.root())->palette());
        EXPECT_EQ(design::Theme::of(dialog)->palette().dark(), dark);
        keepFrame(dark ? QStringLiteral("privacy-dark") : QStringLiteral("privacy-light"));
        type(QStringLiteral("b"));
        EXPECT_EQ(screen->email(), QStringLiteral("a")) << "keys go to the dialog, not to the field beneath";

        QTest::keyClick(scene.root()->window(), Qt::Key_Escape);
        ASSERT_TRUE(waitFor([&] { return !dialog->property("visible").toBool(); }));
        EXPECT_TRUE(waitFor([&] { return hasKeyboard("login-email-input"); }));
        type(QStringLiteral("c"));
        EXPECT_EQ(screen->email(), QStringLiteral("ac"));
    }
}

// What is wrong is drawn in the palette's error colour of either theme: a field's error, the
// deletion row and the human check's failure line.
TEST_F(SignInScreensTest, ErrorsWearThePalettesErrorColour)
{
    signInAlice();
    const std::string origin = fake.origin();
    const HumanChallenge challenge { "0000abcd-0000-4000-8000-00000000000f", "a@b.c", "register",
        origin + "/v1/auth/human/page/0000abcd-0000-4000-8000-00000000000f" };
    for (const bool dark : { true, false }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QColor error = QColor::fromRgba((dark ? design::kErrorOnDark : design::kErrorOnLight).argb);
        ASSERT_TRUE(load("Column { width: 400; AccountField { objectName: \"field\"; error: \"bad\" } }", dark));
        EXPECT_EQ(item("field-error")->property("color").value<QColor>(), error);

        ASSERT_TRUE(load("GlobalAccountPanel {}", dark));
        EXPECT_EQ(item("safety-delete")->property("rowColor").value<QColor>(), error);

        HumanBrowser browser(challenge, origin);
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testBrowser"), &browser);
        ASSERT_TRUE(load("Item { HumanCheckDialog { browser: testBrowser } }", dark));
        ASSERT_TRUE(waitFor([&] { return item("human-check-failed") != nullptr; }));
        browser.loadFailed(-105);
        EXPECT_TRUE(waitFor([&] { return shows("human-check-failed"); }));
        EXPECT_EQ(item("human-check-failed")->property("color").value<QColor>(), error);
        ASSERT_TRUE(load("Item {}", dark));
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

TEST_F(SignInScreensTest, ASecurityDialogPutsTheKeyboardInItsFirstField)
{
    signInAlice();
    ASSERT_TRUE(load("GlobalAccountPanel {}", false));
    activate();
    click("safety-export");
    ASSERT_TRUE(waitFor([&] { return hasKeyboard("safety-current-input"); }));
    type(QStringLiteral("pw"));
    EXPECT_EQ(item("safety-current-input")->property("text").toString(), QStringLiteral("pw"));
}

// A wrong password for the export keeps its dialog, which says so in the error colour; Esc then
// closes it.
TEST_F(SignInScreensTest, AWrongPasswordForTheExportKeepsTheDialogWithTheErrorInIt)
{
    signInAlice();
    ASSERT_TRUE(load("GlobalAccountPanel {}", false));
    activate();
    click("safety-export");
    ASSERT_TRUE(waitFor([&] { return hasKeyboard("safety-current-input"); }));
    type(QStringLiteral("wrong"));
    click("account-dialog-confirm");
    ASSERT_TRUE(waitFor([&] { return shows("safety-dialog-message"); }));
    EXPECT_EQ(item("safety-dialog-message")->property("text").toString(), QStringLiteral("当前密码不正确"));
    EXPECT_EQ(
        item("safety-dialog-message")->property("color").value<QColor>(), QColor::fromRgba(design::kErrorOnLight.argb));
    EXPECT_TRUE(shows("safety-current-input")) << "the dialog stays";
    EXPECT_FALSE(shows("safety-message"));
    QTest::keyClick(scene.root()->window(), Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return !shows("safety-current-input"); }));
}

// The keyring may refuse to forget the session: signed out all the same, the dialog closes and the
// message bar says that this device still holds it.
TEST_F(SignInScreensTest, APanelSignOutTheKeyringCouldNotForgetSaysSoOnTheMessageBar)
{
    auto collector = messages.messages().collect();
    signInAlice();
    ASSERT_TRUE(load("GlobalAccountPanel {}"));
    auto* panel = scene.root()->property("controller").value<AccountPanelController*>();
    ASSERT_NE(panel, nullptr);
    keychain.failClears(true);
    panel->requestLogout();
    panel->logout();
    ASSERT_TRUE(waitFor([&] { return !panel->signingOut(); }));
    keychain.failClears(false);
    EXPECT_FALSE(panel->confirmLogout());
    EXPECT_FALSE(service.state().value().user.has_value());
    EXPECT_EQ(collector.tryReceive(), std::optional<std::string>("已退出登录，但本机登录信息暂未清除"));
}

} // namespace
} // namespace account::ui::test
