#include "LoginScreenController.h"

#include "HumanBrowser.h"
#include "LoginFormRules.h"
#include "SecretText.h"
#include "SignInUi.h"

#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/ServiceNotices.h"

#include "core/Failure.h"
#include "core/KeychainStore.h"
#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/design/PlatformUi.h"

#include <QQmlEngine>
#include <QtGlobal>

namespace account::ui {

namespace {

const QString kLogin = QStringLiteral("login");
const QString kRegister = QStringLiteral("register");
const QString kReset = QStringLiteral("reset");

bool sameAddress(const std::string& a, const QString& b)
{
    return QString::fromStdString(a).compare(b, Qt::CaseInsensitive) == 0;
}

// The secret store fails with one of its own texts (and only it uses them).
bool keychainFailure(const core::InvalidState& failure)
{
    const std::string_view text = failure.what();
    return text == core::KeychainStore::kSaveFailed || text == core::KeychainStore::kReadFailed
        || text == core::KeychainStore::kClearFailed;
}

void warnOfFault(std::exception_ptr fault)
{
    try {
        std::rethrow_exception(std::move(fault));
    } catch (const std::exception& failure) {
        qWarning("The sign-in failed: %s", failure.what());
    }
}

// Announces a changed value: `changed` is emitted only when `now` differs from what was shown.
template <class T>
void follow(LoginScreenController& screen, T& shown, const T& now, void (LoginScreenController::*changed)())
{
    if (shown != now) {
        shown = now;
        Q_EMIT(screen.*changed)();
    }
}

} // namespace

LoginScreenController::LoginScreenController(QObject* parent)
    : QObject(parent)
    , onFailure_(&warnOfFault)
    // Actions report their own failures; nothing reaches the handler.
    , scope_([](std::exception_ptr) {})
{
    tick_.setSingleShot(true);
    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, [this] { setCooldown(cooldown_ - 1); });
    // Nothing is bound yet: what the screen starts with needs no announcement.
    const QSignalBlocker quiet(this);
    publish();
}

LoginScreenController::~LoginScreenController()
{
    scope_.cancel();
    // Nobody is left to tell of the wiping.
    const QSignalBlocker quiet(this);
    closeHumanBrowser();
    wipeModeState();
    if (notices_ != nullptr) {
        notices_->authActive(false);
    }
}

void LoginScreenController::attach(
    AccountService* service, ServiceNotices* notices, std::string origin, std::string extraCaFile)
{
    // The screen is on display from now on: automatic notices wait until it leaves, so none
    // opens over a sign-in in progress and takes the keys meant for its fields.
    if (notices_ != nullptr && notices_ != notices) {
        notices_->authActive(false);
    }
    service_ = service;
    notices_ = notices;
    origin_ = std::move(origin);
    extraCaFile_ = std::move(extraCaFile);
    if (notices_ != nullptr) {
        notices_->authActive(true);
    }
}

void LoginScreenController::setFailureHandler(core::Scope::FailureHandler onFailure)
{
    onFailure_ = onFailure ? std::move(onFailure) : core::Scope::FailureHandler(&warnOfFault);
}

