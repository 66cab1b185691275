#include "LoginScreenController.h"

#include "HumanBrowser.h"
#include "LoginFormRules.h"
#include "SecretText.h"
#include "SignInUi.h"

#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/ServiceNotices.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QQmlEngine>

namespace account::ui {

namespace {

const QString kLogin = QStringLiteral("login");
const QString kRegister = QStringLiteral("register");
const QString kReset = QStringLiteral("reset");

bool sameAddress(const std::string& a, const QString& b)
{
    return QString::fromStdString(a).compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

LoginScreenController::LoginScreenController(QObject* parent)
    : QObject(parent)
    // Actions report their own failures; nothing reaches the handler.
    , scope_([](std::exception_ptr) {})
{
    tick_.setSingleShot(true);
    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, [this] { setCooldown(cooldown_ - 1); });
}

LoginScreenController::~LoginScreenController()
{
    scope_.cancel();
    closeHumanBrowser();
    wipeModeState();
    if (notices_ != nullptr && reportedActive_.value_or(false)) {
        notices_->authActive(false);
    }
}

void LoginScreenController::attach(
    AccountService* service, ServiceNotices* notices, std::string origin, std::string extraCaFile)
{
    service_ = service;
    notices_ = notices;
    origin_ = std::move(origin);
    extraCaFile_ = std::move(extraCaFile);
    publishAuthActive();
}

void LoginScreenController::componentComplete()
{
    if (service_ != nullptr) {
        return;
    }
    if (QQmlEngine* engine = qmlEngine(this)) {
        SignInUi* ui = SignInUi::of(*engine);
        attach(ui->service(), ui->notices(), ui->serviceOrigin(), ui->extraCaFile());
    }
}

void LoginScreenController::setEmail(const QString& email)
{
    const QString kept = login::keepEmail(email);
    if (kept == email_) {
        return;
    }
    email_ = kept;
    // A code belongs to the address it was sent to.
    emailChallenge_.reset();
    grant_.reset();
    code_.clear();
    Q_EMIT changed();
    publishAuthActive();
}

void LoginScreenController::setPassword(const QString& password)
{
    password_ = login::keepPassword(password);
    Q_EMIT changed();
    publishAuthActive();
}

void LoginScreenController::setRepeatPassword(const QString& repeat)
{
    repeatPassword_ = login::keepPassword(repeat);
    Q_EMIT changed();
}

void LoginScreenController::setCode(const QString& code)
{
    code_ = login::keepCode(code);
    Q_EMIT changed();
}

void LoginScreenController::setPasswordVisible(bool visible)
{
    passwordVisible_ = visible;
    Q_EMIT changed();
}

int LoginScreenController::sceneRank() const
{
    return login::sceneRank(mode_, setting());
}

QString LoginScreenController::sceneKey() const
{
    return QStringLiteral("AuthScene(mode=") + mode_ + QStringLiteral(", setting=")
        + (setting() ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char(')');
}

QString LoginScreenController::title() const
{
    return login::title(mode_, setting());
}

QString LoginScreenController::subtitle() const
{
    return login::subtitle(mode_);
}

QString LoginScreenController::stepNote() const
{
    if (setting()) {
        return QStringLiteral("邮箱已验证，请设置并再次确认密码。");
    }
    if (mode_ == kReset) {
        return QStringLiteral("先验证邮箱，再设置新密码。旧账号也可通过这里升级，可继续使用原密码。");
    }
    return mode_ == kRegister ? QStringLiteral("完成人机验证并核验邮箱后，即可设置密码。") : QString();
}

QString LoginScreenController::passwordLabel() const
{
    return mode_ == kLogin ? QStringLiteral("密码") : QStringLiteral("设置密码（8—128位）");
}

QString LoginScreenController::emailError() const
{
    return !login::blank(email_) && !login::emailValid(email_) ? QStringLiteral("请输入完整邮箱，如 name@example.com")
                                                               : QString();
}

QString LoginScreenController::repeatError() const
{
    return !repeatPassword_.isEmpty() && repeatPassword_ != password_ ? QStringLiteral("两次密码不一致") : QString();
}

QString LoginScreenController::submitLabel() const
{
    return login::submitLabel(mode_, setting(), busy_);
}

bool LoginScreenController::submitEnabled() const
{
    if (busy_ || !login::emailValid(email_) || humanChallenge_) {
        return false;
    }
    if (mode_ == kLogin) {
        return !password_.isEmpty();
    }
    if (setting()) {
        return password_.size() >= 8 && password_ == repeatPassword_;
    }
    return code_.size() == 6 && emailChallenge_.has_value();
}

QString LoginScreenController::codeButtonLabel() const
{
    return login::codeButtonLabel(cooldown_);
}

bool LoginScreenController::codeButtonEnabled() const
{
    return !busy_ && cooldown_ <= 0 && login::emailValid(email_) && !humanChallenge_;
}

QObject* LoginScreenController::humanBrowser() const
{
    return browser_.data();
}

bool LoginScreenController::authActive() const
{
    return busy_ || humanChallenge_.has_value() || mode_ != kLogin || !login::blank(email_) || !login::blank(password_);
}

void LoginScreenController::publishAuthActive()
{
    const bool active = authActive();
    if (notices_ != nullptr && reportedActive_ != active) {
        notices_->authActive(active);
    }
    reportedActive_ = active;
}

void LoginScreenController::wipeModeState()
{
    SecretText::wipe(password_);
    SecretText::wipe(repeatPassword_);
    code_.clear();
    grant_.reset();
    humanChallenge_.reset();
    closeHumanBrowser();
}

void LoginScreenController::closeHumanBrowser()
{
    if (browser_ != nullptr) {
        browser_->close();
        browser_->deleteLater();
        browser_.clear();
    }
}

void LoginScreenController::selectMode(const QString& mode)
{
    if ((mode != kLogin && mode != kRegister && mode != kReset) || mode == mode_) {
        return;
    }
    wipeModeState();
    mode_ = mode;
    passwordVisible_ = false;
    emailChallenge_.reset();
    message_.clear();
    Q_EMIT changed();
    publishAuthActive();
}

bool LoginScreenController::back()
{
    if (mode_ == kLogin || busy_ || humanChallenge_) {
        return false;
    }
    selectMode(kLogin);
    return true;
}

void LoginScreenController::setCooldown(int seconds)
{
    cooldown_ = std::max(seconds, 0);
    tick_.stop();
    if (cooldown_ >= 1) {
        tick_.start();
    }
    Q_EMIT changed();
}

void LoginScreenController::perform(Action action)
{
    if (busy_ || service_ == nullptr) {
        return;
    }
    busy_ = true;
    message_.clear();
    Q_EMIT changed();
    publishAuthActive();
    AccountService* service = service_;
    scope_.launch(core::Dispatchers::io(), [self = QPointer(this), service, action = std::move(action)] {
        std::function<void(LoginScreenController&)> apply;
        std::optional<QString> failure;
        int retryAfter = 0;
        try {
            apply = action(*service);
        } catch (const core::Cancelled&) {
            throw;
        } catch (const AccountError& error) {
            failure = QString::fromStdString(error.message());
            retryAfter = error.retryAfter();
        } catch (const std::exception&) {
            failure = QStringLiteral("操作未完成，请重试");
        }
        core::Dispatchers::main().post([self, apply = std::move(apply), failure, retryAfter] {
            if (self == nullptr) {
                return;
            }
            if (apply) {
                apply(*self);
            }
            self->finish(failure, retryAfter);
        });
    });
}

void LoginScreenController::finish(std::optional<QString> failure, int retryAfter)
{
    if (failure) {
        message_ = *failure;
        if (retryAfter > cooldown_) {
            setCooldown(retryAfter);
        }
    }
    busy_ = false;
    Q_EMIT changed();
    publishAuthActive();
}

void LoginScreenController::startHumanCheck()
{
    if (!codeButtonEnabled()) {
        return;
    }
    const std::string email = email_.toStdString();
    const std::string purpose = mode_.toStdString();
    perform([email, purpose](AccountService& service) -> std::function<void(LoginScreenController&)> {
        HumanChallenge challenge = service.startHuman(email, purpose);
        return [challenge = std::move(challenge)](LoginScreenController& screen) {
            try {
                auto* browser = new HumanBrowser(challenge, screen.origin_, screen.extraCaFile_, &screen);
                screen.browser_ = browser;
                screen.humanChallenge_ = challenge;
                // Only the browser of the check on screen may hand over a token.
                connect(browser, &HumanBrowser::tokenAccepted, &screen, [&screen, browser](const QString& token) {
                    if (screen.browser_ != browser || !screen.humanChallenge_) {
                        return;
                    }
                    const HumanChallenge current = *screen.humanChallenge_;
                    screen.humanChallenge_.reset();
                    screen.closeHumanBrowser();
                    screen.sendCode(current, token);
                });
            } catch (const std::exception&) {
                screen.message_ = QStringLiteral("操作未完成，请重试");
            }
        };
    });
}

void LoginScreenController::dismissHumanCheck()
{
    humanChallenge_.reset();
    closeHumanBrowser();
    Q_EMIT changed();
    publishAuthActive();
}

void LoginScreenController::sendCode(const HumanChallenge& challenge, const QString& token)
{
    // The dialog is gone before the code is asked for.
    Q_EMIT changed();
    const QString email = login::trimmedEmail(email_);
    perform([challenge, token = token.toStdString(), email](
                AccountService& service) -> std::function<void(LoginScreenController&)> {
        if (!sameAddress(challenge.email, email)) {
            throw AccountError("邮箱已变化，请重新验证");
        }
        EmailChallenge sent = service.challenge(challenge, token);
        return [sent = std::move(sent)](LoginScreenController& screen) {
            screen.emailChallenge_ = sent;
            screen.setCooldown(sent.resendAfter);
            screen.message_ = QStringLiteral("验证码已发送，请查收邮箱");
        };
    });
}

void LoginScreenController::submit()
{
    if (!submitEnabled()) {
        return;
    }
    const QString email = login::trimmedEmail(email_);
    if (mode_ == kLogin) {
        auto password = std::make_shared<SecretText>(password_);
        perform([email = email_.toStdString(), password](
                    AccountService& service) -> std::function<void(LoginScreenController&)> {
            service.login(email, password->view());
            return [](LoginScreenController& screen) { SecretText::wipe(screen.password_); };
        });
        return;
    }
    if (!setting()) {
        perform([challenge = emailChallenge_, email, code = code_.toStdString()](
                    AccountService& service) -> std::function<void(LoginScreenController&)> {
            if (!challenge) {
                throw AccountError("请先发送验证码");
            }
            if (!sameAddress(challenge->email, email)) {
                throw AccountError("邮箱已变化，请重新获取验证码");
            }
            EmailGrant grant = service.verifyEmail(*challenge, code);
            return [grant = std::move(grant)](LoginScreenController& screen) {
                screen.grant_ = grant;
                screen.code_.clear();
                SecretText::wipe(screen.password_);
                SecretText::wipe(screen.repeatPassword_);
            };
        });
        return;
    }
    auto password = std::make_shared<SecretText>(password_);
    const bool same = password_ == repeatPassword_;
    perform([grant = grant_, password, same](AccountService& service) -> std::function<void(LoginScreenController&)> {
        if (!grant) {
            throw AccountError("请先验证邮箱");
        }
        if (!same) {
            throw AccountError("两次密码不一致");
        }
        service.completePassword(*grant, password->view());
        const bool reset = grant->purpose == "reset";
        return [reset](LoginScreenController& screen) {
            SecretText::wipe(screen.password_);
            SecretText::wipe(screen.repeatPassword_);
            screen.grant_.reset();
            screen.emailChallenge_.reset();
            if (reset) {
                screen.selectMode(kLogin);
                screen.message_ = QStringLiteral("密码已设置，请登录");
            }
        };
    });
}

void LoginScreenController::reverify()
{
    if (busy_ || !setting()) {
        return;
    }
    grant_.reset();
    emailChallenge_.reset();
    SecretText::wipe(password_);
    SecretText::wipe(repeatPassword_);
    code_.clear();
    Q_EMIT changed();
}

} // namespace account::ui
