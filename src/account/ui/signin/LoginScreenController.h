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
    Q_PROPERTY(QString mode READ mode NOTIFY changed FINAL)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed FINAL)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed FINAL)
    Q_PROPERTY(QString repeatPassword READ repeatPassword WRITE setRepeatPassword NOTIFY changed FINAL)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed FINAL)
    Q_PROPERTY(bool passwordVisible READ passwordVisible WRITE setPasswordVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool setting READ setting NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(int cooldown READ cooldown NOTIFY changed FINAL)
    Q_PROPERTY(int sceneRank READ sceneRank NOTIFY changed FINAL)
    Q_PROPERTY(QString sceneKey READ sceneKey NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    Q_PROPERTY(QString stepNote READ stepNote NOTIFY changed FINAL)
    Q_PROPERTY(QString passwordLabel READ passwordLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed FINAL)
    Q_PROPERTY(QString repeatError READ repeatError NOTIFY changed FINAL)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY changed FINAL)
    Q_PROPERTY(QString codeButtonLabel READ codeButtonLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool codeButtonEnabled READ codeButtonEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool tabsEnabled READ tabsEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool humanCheckShown READ humanCheckShown NOTIFY changed FINAL)
    Q_PROPERTY(QObject* humanBrowser READ humanBrowser NOTIFY changed FINAL)
    Q_PROPERTY(bool authActive READ authActive NOTIFY changed FINAL)

public:
    explicit LoginScreenController(QObject* parent = nullptr);
    ~LoginScreenController() override;

    /// Works with `service` (and `notices`, which may be null) instead of the engine's; check
    /// pages load from `origin`, under `extraCaFile` as an extra anchor when not empty.
    void attach(AccountService* service, ServiceNotices* notices, std::string origin, std::string extraCaFile = {});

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
    /// A sign-in flow is on screen, so automatic notices wait.
    [[nodiscard]] bool authActive() const;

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
    void changed();

private:
    using Action = std::function<std::function<void(LoginScreenController&)>(AccountService&)>;

    /// Runs `action` on a worker unless busy; its result is applied on Main. Failures become the
    /// message (and raise the countdown to a service's retry delay); a cancellation shows nothing.
    void perform(Action action);
    void finish(std::optional<QString> failure, int retryAfter);
    void sendCode(const HumanChallenge& challenge, const QString& token);
    void wipeModeState();
    void setCooldown(int seconds);
    void publishAuthActive();
    void closeHumanBrowser();

    AccountService* service_ = nullptr;
    ServiceNotices* notices_ = nullptr;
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
    std::optional<bool> reportedActive_;
    QTimer tick_;
    core::Scope scope_;
};

} // namespace account::ui
