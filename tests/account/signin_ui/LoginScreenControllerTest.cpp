/*
 * Drives the sign-in screen's controller without any QML, over a real account service and a fake
 * server, and checks the form rules and the human-check browser on their own. Setters change the
 * form at once, while submit and startHumanCheck begin work that ends later, so tests call idle
 * before they look at results. Outcomes are read in three places: the controller's properties, the
 * service's signed-in user and the requests the fake server recorded. Registration and reset share
 * one path: human check, mailed code, then the new password.
 */
#include "SignInScene.h"

#include "account/ui/signin/HumanBrowser.h"
#include "account/ui/signin/LoginFormRules.h"
#include "account/ui/signin/LoginScreenController.h"

#include "core/Failure.h"
#include "support/Reply.h"

#include <QSignalSpy>

#include <future>
#include <memory>
#include <thread>

namespace account::ui::test {
namespace {

using testing_support::jsonReply;

// The fixture's controller starts in login mode, attached to the UI of SignInScene. Attaching has
// to follow the base SetUp, which prepares what ui() hands out.
class LoginScreenControllerTest : public SignInScene {
protected:
    void SetUp() override
    {
        SignInScene::SetUp();
        screen.attach(ui());
    }

    // Waits until the controller has no work under way and returns false if that takes too long.
    // It returns true at once when nothing is running, so it belongs after the call that starts
    // the work.
    bool idle()
    {
        return waitFor([&] { return !screen.busy(); });
    }

    /// Runs the human check of the current mode and hands its page's token over, as the page does.
    void passHumanCheck()
    {
        // The mode and a valid address must be set before this. A failed ASSERT in here ends only
        // the helper, not the test that called it.
        screen.startHumanCheck();
        ASSERT_TRUE(idle());
        auto* browser = qobject_cast<HumanBrowser*>(screen.humanBrowser());
        ASSERT_NE(browser, nullptr) << screen.message().toStdString();
        // The browser takes a token only while it stands at its check page, so the address is set
        // before the token is received.
        browser->setCurrentUrl(browser->url());
        browser->receive(QString::fromStdString(testing_support::FakeAccountService::humanToken()));
        // The accepted token makes the controller ask for the mailed code; this waits for that
        // second request.
        ASSERT_TRUE(idle());
    }

