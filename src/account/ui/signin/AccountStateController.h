#pragma once

#include "core/async/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace account {
class AccountService;
}

namespace account::ui {

/// The account service's sign-in state for QML: whether the stored session is still being
/// checked, and who is signed in. Follows the service on Main.
class AccountStateController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool checking READ checking NOTIFY changed FINAL)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed FINAL)
    Q_PROPERTY(QString userId READ userId NOTIFY changed FINAL)
    Q_PROPERTY(QString email READ email NOTIFY changed FINAL)

public:
    explicit AccountStateController(QObject* parent = nullptr);

    void attach(AccountService* service);

    [[nodiscard]] bool checking() const { return checking_; }
    [[nodiscard]] bool signedIn() const { return !userId_.isEmpty(); }
    [[nodiscard]] QString userId() const { return userId_; }
    [[nodiscard]] QString email() const { return email_; }

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    bool checking_ = false;
    QString userId_;
    QString email_;
    std::optional<core::Subscription> subscription_;
};

} // namespace account::ui
