/*
 * Runs the sign-in screen through its modes login, register and reset. Setters and actions change
 * the fields, then publish() compares every derived value with the copy in shown_ and signals the
 * differences. Register and reset pass through startHumanCheck(), sendCode() once a token arrives,
 * submit() to trade the code for a grant, and submit() again to set the password. Service calls go
 * through perform(): an action works on copied values and returns a function that applies its
 * result to the screen, while failures end in failed().
 */
#include "LoginScreenController.h"

#include "account/ui/signin/SignInTexts.h"

#include "HumanBrowser.h"
#include "LoginFormRules.h"
#include "SecretText.h"
#include "SignInUi.h"

#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/ServiceNotices.h"
#include "account/ui/AccountFailures.h"

#include "ui/room/ScreenWork.h"

#include <QQmlEngine>
#include <QtGlobal>

namespace account::ui {

namespace {

const QString kLogin = QStringLiteral("login");
const QString kRegister = QStringLiteral("register");
const QString kReset = QStringLiteral("reset");

// Letter case is ignored, so retyping the address with other capitals does not count as a change.
bool sameAddress(const std::string& a, const QString& b)
{
    return QString::fromStdString(a).compare(b, Qt::CaseInsensitive) == 0;
}

// Announces a changed value: `changed` is emitted only when `now` differs from what was shown.
template <class T>
void follow(LoginScreenController& screen, T& shown, const T& now, void (LoginScreenController::*changed)())
{
    if (shown != now) {
        // Stored before the signal, so a slot that leads back into publish() finds the value
        // already shown and does not announce it twice.
        shown = now;
        Q_EMIT(screen.*changed)();
    }
}

} // namespace

LoginScreenController::LoginScreenController(QObject* parent)
    : QObject(parent)
{
    // Each timeout goes through setCooldown(), which starts the next second itself, so the timer
    // fires once per start.
    tick_.setSingleShot(true);
    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, [this] { setCooldown(cooldown_ - 1); });
    // Nothing is bound yet: what the screen starts with needs no announcement.
    const QSignalBlocker quiet(this);
    // Fills shown_ with the starting values while signals are blocked; later calls then announce
    // only real differences.
    publish();
}

LoginScreenController::~LoginScreenController()
{
    // An action still running is cancelled; its scope's owner waits for it.
    work_.reset();
    // Nobody is left to tell of the wiping.
    const QSignalBlocker quiet(this);
    closeHumanBrowser();
    // Wipes both passwords and drops code, grant and pending check before the fields themselves
    // are destroyed.
    wipeModeState();
    if (notices_ != nullptr) {
        // Takes back the authActive(true) of attach(), so the notices held back for this screen
        // are no longer held by it.
        notices_->authActive(false);
    }
}

// Binds the screen to its service, notices and work scope, and may be called again with another
// `ui`: the old binding is released before the new one is stored.
void LoginScreenController::attach(const SignInUi& ui)
{
    // The screen is on display from now on: automatic notices wait until it leaves, so none
    // opens over a sign-in in progress and takes the keys meant for its fields.
    if (notices_ != nullptr && notices_ != ui.notices()) {
        // Has to happen before notices_ is overwritten, since afterwards the former object could
        // not be told that the screen has left it.
        notices_->authActive(false);
    }
    service_ = ui.service();
    notices_ = ui.notices();
    origin_ = ui.serviceOrigin();
    extraCaFile_ = ui.extraCaFile();
    report_ = ui.failureHandler();
    // Without a scope work_ stays null; busy() is then false and perform() does nothing.
    work_.reset();
    if (ui.scope() != nullptr) {
        work_ = std::make_unique<::ui::room::ScreenWork>(*ui.scope(), signInFailures(), report_);
        // Busy state and error text feed several derived values, such as the submit label and the
        // message, so both signals lead to a full publish().
        connect(work_.get(), &::ui::room::ScreenWork::busyChanged, this, &LoginScreenController::publish);
        connect(work_.get(), &::ui::room::ScreenWork::errorTextChanged, this, &LoginScreenController::publish);
        connect(work_.get(), &::ui::room::ScreenWork::failed, this, &LoginScreenController::failed);
    }
    if (notices_ != nullptr) {
        notices_->authActive(true);
    }
    publish();
}

void LoginScreenController::componentComplete()
{
    // A binding made earlier through attach() stays in force; the engine's own is looked up only
    // when there is no service yet.
    if (service_ != nullptr) {
        return;
    }
    if (QQmlEngine* engine = qmlEngine(this)) {
        attach(*SignInUi::of(*engine));
    }
}