    LoginScreenController screen;
};

TEST(LoginFormRulesTest, FieldsKeepWhatTheirRulesAllow)
{
    // Non-digits are dropped before the cut to six: "12a34 5678" becomes 12345678, then 123456.
    EXPECT_EQ(login::keepCode(QStringLiteral("12a34 5678")), QStringLiteral("123456"));
    EXPECT_EQ(login::keepEmail(QString(300, QLatin1Char('a'))).size(), 254);
    EXPECT_EQ(login::keepPassword(QString(129, QLatin1Char('p'))).size(), 128);
    // A surrogate pair across the cut is split; the credential then refuses the password.
    const QString split = QString(127, QLatin1Char('p')) + QString::fromUtf8("😀");
    // 127 letters and the two halves of the emoji make 129 UTF-16 units. The cut at 128 keeps the
    // first half alone, which is no valid text.
    EXPECT_EQ(login::keepPassword(split).size(), 128);
    EXPECT_TRUE(login::keepPassword(split).back().isHighSurrogate());
}

TEST(LoginFormRulesTest, AddressesAreValidByTheFormsPattern)
{
    // Spaces around an address are ignored but refused inside it. The part after the single @
    // needs a dot with something on both sides, and letters outside ASCII are allowed.
    const std::vector<std::pair<const char*, bool>> cases {
        { "a@b.c", true },
        { "  name@example.com  ", true },
        { "name@example", false },
        { "name@.com", false },
        { "name@example.", false },
        { "na me@example.com", false },
        { "a@b@c.d", false },
        { "@example.com", false },
        { "", false },
        { "用户@例子.中国", true },
    };
    for (const auto& [address, valid] : cases) {
        EXPECT_EQ(login::emailValid(QString::fromUtf8(address)), valid) << address;
    }
}

TEST(LoginFormRulesTest, TextsFollowModeAndStep)
{
    // The flag after the mode tells whether the screen is at the step that sets the password; the
    // last flag of submitLabel is busy, whose text replaces the usual label.
    EXPECT_EQ(login::title(QStringLiteral("login"), false), QStringLiteral("欢迎回来"));
    EXPECT_EQ(login::title(QStringLiteral("register"), true), QStringLiteral("设置密码"));
    EXPECT_EQ(login::title(QStringLiteral("reset"), false), QStringLiteral("找回密码"));
    EXPECT_EQ(login::submitLabel(QStringLiteral("reset"), true, false), QStringLiteral("设置新密码"));
    EXPECT_EQ(login::submitLabel(QStringLiteral("register"), false, false), QStringLiteral("验证邮箱"));
    EXPECT_EQ(login::submitLabel(QStringLiteral("login"), false, true), QStringLiteral("请稍候"));
    EXPECT_EQ(login::codeButtonLabel(42), QStringLiteral("42s"));
    EXPECT_EQ(login::codeButtonLabel(0), QStringLiteral("发送验证码"));
    // The step that sets a password ranks above the first step of a reset, 3 against 2.
    EXPECT_EQ(login::sceneRank(QStringLiteral("register"), true), 3);
    EXPECT_EQ(login::sceneRank(QStringLiteral("reset"), false), 2);
}

TEST_F(LoginScreenControllerTest, EachPropertyAnnouncesOnlyItsOwnRealChanges)
{
    QSignalSpy email(&screen, &LoginScreenController::emailChanged);
    QSignalSpy password(&screen, &LoginScreenController::passwordChanged);
    QSignalSpy sceneKey(&screen, &LoginScreenController::sceneKeyChanged);
    QSignalSpy mode(&screen, &LoginScreenController::modeChanged);
    QSignalSpy error(&screen, &LoginScreenController::emailErrorChanged);
    QSignalSpy submit(&screen, &LoginScreenController::submitEnabledChanged);

    for (const char* typed : { "s", "so", "some", "some@", "some@x", "some@x.", "some@x.c" }) {
        screen.setEmail(QString::fromUtf8(typed));
    }
    screen.setEmail(QStringLiteral("some@x.c"));
    // The address is already whole, so this first letter is what enables submit, and that is its
    // single change. Signing in sets no minimum length.
    screen.setPassword(QStringLiteral("p"));
    screen.setPassword(QStringLiteral("p"));
    EXPECT_EQ(email.count(), 7) << "the same address twice is one change";
    EXPECT_EQ(password.count(), 1);
    EXPECT_EQ(error.count(), 2) << "the hint shows at the first key and goes once the address is whole";
    EXPECT_EQ(submit.count(), 1);
    EXPECT_EQ(sceneKey.count(), 0) << "typing is no change of scene";
    EXPECT_EQ(mode.count(), 0);

    screen.selectMode(QStringLiteral("register"));
    EXPECT_EQ(sceneKey.count(), 1);
    EXPECT_EQ(mode.count(), 1);
    // The first signal came from typing "p", the second from clearing it.
    EXPECT_EQ(password.count(), 2) << "the mode left takes its password along";
    EXPECT_EQ(email.count(), 7);
}

TEST_F(LoginScreenControllerTest, SwitchingModesKeepsTheAddressAndDropsTheRest)
{
    screen.setEmail(QStringLiteral("alice@example.com"));
    screen.setPassword(QStringLiteral("secret"));
    screen.selectMode(QStringLiteral("register"));
    EXPECT_EQ(screen.email(), QStringLiteral("alice@example.com"));
    EXPECT_TRUE(screen.password().isEmpty());
    EXPECT_TRUE(screen.message().isEmpty());
    // back returns true when it has led from another mode to login, and false when login is
    // already showing and there is nothing to go back to.
    EXPECT_TRUE(screen.back());
    EXPECT_EQ(screen.mode(), QStringLiteral("login"));
    EXPECT_FALSE(screen.back());
}

TEST_F(LoginScreenControllerTest, RegistersThroughHumanCheckCodeAndPassword)
{
    screen.selectMode(QStringLiteral("register"));
    // The spaces are deliberate: the account created at the end must carry the trimmed address.
    screen.setEmail(QStringLiteral("  new@example.com "));
    // A valid address is not enough here; submit also needs the mailed code.
    EXPECT_FALSE(screen.submitEnabled());
    passHumanCheck();
    EXPECT_EQ(screen.message(), QStringLiteral("验证码已发送，请查收邮箱"));
    // Sending a code starts a wait of 60 seconds, during which the button counts down instead of
    // offering another.
    EXPECT_EQ(screen.cooldown(), 60);
    EXPECT_EQ(screen.codeButtonLabel(), QStringLiteral("60s"));
    EXPECT_FALSE(screen.codeButtonEnabled());
    EXPECT_FALSE(screen.humanCheckShown());

    screen.setCode(QStringLiteral("246810"));
    EXPECT_TRUE(screen.submitEnabled());
    // The first submit only checks the code and moves on to the password step; the second one,
    // below, creates the account.
    screen.submit();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(screen.setting()) << screen.message().toStdString();
    EXPECT_EQ(screen.title(), QStringLiteral("设置密码"));

    // Seven matching characters are refused and eight are accepted, so both fields agreeing is not
    // sufficient.
    screen.setPassword(QStringLiteral("1234567"));
    screen.setRepeatPassword(QStringLiteral("1234567"));
    EXPECT_FALSE(screen.submitEnabled());
    // Changing only the first field must bring up the mismatch on the second, though the second
    // was not touched.
    screen.setPassword(QStringLiteral("12345678"));
    EXPECT_EQ(screen.repeatError(), QStringLiteral("两次密码不一致"));
    screen.setRepeatPassword(QStringLiteral("12345678"));
    EXPECT_TRUE(screen.submitEnabled());
    screen.submit();
    ASSERT_TRUE(idle());
    // Registration signs the user in directly, unlike a reset, which goes back to the login form.
    ASSERT_TRUE(service.state().value().user.has_value()) << screen.message().toStdString();
    EXPECT_EQ(service.state().value().user->email, "new@example.com");
    EXPECT_TRUE(screen.password().isEmpty());
    // Only the derived credential went over the wire.
    const auto completed = fake.requestsTo("POST", "/v1/auth/v2/complete");
    ASSERT_EQ(completed.size(), 1U);
    // The typed password must not appear in the request in plain form.
    EXPECT_EQ(completed[0].body.find("12345678"), std::string::npos);
}

TEST_F(LoginScreenControllerTest, AResetReturnsToSignInWithTheNoticeAndTheNewPasswordWorks)
{
    // The account has to exist with another password, so that signing in later proves the reset
    // replaced it.
    fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"old password") });
    screen.selectMode(QStringLiteral("reset"));
    screen.setEmail(QStringLiteral("alice@example.com"));
    passHumanCheck();
    screen.setCode(QStringLiteral("246810"));
    screen.submit();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(screen.setting());
    screen.setPassword(QStringLiteral("new password"));
    screen.setRepeatPassword(QStringLiteral("new password"));
    screen.submit();
    ASSERT_TRUE(idle());
    EXPECT_EQ(screen.mode(), QStringLiteral("login"));
    EXPECT_EQ(screen.message(), QStringLiteral("密码已设置，请登录"));
    EXPECT_EQ(screen.email(), QStringLiteral("alice@example.com"));
    // Setting the new password opens no session; the user has to sign in with it.
    EXPECT_FALSE(service.state().value().user.has_value());

    screen.setPassword(QStringLiteral("new password"));
    screen.submit();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(service.state().value().user.has_value()) << screen.message().toStdString();
}

