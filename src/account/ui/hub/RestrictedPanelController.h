#pragma once

#include "account/AccountAccessState.h"

#include "core/async/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace ui::room {
class ScreenWork;
} // namespace ui::room

namespace account::ui {

/// The panel shown in place of a game module that the signed-in account may not use: which module,
/// the other modules it may open, and a forced re-read of its capability switches. It changes no
/// local data. Main thread.
class RestrictedPanelController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// The refused module's game id.
    Q_PROPERTY(QString gameId READ gameId WRITE setGameId NOTIFY changed FINAL)
    Q_PROPERTY(QString heading READ heading NOTIFY changed FINAL)
    /// The games the host has rooms for; empty for every registered game.
    Q_PROPERTY(QStringList rooms READ rooms WRITE setRooms NOTIFY changed FINAL)
    /// One map per module the account may open instead, in registry order: id, label.
    Q_PROPERTY(QVariantList alternatives READ alternatives NOTIFY changed FINAL)
    Q_PROPERTY(QString refreshLabel READ refreshLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool refreshEnabled READ refreshEnabled NOTIFY changed FINAL)
    /// The text of the last failed refresh; empty when none.
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)

public:
    explicit RestrictedPanelController(QObject* parent = nullptr);
    ~RestrictedPanelController() override;

    void classBegin() override { }
    void componentComplete() override;

    [[nodiscard]] QString gameId() const { return gameId_; }
    void setGameId(const QString& gameId);
    [[nodiscard]] QStringList rooms() const { return rooms_; }
    void setRooms(const QStringList& rooms);
    [[nodiscard]] QString heading() const;
    [[nodiscard]] QVariantList alternatives() const;
    [[nodiscard]] QString refreshLabel() const;
    [[nodiscard]] bool refreshEnabled() const { return !access_.busy; }
    [[nodiscard]] QString message() const;

    /// Shows `access` as the account's switches.
    void setAccess(const AccountAccessState& access);

    /// Re-reads the switches now, ignoring the minute between background refreshes.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();

private:
    QString gameId_;
    QStringList rooms_;
    AccountAccessState access_;
    // The forced re-read; its progress and failures show through the capability store's state.
    std::unique_ptr<::ui::room::ScreenWork> work_;
    core::Subscription feed_;
};

} // namespace account::ui
