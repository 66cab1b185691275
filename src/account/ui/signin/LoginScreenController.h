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

#include <exception>
#include <functional>
#include <optional>

namespace account {
class AccountService;
class ServiceNotices;
} // namespace account

namespace account::ui {

class HumanBrowser;

/// The sign-in screen: its mode ("login", "register", "reset"), the two steps of registration and
/// reset, the form's fields under their input rules, the e-mail code's resend countdown, the
/// human check of the current step and the actions that call the account service, one at a time.
/// It never navigates: a sign-in makes the service publish the signed-in state and the host
/// replaces the screen. Main thread; service calls run on workers.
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

    /// Works with `service` (and `notices`, which may be null) instead of the engine's; check
    /// pages load from `origin`, under `extraCaFile` as an extra anchor when not empty. While
    /// attached the screen is on display, so `notices` holds automatic notices back.
    void attach(AccountService* service, ServiceNotices* notices, std::string origin, std::string extraCaFile = {});
    /// Where faults of the app go (a secret store that refuses the session): the app's handler,
    /// which the engine's UI services name; a warning until set.
    void setFailureHandler(core::Scope::FailureHandler onFailure);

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
    [[nodiscard]] bool busy() const { return busy_; }
    [[nodiscard]] QString message() const { return message_; }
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
    [[nodiscard]] bool tabsEnabled() const { return !busy_ && !humanChallenge_; }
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

    /// How an action ended: the line to show (none on success or cancellation), a service's retry
    /// delay, and a fault of the app to report besides the line.
    struct Outcome {
        std::optional<QString> message;
        int retryAfter = 0;
        std::exception_ptr fault;
    };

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
    void finish(const Outcome& outcome);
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
    core::Scope::FailureHandler onFailure_;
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
    bool busy_ = false;
    QString message_;
    int cooldown_ = 0;
    Shown shown_;
    QTimer tick_;
    core::Scope scope_;
};

} // namespace account::ui