TEST_F(LoginScreenControllerTest, AFailedSignInShowsTheServiceTextAndKeepsTheFields)
{
    fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"correct horse") });
    screen.setEmail(QStringLiteral("alice@example.com"));
    screen.setPassword(QStringLiteral("wrong"));
    screen.submit();
    ASSERT_TRUE(idle());
    EXPECT_EQ(screen.message(), QStringLiteral("邮箱或密码错误"));
    // The wrong password stays in its field so that it can be corrected, whereas a successful
    // sign-up clears it.
    EXPECT_EQ(screen.password(), QStringLiteral("wrong"));
    EXPECT_FALSE(service.state().value().user.has_value());

    // A split surrogate pair never reaches the service.
    screen.setPassword(QString(127, QLatin1Char('p')) + QString::fromUtf8("😀"));
    screen.submit();
    ASSERT_TRUE(idle());
    // The password is refused before anything is sent, so there is no service text to show and the
    // general message appears.
    EXPECT_EQ(screen.message(), QStringLiteral("操作未完成，请重试"));
}

// The service has issued a session by the time the keyring refuses to keep it: nothing may be left
// open at the service that the app can no longer sign out.
TEST_F(LoginScreenControllerTest, ASessionTheKeyringRefusesIsRevoked)
{
    fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"correct horse") });
    // Set before submit, so that signing in succeeds at the service and fails only when the
    // session is stored.
    keychain.failSaves(true);
    screen.setEmail(QStringLiteral("alice@example.com"));
    screen.setPassword(QStringLiteral("correct horse"));
    screen.submit();
    ASSERT_TRUE(idle());
    EXPECT_EQ(screen.message(), QStringLiteral("无法将登录状态保存到系统钥匙环，请检查钥匙环服务后重试"));
    EXPECT_FALSE(service.state().value().user.has_value());
    const auto issued = fake.requestsTo("POST", "/v1/auth/login");
    const auto revoked = fake.requestsTo("POST", "/v1/auth/logout");
    ASSERT_EQ(issued.size(), 1U);
    ASSERT_EQ(revoked.size(), 1U) << "the refused session is revoked";
    EXPECT_NE(revoked[0].body.find("refresh_token"), std::string::npos);
    // The revoked token renews nothing.
    EXPECT_EQ(fake.issued(), 1U);
}

