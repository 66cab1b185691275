#pragma once

#include "account/ui/personal/PersonalScreen.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ui::room {
class ScreenWork;
}

namespace account::ui::personal {

/// The guide's connection step: the queried player's inputs (method, nickname, token), taken once
/// from what is stored; "下一步" moves on without storing an unchanged identity, stores a new one
/// through the repository, or says what is missing; "暂时先看看" moves on storing nothing. A save
/// that fails keeps the inputs and says "配置未保存，请重试或暂时先看看". Every edit clears the
/// error. Main thread.
class OnboardingConnectionController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    Q_PROPERTY(account::ui::personal::PersonalScreen* screen READ screen WRITE setScreen NOTIFY changed FINAL)
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY changed FINAL)
    Q_PROPERTY(QString nickname READ nickname WRITE setNickname NOTIFY changed FINAL)
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY changed FINAL)
    /// The save of the identity; null before the screen is set.
    Q_PROPERTY(ui::room::ScreenWork* work READ work NOTIFY changed FINAL)
    /// The save's failure or what the input lacks; empty while there is none.
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    /// The stored identity, for its status card, which shows only when one is set.
    Q_PROPERTY(QString storedNickname READ storedNickname NOTIFY changed FINAL)
    Q_PROPERTY(QString storedMethod READ storedMethod NOTIFY changed FINAL)
    Q_PROPERTY(bool statusShown READ statusShown NOTIFY changed FINAL)

public:
    explicit OnboardingConnectionController(QObject* parent = nullptr);

    [[nodiscard]] PersonalScreen* screen() const { return screen_; }
    /// Takes the inputs from the stored identity, once.
    void setScreen(PersonalScreen* screen);
    [[nodiscard]] QString method() const { return method_; }
    void setMethod(const QString& method);
    [[nodiscard]] QString nickname() const { return nickname_; }
    void setNickname(const QString& nickname);
    [[nodiscard]] QString token() const { return token_; }
    void setToken(const QString& token);
    [[nodiscard]] ::ui::room::ScreenWork* work() const { return work_; }
    [[nodiscard]] QString error() const { return error_; }
    [[nodiscard]] QString storedNickname() const;
    [[nodiscard]] QString storedMethod() const;
    [[nodiscard]] bool statusShown() const;

    /// "下一步".
    Q_INVOKABLE void next();
    /// "暂时先看看".
    Q_INVOKABLE void skip();

Q_SIGNALS:
    void changed();
    /// The step is done: the flow moves to the appearance step.
    void advance();

private:
    [[nodiscard]] bool saving() const;
    void setError(QString error);

    QPointer<PersonalScreen> screen_;
    ::ui::room::ScreenWork* work_ = nullptr;
    QString method_ = QStringLiteral("nickname");
    QString nickname_;
    QString token_;
    QString error_;
};

} // namespace account::ui::personal
