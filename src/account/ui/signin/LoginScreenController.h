#pragma once

#include "account/EmailChallenge.h"
#include "account/EmailGrant.h"
#include "account/HumanChallenge.h"

#include "core/async/Scope.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace account {
class AccountService;
class ServiceNotices;
} // namespace account

namespace ui::room {
class ScreenWork;
}

namespace account::ui {

class HumanBrowser;
class SignInUi;

/// The sign-in screen: its mode ("login", "register", "reset"), the two steps of registration and
/// reset, the form's fields under their input rules, the e-mail code's resend countdown, the
/// human check of the current step and the actions that call the account service, one at a time.
/// It never navigates: a sign-in makes the service publish the signed-in state and the host
/// replaces the screen. Main thread; service calls run on workers, in the scope of the screens,
/// which is joined before the service goes: an action left running when the screen goes (a sign-in
/// that revokes the tokens it was given) still finds the service.
class LoginScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString mode READ mode NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged FINAL)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged FINAL)
    Q_PROPERTY(QString repeatPassword READ repeatPassword WRITE setRepeatPassword NOTIFY repeatPasswordChanged FINAL)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged FINAL)
    Q_PROPERTY(bool passwordVisible READ passwordVisible WRITE setPasswordVisible NOTIFY passwordVisibleChanged FINAL)
    Q_PROPERTY(bool setting READ setting NOTIFY settingChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged FINAL)
    Q_PROPERTY(int cooldown READ cooldown NOTIFY cooldownChanged FINAL)
    Q_PROPERTY(int sceneRank READ sceneRank NOTIFY sceneRankChanged FINAL)
    Q_PROPERTY(QString sceneKey READ sceneKey NOTIFY sceneKeyChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY subtitleChanged FINAL)
    Q_PROPERTY(QString stepNote READ stepNote NOTIFY stepNoteChanged FINAL)
    Q_PROPERTY(QString passwordLabel READ passwordLabel NOTIFY passwordLabelChanged FINAL)
    Q_PROPERTY(QString emailError READ emailError NOTIFY emailErrorChanged FINAL)
    Q_PROPERTY(QString repeatError READ repeatError NOTIFY repeatErrorChanged FINAL)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY submitLabelChanged FINAL)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY submitEnabledChanged FINAL)
    Q_PROPERTY(QString codeButtonLabel READ codeButtonLabel NOTIFY codeButtonLabelChanged FINAL)
    Q_PROPERTY(bool codeButtonEnabled READ codeButtonEnabled NOTIFY codeButtonEnabledChanged FINAL)
    Q_PROPERTY(bool tabsEnabled READ tabsEnabled NOTIFY tabsEnabledChanged FINAL)
    Q_PROPERTY(bool humanCheckShown READ humanCheckShown NOTIFY humanCheckShownChanged FINAL)
    Q_PROPERTY(QObject* humanBrowser READ humanBrowser NOTIFY humanBrowserChanged FINAL)