// The screen may go while its sign-in waits for the new session's profile. The cancelled sign-in
// still revokes the tokens it was given, through the service: it runs in the scope of the screens,
// which the application joins before the service goes, and so it has ended once that join returns.
TEST_F(LoginScreenControllerTest, ASignInLeftRunningByTheScreenEndsWithinTheScopeOfTheScreens)
{
    fake.addAccount({ kAlice, "alice@example.com", deriveCredential(u"correct horse") });
    // The profile comes once the test ends, whatever happens in it.
    struct Release {
        std::promise<void> promise;
        // Runs however the test is left, also after a failed ASSERT, so the server's handler is
        // never left waiting on the promise.
        ~Release() { promise.set_value(); }
    } held;
    // A shared future can be copied along with the lambda and waited on by more than one request,
    // which a plain future cannot.
    fake.server().on(
        "GET", "/v1/me", [released = held.promise.get_future().share()](const testing_support::RecordedRequest&) {
            released.wait();
            return jsonReply(200, R"({"id":")" + kAlice + R"(","email":"alice@example.com"})");
        });
    // A controller of its own, so the test can destroy it in the middle of a sign-in while the
    // fixture's one lives on.
    auto leaving = std::make_unique<LoginScreenController>();
    leaving->attach(ui());
    leaving->setEmail(QStringLiteral("alice@example.com"));
    leaving->setPassword(QStringLiteral("correct horse"));
    leaving->submit();
    // Once the profile is asked for, the tokens have been issued, so there is a session that needs
    // revoking.
    ASSERT_TRUE(waitFor([&] { return !fake.requestsTo("GET", "/v1/me").empty(); }));

    leaving.reset();
    // The profile is still held back at this point, so the join can return only because cancelling
    // ends the wait for it.
    std::thread([&] { scope.cancelAndJoin(); }).join();
    // Checked without waiting: the logout must already have been sent when the join returns.
    EXPECT_EQ(fake.requestsTo("POST", "/v1/auth/logout").size(), 1U) << "the sign-in ended before the join returned";
    EXPECT_FALSE(service.state().value().user.has_value());
}