bool LoginScreenController::busy() const
{
    return work_ != nullptr && work_->busy();
}

QString LoginScreenController::message() const
{
    const QString failure = work_ != nullptr ? work_->errorText() : QString();
    // A failure hides the note, which shows again if the error text becomes empty while note_ is
    // still set.
    return failure.isEmpty() ? note_ : failure;
}

void LoginScreenController::setEmail(const QString& email)
{
    const QString kept = login::keepEmail(email);
    // Setting the same address again must not get past this point, or it would throw away a code
    // or grant that still belongs to it.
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

// Takes over `text`, which is either moved into `field` or wiped here. The result tells the caller
// whether the field changed and a signal is due; clearing a field that is already empty gives
// false.
bool LoginScreenController::replaceSecret(QString& field, QString text)
{
    if (text == field) {
        SecretText::wipe(text);
        return false;
    }
    // Wiped before the assignment, because assigning alone would release the old buffer with its
    // characters still in it.
    SecretText::wipe(field);
    field = std::move(text);
    return true;
}

void LoginScreenController::setPassword(const QString& password)
{
    if (replaceSecret(password_, login::keepPassword(password))) {
        // The password is announced directly and not through shown_, which would need a second
        // copy of it. publish() still has to follow, as repeatError and submitEnabled depend on
        // the password.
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

// Call this after every change of state. The fields are already in their new state when the first
// signal goes out, so a slot that reads other properties gets values that fit together. A new
// derived property needs its own follow() line here, or its bindings stay stale.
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
    // Yields for example "AuthScene(mode=register, setting=true)". Mode and step both count, so
    // the key differs between setting a password for register and for reset, although their rank
    // is the same.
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
    // Tested first, because the note on the verified e-mail replaces that of either mode.
    if (setting()) {
        return SignInTexts::emailVerifiedNote();
    }
    if (mode_ == kReset) {
        return SignInTexts::resetNote();
    }
    return mode_ == kRegister ? SignInTexts::registerNote() : QString();
}

QString LoginScreenController::passwordLabel() const
{
    return mode_ == kLogin ? SignInTexts::password() : SignInTexts::passwordRule();
}

QString LoginScreenController::emailError() const
{
    // A blank field shows no error, though submitEnabled() still refuses it.
    return !login::blank(email_) && !login::emailValid(email_) ? SignInTexts::emailIncomplete() : QString();
}

QString LoginScreenController::repeatError() const
{
    // No complaint before something is typed into the repeat field. An empty repeat still blocks
    // submitting, since it cannot equal a password of eight or more units.
    return !repeatPassword_.isEmpty() && repeatPassword_ != password_ ? SignInTexts::passwordsDiffer() : QString();
}

QString LoginScreenController::submitLabel() const
{
    return login::submitLabel(mode_, setting(), busy());
}

// Decides for the current step and also guards submit(), so a call from elsewhere than the button
// meets the same conditions.
bool LoginScreenController::submitEnabled() const
{
    if (busy() || !login::emailValid(email_) || humanChallenge_) {
        return false;
    }
    if (mode_ == kLogin) {
        return !password_.isEmpty();
    }
    if (setting()) {
        // The length is in UTF-16 units: seven equal on both sides are refused, eight are
        // accepted. keepPassword() sets the upper end at 128.
        return password_.size() >= 8 && password_ == repeatPassword_;
    }
    // Six digits alone are not enough; a code must also have been requested, which leaves
    // emailChallenge_ set.
    return code_.size() == 6 && emailChallenge_.has_value();
}

QString LoginScreenController::codeButtonLabel() const
{
    return login::codeButtonLabel(cooldown_);
}

bool LoginScreenController::codeButtonEnabled() const
{
    // startHumanCheck() relies on this as its guard, so during a cooldown or an open check no
    // second one can start.
    return !busy() && cooldown_ <= 0 && login::emailValid(email_) && !humanChallenge_;
}

QObject* LoginScreenController::humanBrowser() const
{
    return browser_.data();
}

// Signals only the two password fields. Callers have to see to publish() themselves, since errors
// and button states may change with them.
void LoginScreenController::wipePasswords()
{
    if (replaceSecret(password_, QString())) {
        Q_EMIT passwordChanged();
    }
    if (replaceSecret(repeatPassword_, QString())) {
        Q_EMIT repeatPasswordChanged();
    }
}

// Clears what belongs to one pass through a mode. emailChallenge_ and note_ stay, and selectMode()
// clears those itself.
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
        // Closed first, so a message arriving before the deferred deletion is no longer accepted.
        browser_->close();
        // Deletion is deferred because this also runs from the browser's own tokenAccepted signal,
        // where deleting the sender at once would pull it away in mid-emission.
        browser_->deleteLater();
        browser_.clear();
    }
}

