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

/// The query identity page ("connection"): a working copy of the queried player (method,
/// nickname, token) that only "保存并刷新" hands to the repository, and the way out of demo mode.
/// After either succeeds the room goes to its scores tab. A failure shows the page's own text
/// ("配置未保存", "退出失败，请重试"), which stays until the page goes. Main thread.
class ConnectionController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    Q_PROPERTY(account::ui::personal::PersonalScreen* screen READ screen WRITE setScreen NOTIFY changed FINAL)
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY changed FINAL)
    Q_PROPERTY(QString nickname READ nickname WRITE setNickname NOTIFY changed FINAL)
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY changed FINAL)
    /// Of the received preferences, followed on every change.
    Q_PROPERTY(bool demo READ demo NOTIFY changed FINAL)
    Q_PROPERTY(QString storedNickname READ storedNickname NOTIFY changed FINAL)
    Q_PROPERTY(QString storedMethod READ storedMethod NOTIFY changed FINAL)
    /// "保存并刷新" and "退出演示模式"; null before the screen is set. While either runs, neither
    /// button starts.
    Q_PROPERTY(ui::room::ScreenWork* saveWork READ saveWork NOTIFY changed FINAL)
    Q_PROPERTY(ui::room::ScreenWork* exitWork READ exitWork NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    /// The last failure of either; empty while there is none.
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)

public:
    /// The completion's landing: the room's scores tab.
    static constexpr int kScoresTab = 1;

    explicit ConnectionController(QObject* parent = nullptr);

    [[nodiscard]] PersonalScreen* screen() const { return screen_; }
    /// Takes the working copy from the screen's preferences, once.
    void setScreen(PersonalScreen* screen);
    [[nodiscard]] QString method() const { return method_; }
    void setMethod(const QString& method);
    [[nodiscard]] QString nickname() const { return nickname_; }
    void setNickname(const QString& nickname);
    [[nodiscard]] QString token() const { return token_; }
    void setToken(const QString& token);
    [[nodiscard]] bool demo() const;
    [[nodiscard]] QString storedNickname() const;
    [[nodiscard]] QString storedMethod() const;
    [[nodiscard]] ::ui::room::ScreenWork* saveWork() const { return saveWork_; }
    [[nodiscard]] ::ui::room::ScreenWork* exitWork() const { return exitWork_; }
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] QString error() const { return error_; }

    /// "保存并刷新": the selected method's text, as typed, goes to the repository.
    Q_INVOKABLE void save();
    /// "退出演示模式".
    Q_INVOKABLE void exitDemo();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] bool busy() const;
    void done();

    QPointer<PersonalScreen> screen_;
    ::ui::room::ScreenWork* saveWork_ = nullptr;
    ::ui::room::ScreenWork* exitWork_ = nullptr;
    QMetaObject::Connection stateFeed_;
    QString method_ = QStringLiteral("nickname");
    QString nickname_;
    QString token_;
    QString error_;
};

} // namespace account::ui::personal