TEST_F(LoginScreenControllerTest, ARetryDelayOnlyRaisesTheCountdown)
{
    // The service refuses the start of the check and asks for 120 seconds, which must win over the
    // usual 60.
    fake.server().reply("POST", "/v1/auth/human/start", jsonReply(429, "{}").withHeader("Retry-After", "120"));
    screen.selectMode(QStringLiteral("register"));
    screen.setEmail(QStringLiteral("new@example.com"));
    screen.startHumanCheck();
    ASSERT_TRUE(idle());
    EXPECT_EQ(screen.message(), QStringLiteral("操作频繁，请稍后再试"));
    EXPECT_EQ(screen.cooldown(), 120);
    EXPECT_FALSE(screen.codeButtonEnabled());
}

TEST_F(LoginScreenControllerTest, EditingTheAddressAfterACodeDropsTheChallenge)
{
    screen.selectMode(QStringLiteral("register"));
    screen.setEmail(QStringLiteral("new@example.com"));
    passHumanCheck();
    screen.setCode(QStringLiteral("246810"));
    EXPECT_TRUE(screen.submitEnabled());
    // The code was mailed to the first address and proves nothing about the second, so the typed
    // code is cleared and submit is disabled.
    screen.setEmail(QStringLiteral("other@example.com"));
    EXPECT_FALSE(screen.submitEnabled());
    EXPECT_TRUE(screen.code().isEmpty());
}

TEST_F(LoginScreenControllerTest, TheCountdownTicksOncePerSecond)
{
    screen.selectMode(QStringLiteral("register"));
    screen.setEmail(QStringLiteral("new@example.com"));
    passHumanCheck();
    ASSERT_EQ(screen.cooldown(), 60);
    // The first tick is due after one second; the limit of 2500 ms leaves room for a slow machine.
    EXPECT_TRUE(waitFor([&] { return screen.cooldown() == 59; }, 2500));
}

TEST_F(LoginScreenControllerTest, OnlyTheCurrentChecksFirstValidTokenSendsACode)
{
    screen.selectMode(QStringLiteral("register"));
    screen.setEmail(QStringLiteral("new@example.com"));
    screen.startHumanCheck();
    ASSERT_TRUE(idle());
    // A QPointer turns null if dismissing the check deletes the browser, which the test below has
    // to allow for.
    QPointer<HumanBrowser> first = qobject_cast<HumanBrowser*>(screen.humanBrowser());
    ASSERT_NE(first, nullptr);
    screen.dismissHumanCheck();
    EXPECT_FALSE(screen.humanCheckShown());
    screen.startHumanCheck();
    ASSERT_TRUE(idle());
    auto* second = qobject_cast<HumanBrowser*>(screen.humanBrowser());
    ASSERT_NE(second, nullptr);
    if (first != nullptr) {
        // The old browser is put at its own page, so a wrong address cannot be the reason its
        // token is ignored. What counts is that its check was dismissed.
        first->setCurrentUrl(first->url());
        first->receive(QStringLiteral("late-token"));
    }
    // The late token must neither close the second check nor have a code sent.
    EXPECT_TRUE(screen.humanCheckShown());
    EXPECT_TRUE(fake.requestsTo("POST", "/v1/auth/v2/challenges").empty());
}