void LoginScreenController::selectMode(const QString& mode)
{
    // An unknown mode or the current one changes nothing, so choosing the active mode again keeps
    // what has been typed.
    if ((mode != kLogin && mode != kRegister && mode != kReset) || mode == mode_) {
        return;
    }
    // The cooldown is not part of the reset: a wait that has begun goes on in the new mode.
    wipeModeState();
    mode_ = mode;
    passwordVisible_ = false;
    emailChallenge_.reset();
    note_.clear();
    if (work_ != nullptr) {
        work_->clear();
    }
    publish();
}

bool LoginScreenController::back()
{
    // False means nothing happened: the screen is at login already, an action is running, or a
    // human check is open.
    if (mode_ == kLogin || busy() || humanChallenge_) {
        return false;
    }
    selectMode(kLogin);
    return true;
}

// Shows the wait and keeps it counting. From 60 the label reads "60s", then each one-second tick
// calls back with one less; at 0 the timer is not started again and the button text returns.
// Negative values become 0.
void LoginScreenController::setCooldown(int seconds)
{
    cooldown_ = std::max(seconds, 0);
    // Stopped first, so a new value gets its full second instead of the rest of the old one.
    tick_.stop();
    if (cooldown_ >= 1) {
        tick_.start();
    }
    publish();
}

// Starts one action at a time; a call while busy or before attach() is dropped without a message.
void LoginScreenController::perform(Action action)
{
    if (busy() || service_ == nullptr || work_ == nullptr) {
        return;
    }
    note_.clear();
    // The pointer is copied so that the action need not capture the screen. Actions keep to this
    // rule and leave the screen's fields to the function they return.
    AccountService* service = service_;
    // The work goes with this screen, so its outcome finds the screen whenever it arrives.
    work_->start([service, action = std::move(action)] { return action(*service); },
        [this](const std::function<void(LoginScreenController&)>& apply) {
            // Because publish() follows, the applied functions only set fields and need not
            // announce derived values themselves.
            apply(*this);
            publish();
        });
    // Shows at once that the old note is gone, without waiting for the outcome.
    publish();
}

void LoginScreenController::failed()
{
    try {
        // Rethrown only to sort the stored failure by its type; nothing leaves this function.
        std::rethrow_exception(work_->lastFailure());
    } catch (const AccountError& error) {
        // The wait may grow but not shrink: with 40 seconds left, a retryAfter of 30 is ignored,
        // while 90 restarts the count at 90.
        if (error.retryAfter() > cooldown_) {
            setCooldown(error.retryAfter());
        }
    } catch (const std::exception& failure) {
        // The service accepted the sign-in, but the desktop's keyring would not keep it: the
        // screen names it, and the app's handler hears of it too.
        if (isKeyringRefusal(failure) && report_) {
            report_(work_->lastFailure());
        }
    } catch (...) {
        // Not an exception type: the work reported it already.
    }
    publish();
}

void LoginScreenController::startHumanCheck()
{
    if (!codeButtonEnabled()) {
        return;
    }
    // Copies of the form's values, so edits made while the request runs do not reach it.
    const std::string email = email_.toStdString();
    // The mode's own text serves as the purpose given to the service. submit() later compares a
    // grant's purpose with "reset", so these strings are more than screen state.
    const std::string purpose = mode_.toStdString();
    perform([email, purpose](AccountService& service) -> std::function<void(LoginScreenController&)> {
        HumanChallenge challenge = service.startHuman(email, purpose);
        return [challenge = std::move(challenge)](LoginScreenController& screen) {
            // Made before any field is set: the constructor throws when the challenge's address
            // breaks the page rule, and browser_ and humanChallenge_ then keep their values.
            auto* browser = new HumanBrowser(challenge, screen.origin_, screen.extraCaFile_, &screen);
            screen.browser_ = browser;
            screen.humanChallenge_ = challenge;
            // Only the browser of the check on screen may hand over a token.
            connect(browser, &HumanBrowser::tokenAccepted, &screen, [&screen, browser](const QString& token) {
                // Refuses a token from a browser that has been dismissed or replaced but is still
                // waiting for its deletion.
                if (screen.browser_ != browser || !screen.humanChallenge_) {
                    return;
                }
                // Copied out first, because the reset on the next line destroys the original that
                // sendCode() needs.
                const HumanChallenge current = *screen.humanChallenge_;
                screen.humanChallenge_.reset();
                screen.closeHumanBrowser();
                screen.sendCode(current, token);
            });
        };
    });
}

