#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace account {
class AccountService;
}

namespace design {
class TransientMessages;
}

namespace ui::room {
class ScreenWork;
}

namespace account::ui {

class SignInUi;

/// The signed-in account panel's sign-out: asked for on the security page, confirmed here, and
/// carried out by the account service; the local data stays. While it runs the dialog cannot
/// close and no second sign-out starts; a sign-out that left the keyring's copy behind says so
/// on the message bar. Another account starts with the dialog closed.
class AccountPanelController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY changed FINAL)
    Q_PROPERTY(QString email READ email NOTIFY changed FINAL)
    Q_PROPERTY(bool confirmLogout READ confirmLogout NOTIFY changed FINAL)
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY changed FINAL)

public:
    explicit AccountPanelController(QObject* parent = nullptr);
    ~AccountPanelController() override;

    /// Works with `ui`'s service, scope, message bar and failure handler instead of the engine's.
    void attach(const SignInUi& ui);

    [[nodiscard]] QString userId() const { return userId_; }
    void setUserId(const QString& id);
    /// The signed-in account's address, for the host's header.
    [[nodiscard]] QString email() const { return email_; }
    [[nodiscard]] bool confirmLogout() const { return confirmLogout_; }
    [[nodiscard]] bool signingOut() const;

    /// The security page's sign-out row: opens the confirmation.
    Q_INVOKABLE void requestLogout();
    /// "取消" or a dismissal: closes it, unless the sign-out runs.
    Q_INVOKABLE void dismissLogout();
    /// "退出": signs out; the dialog closes when that ends, whatever the outcome.
    Q_INVOKABLE void logout();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    void ended();

    AccountService* service_ = nullptr;
    design::TransientMessages* messages_ = nullptr;
    QString userId_;
    QString email_;
    bool confirmLogout_ = false;
    std::unique_ptr<::ui::room::ScreenWork> work_;
};

} // namespace account::ui