TEST(HumanBrowserTest, TakesOneTokenFromThePageAtItsAddress)
{
    const std::string origin = "https://account.example";
    const HumanChallenge challenge { "0000abcd-0000-4000-8000-000000000001", "a@b.c", "register",
        origin + "/v1/auth/human/page/0000abcd-0000-4000-8000-000000000001" };
    struct Case {
        const char* what;
        // A QVariant, because the page may send a value of any type; only text of 1 to 2048
        // characters is taken, and it is passed on untrimmed.
        QVariant body;
        QString at;
        bool taken;
    };
    const QString page = QString::fromStdString(challenge.url);
    const std::vector<Case> cases {
        { "longest", QString(2048, QLatin1Char('t')), page, true },
        { "spaces kept", QStringLiteral(" t "), page, true },
        { "too long", QString(2049, QLatin1Char('t')), page, false },
        { "empty", QString(), page, false },
        { "number", 42, page, false },
        { "object", QVariantMap { { QStringLiteral("token"), QStringLiteral("t") } }, page, false },
        { "moved away", QStringLiteral("t"), page + QStringLiteral("#done"), false },
    };
    for (const Case& c : cases) {
        // A new browser for each case, since one that has accepted a token takes no other.
        HumanBrowser browser(challenge, origin);
        QStringList tokens;
        QObject::connect(&browser, &HumanBrowser::tokenAccepted, &browser, [&](const QString& t) { tokens << t; });
        browser.setCurrentUrl(QUrl(c.at));
        browser.receive(c.body);
        // The same token again: an accepted one must still be announced only once.
        browser.receive(c.body);
        EXPECT_EQ(tokens.size(), c.taken ? 1 : 0) << c.what;
        if (c.taken) {
            EXPECT_EQ(tokens.front(), c.body.toString()) << c.what;
        }
    }
    HumanBrowser closed(challenge, origin);
    closed.setCurrentUrl(QUrl(page));
    // Address and token are both valid here, so being closed is the only ground for refusing.
    closed.close();
    QStringList tokens;
    QObject::connect(&closed, &HumanBrowser::tokenAccepted, &closed, [&](const QString& t) { tokens << t; });
    closed.receive(QStringLiteral("t"));
    EXPECT_TRUE(tokens.isEmpty());
}

// Only a load that failed shows the failure line: one stopped or replaced by another does not.
TEST(HumanBrowserTest, AnAbortedLoadIsNoFailure)
{
    const std::string origin = "https://account.example";
    const HumanChallenge challenge { "0000abcd-0000-4000-8000-000000000001", "a@b.c", "register",
        origin + "/v1/auth/human/page/0000abcd-0000-4000-8000-000000000001" };
    HumanBrowser browser(challenge, origin);
    // -3 is the code for a load that was aborted; -105 below stands for one that really failed.
    browser.loadFailed(-3);
    EXPECT_FALSE(browser.failed());
    browser.loadFailed(-105);
    EXPECT_TRUE(browser.failed());
    // A later abort must not clear the failure already shown.
    browser.loadFailed(-3);
    EXPECT_TRUE(browser.failed()) << "a failure stays until the dialog closes";
}

TEST(HumanBrowserTest, LoadsOnlyTheCheckPageAndTheProvidersFrames)
{
    const std::string origin = "https://account.example";
    const HumanChallenge challenge { "0000abcd-0000-4000-8000-000000000001", "a@b.c", "register",
        origin + "/v1/auth/human/page/0000abcd-0000-4000-8000-000000000001" };
    HumanBrowser browser(challenge, origin);
    const QString page = QString::fromStdString(challenge.url);
    struct Case {
        QString url;
        bool mainFrame;
        bool allowed;
    };
    // The main frame may show only the exact check page: an added query or another path on the
    // same host is refused. Inner frames may also load any path of the provider's host, but only
    // over https.
    const std::vector<Case> cases {
        { page, true, true },
        { page + QStringLiteral("?x=1"), true, false },
        { QStringLiteral("https://challenges.cloudflare.com/turnstile/v0/api.js"), true, false },
        { QStringLiteral("https://challenges.cloudflare.com/any/path"), false, true },
        { QStringLiteral("https://evil.example/frame"), false, false },
        { page, false, true },
        { QStringLiteral("http://challenges.cloudflare.com/x"), false, false },
        { QStringLiteral("HTTPS://account.example/v1/auth/human/page/x"), true, false },
        { QStringLiteral("javascript:alert(1)"), true, false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(browser.allowsNavigation(QUrl(c.url), c.mainFrame), c.allowed)
            << c.url.toStdString() << " " << c.mainFrame;
    }
    const HumanChallenge elsewhere { challenge.id, "a@b.c", "register",
        "https://evil.example/v1/auth/human/page/" + challenge.id };
    // The path and the id match; only the host differs from the service's origin, and that alone
    // makes the constructor throw, before any page could load.
    EXPECT_THROW(HumanBrowser(elsewhere, origin), core::InvalidArgument);
}

} // namespace
} // namespace account::ui::test