public:
    explicit LoginScreenController(QObject* parent = nullptr);
    ~LoginScreenController() override;

    /// Works with what `ui` holds instead of what the engine's holds: its service, its notices
    /// (which hold automatic notices back while the screen is on display), its scope and failure
    /// handler; check pages load from the service's origin, under its extra CA anchor. Without a
    /// service or a scope, the actions do nothing.
    void attach(const SignInUi& ui);

    [[nodiscard]] QString mode() const { return mode_; }
    [[nodiscard]] QString email() const { return email_; }
    void setEmail(const QString& email);
    [[nodiscard]] QString password() const { return password_; }
    void setPassword(const QString& password);
    [[nodiscard]] QString repeatPassword() const { return repeatPassword_; }
    void setRepeatPassword(const QString& repeat);
    [[nodiscard]] QString code() const { return code_; }
    void setCode(const QString& code);
    [[nodiscard]] bool passwordVisible() const { return passwordVisible_; }
    void setPasswordVisible(bool visible);
    [[nodiscard]] bool setting() const { return mode_ != QStringLiteral("login") && grant_.has_value(); }
    [[nodiscard]] bool busy() const;
    /// The last action's failure text, else its notice ("验证码已发送，请查收邮箱").
    [[nodiscard]] QString message() const;
    [[nodiscard]] int cooldown() const { return cooldown_; }
    [[nodiscard]] int sceneRank() const;
    /// "AuthScene(mode=…, setting=…)": the key the scene switch follows.
    [[nodiscard]] QString sceneKey() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QString stepNote() const;
    [[nodiscard]] QString passwordLabel() const;
    [[nodiscard]] QString emailError() const;
    [[nodiscard]] QString repeatError() const;
    [[nodiscard]] QString submitLabel() const;
    [[nodiscard]] bool submitEnabled() const;
    [[nodiscard]] QString codeButtonLabel() const;
    [[nodiscard]] bool codeButtonEnabled() const;
    [[nodiscard]] bool tabsEnabled() const { return !busy() && !humanChallenge_; }
    [[nodiscard]] bool humanCheckShown() const { return humanChallenge_.has_value(); }
    [[nodiscard]] QObject* humanBrowser() const;

    /// Switches the mode; the mode left loses its fields, message and checks.
    Q_INVOKABLE void selectMode(const QString& mode);
    /// The back gesture: taken (true) only outside "login", when idle and without a human check.
    Q_INVOKABLE bool back();
    /// Starts a human check for the typed address.
    Q_INVOKABLE void startHumanCheck();
    /// Closes the human check without a token.
    Q_INVOKABLE void dismissHumanCheck();
    /// Signs in, verifies the code or sets the password, by the scene.
    Q_INVOKABLE void submit();
    /// From step 2 back to step 1 with the address kept.
    Q_INVOKABLE void reverify();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void modeChanged();
    void emailChanged();
    void passwordChanged();
    void repeatPasswordChanged();
    void codeChanged();
    void passwordVisibleChanged();
    void settingChanged();
    void busyChanged();
    void messageChanged();
    void cooldownChanged();
    void sceneRankChanged();
    void sceneKeyChanged();
    void titleChanged();
    void subtitleChanged();
    void stepNoteChanged();
    void passwordLabelChanged();
    void emailErrorChanged();
    void repeatErrorChanged();
    void submitLabelChanged();
    void submitEnabledChanged();
    void codeButtonLabelChanged();
    void codeButtonEnabledChanged();
    void tabsEnabledChanged();
    void humanCheckShownChanged();
    void humanBrowserChanged();

private:
    using Action = std::function<std::function<void(LoginScreenController&)>(AccountService&)>;

    /// What the screen last announced of each derived property, so each announces only a real change.
    struct Shown {
        QString mode;
        QString email;
        QString code;
        bool passwordVisible = false;
        bool setting = false;
        bool busy = false;
        QString message;
        int cooldown = 0;
        int sceneRank = 0;
        QString sceneKey;
        QString title;
        QString subtitle;
        QString stepNote;
        QString passwordLabel;
        QString emailError;
        QString repeatError;
        QString submitLabel;
        bool submitEnabled = false;
        QString codeButtonLabel;
        bool codeButtonEnabled = false;
        bool tabsEnabled = false;
        bool humanCheckShown = false;
        QObject* humanBrowser = nullptr;
    };

    /// Runs `action` on a worker unless busy; its result is applied on Main. Failures become the
    /// message (and raise the countdown to a service's retry delay); a cancellation shows nothing.
    void perform(Action action);
    /// What the failure behind the message says besides its text.
    void failed();
    void sendCode(const HumanChallenge& challenge, const QString& token);
    void wipePasswords();
    void wipeModeState();
    void setCooldown(int seconds);
    /// Replaces a password field's text, wiping the old one; true when it changed.
    static bool replaceSecret(QString& field, QString text);
    /// Announces every property whose value differs from what was last announced. Passwords are
    /// announced where they change, so no copy of them is kept here.
    void publish();
    void closeHumanBrowser();

    AccountService* service_ = nullptr;
    ServiceNotices* notices_ = nullptr;
    core::Scope::FailureHandler report_;
    std::string origin_;
    std::string extraCaFile_;
    QString mode_ = QStringLiteral("login");
    QString email_;
    QString password_;
    QString repeatPassword_;
    QString code_;
    bool passwordVisible_ = false;
    std::optional<EmailChallenge> emailChallenge_;
    std::optional<EmailGrant> grant_;
    std::optional<HumanChallenge> humanChallenge_;
    QPointer<HumanBrowser> browser_;
    QString note_;
    int cooldown_ = 0;
    Shown shown_;
    QTimer tick_;
    std::unique_ptr<::ui::room::ScreenWork> work_;
};

} // namespace account::ui