// Drops challenge and browser together. The address and the mode stay, so the user can start
// another check.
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
    // Read now and compared below with the address the check was started for, because the field
    // may have been edited in the meantime. The service is then not asked for a code.
    const QString email = login::trimmedEmail(email_);
    perform([challenge, token = token.toStdString(), email](
                AccountService& service) -> std::function<void(LoginScreenController&)> {
        if (!sameAddress(challenge.email, email)) {
            throw AccountError(SignInTexts::emailChanged().toStdString());
        }
        EmailChallenge sent = service.challenge(challenge, token);
        return [sent = std::move(sent)](LoginScreenController& screen) {
            screen.emailChallenge_ = sent;
            // This publishes before the note is set; the note is announced by the publish() that
            // perform() runs after this function.
            screen.setCooldown(sent.resendAfter);
            screen.note_ = SignInTexts::codeSent();
        };
    });
}

// One entry for three steps: sign in, trade the code for a grant, or set the password with that
// grant. submitEnabled() has checked the fields of the step at hand, and the tests inside the
// actions check the copied values once more.
void LoginScreenController::submit()
{
    if (!submitEnabled()) {
        return;
    }
    const QString email = login::trimmedEmail(email_);
    if (mode_ == kLogin) {
        // Shared, so that copies of the std::function all refer to one SecretText instead of each
        // holding the password.
        auto password = std::make_shared<SecretText>(password_);
        perform([email = email_.toStdString(), password](
                    AccountService& service) -> std::function<void(LoginScreenController&)> {
            service.login(email, password->view());
            return [](LoginScreenController& screen) {
                // Emptied only after the service accepted the sign-in; after a failure the
                // password stays in the field for another try.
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
                throw AccountError(SignInTexts::sendCodeFirst().toStdString());
            }
            if (!sameAddress(challenge->email, email)) {
                throw AccountError(SignInTexts::emailChangedSinceCode().toStdString());
            }
            EmailGrant grant = service.verifyEmail(*challenge, code);
            return [grant = std::move(grant)](LoginScreenController& screen) {
                // The passwords are wiped along with the used code, so the password step begins
                // with empty fields.
                screen.grant_ = grant;
                screen.code_.clear();
                screen.wipePasswords();
            };
        });
        return;
    }
    auto password = std::make_shared<SecretText>(password_);
    // Compared here, while the fields are at hand; the action gets only the result and not the
    // repeated password.
    const bool same = password_ == repeatPassword_;
    perform([grant = grant_, password, same](AccountService& service) -> std::function<void(LoginScreenController&)> {
        if (!grant) {
            throw AccountError(SignInTexts::verifyEmailFirst().toStdString());
        }
        if (!same) {
            throw AccountError(SignInTexts::passwordsDiffer().toStdString());
        }
        service.completePassword(*grant, password->view());
        // Taken from the grant and not from mode_, so the outcome follows what the grant was
        // issued for.
        const bool reset = grant->purpose == "reset";
        return [reset](LoginScreenController& screen) {
            screen.wipePasswords();
            screen.grant_.reset();
            screen.emailChallenge_.reset();
            if (reset) {
                // selectMode() clears note_, so the note has to be set after it; the other way
                // round it would be lost. After a registration the screen stays in its mode with
                // the secrets, grant and challenge cleared.
                screen.selectMode(kLogin);
                screen.note_ = SignInTexts::passwordSet();
            }
        };
    });
}

// Returns from setting a password to verifying the e-mail in the same mode. The address stays and
// a running cooldown goes on, so a new code may have to wait.
void LoginScreenController::reverify()
{
    if (busy() || !setting()) {
        return;
    }
    grant_.reset();
    // Dropped with the grant, so the old code cannot be submitted again and a new one has to be
    // requested.
    emailChallenge_.reset();
    wipePasswords();
    code_.clear();
    publish();
}

} // namespace account::ui