void LoginScreenController::componentComplete()
{
    if (service_ != nullptr) {
        return;
    }
    if (QQmlEngine* engine = qmlEngine(this)) {
        SignInUi* ui = SignInUi::of(*engine);
        setFailureHandler(design::PlatformUi::of(*engine)->failureHandler());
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
    publish();
}

bool LoginScreenController::replaceSecret(QString& field, QString text)
{
    if (text == field) {
        SecretText::wipe(text);
        return false;
    }
    SecretText::wipe(field);
    field = std::move(text);
    return true;
}

void LoginScreenController::setPassword(const QString& password)
{
    if (replaceSecret(password_, login::keepPassword(password))) {
        Q_EMIT passwordChanged();
        publish();
    }
}

void LoginScreenController::setRepeatPassword(const QString& repeat)
{
    if (replaceSecret(repeatPassword_, login::keepPassword(repeat))) {
        Q_EMIT repeatPasswordChanged();
        publish();
    }
}

void LoginScreenController::setCode(const QString& code)
{
    code_ = login::keepCode(code);
    publish();
}

void LoginScreenController::setPasswordVisible(bool visible)
{
    passwordVisible_ = visible;
    publish();
}

void LoginScreenController::publish()
{
    follow(*this, shown_.mode, mode(), &LoginScreenController::modeChanged);
    follow(*this, shown_.email, email(), &LoginScreenController::emailChanged);
    follow(*this, shown_.code, code(), &LoginScreenController::codeChanged);
    follow(*this, shown_.passwordVisible, passwordVisible(), &LoginScreenController::passwordVisibleChanged);
    follow(*this, shown_.setting, setting(), &LoginScreenController::settingChanged);
    follow(*this, shown_.busy, busy(), &LoginScreenController::busyChanged);
    follow(*this, shown_.message, message(), &LoginScreenController::messageChanged);
    follow(*this, shown_.cooldown, cooldown(), &LoginScreenController::cooldownChanged);
    // The rank goes first: whoever follows the key reads the new rank with it.
    follow(*this, shown_.sceneRank, sceneRank(), &LoginScreenController::sceneRankChanged);
    follow(*this, shown_.sceneKey, sceneKey(), &LoginScreenController::sceneKeyChanged);
    follow(*this, shown_.title, title(), &LoginScreenController::titleChanged);
    follow(*this, shown_.subtitle, subtitle(), &LoginScreenController::subtitleChanged);
    follow(*this, shown_.stepNote, stepNote(), &LoginScreenController::stepNoteChanged);
    follow(*this, shown_.passwordLabel, passwordLabel(), &LoginScreenController::passwordLabelChanged);
    follow(*this, shown_.emailError, emailError(), &LoginScreenController::emailErrorChanged);
    follow(*this, shown_.repeatError, repeatError(), &LoginScreenController::repeatErrorChanged);
    follow(*this, shown_.submitLabel, submitLabel(), &LoginScreenController::submitLabelChanged);
    follow(*this, shown_.submitEnabled, submitEnabled(), &LoginScreenController::submitEnabledChanged);
    follow(*this, shown_.codeButtonLabel, codeButtonLabel(), &LoginScreenController::codeButtonLabelChanged);
    follow(*this, shown_.codeButtonEnabled, codeButtonEnabled(), &LoginScreenController::codeButtonEnabledChanged);
    follow(*this, shown_.tabsEnabled, tabsEnabled(), &LoginScreenController::tabsEnabledChanged);
    follow(*this, shown_.humanCheckShown, humanCheckShown(), &LoginScreenController::humanCheckShownChanged);
    follow(*this, shown_.humanBrowser, humanBrowser(), &LoginScreenController::humanBrowserChanged);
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

void LoginScreenController::wipePasswords()
{
    if (replaceSecret(password_, QString())) {
        Q_EMIT passwordChanged();
    }
    if (replaceSecret(repeatPassword_, QString())) {
        Q_EMIT repeatPasswordChanged();
    }
}

void LoginScreenController::wipeModeState()
{
    wipePasswords();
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
    publish();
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
    publish();
}

void LoginScreenController::perform(Action action)
{
    if (busy_ || service_ == nullptr) {
        return;
    }
    busy_ = true;
    message_.clear();
    publish();
    AccountService* service = service_;
    scope_.launch(core::Dispatchers::io(), [self = QPointer(this), service, action = std::move(action)] {
        std::function<void(LoginScreenController&)> apply;
        Outcome outcome;
        try {
            apply = action(*service);
        } catch (const core::Cancelled&) {
            throw;
        } catch (const AccountError& error) {
            outcome.message = QString::fromStdString(error.message());
            outcome.retryAfter = error.retryAfter();
        } catch (const core::InvalidState& failure) {
            if (keychainFailure(failure)) {
                // The service accepted the sign-in, but the desktop's keyring would not keep it.
                outcome.message = QStringLiteral("无法将登录状态保存到系统钥匙环，请检查钥匙环服务后重试");
                outcome.fault = std::current_exception();
            } else {
                outcome.message = QStringLiteral("操作未完成，请重试");
            }
        } catch (const std::exception&) {
            outcome.message = QStringLiteral("操作未完成，请重试");
        }
        core::Dispatchers::main().post([self, apply = std::move(apply), outcome = std::move(outcome)] {
            if (self == nullptr) {
                return;
            }
            if (apply) {
                apply(*self);
            }
            self->finish(outcome);
        });
    });
}

void LoginScreenController::finish(const Outcome& outcome)
{
    if (outcome.fault) {
        onFailure_(outcome.fault);
    }
    if (outcome.message) {
        message_ = *outcome.message;
        if (outcome.retryAfter > cooldown_) {
            setCooldown(outcome.retryAfter);
        }
    }
    busy_ = false;
    publish();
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
    publish();
}

void LoginScreenController::sendCode(const HumanChallenge& challenge, const QString& token)
{
    // The dialog is gone before the code is asked for.
    publish();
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
            return [](LoginScreenController& screen) {
                if (replaceSecret(screen.password_, QString())) {
                    Q_EMIT screen.passwordChanged();
                }
            };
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
                screen.wipePasswords();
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
            screen.wipePasswords();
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
    wipePasswords();
    code_.clear();
    publish();
}

} // namespace account::ui
