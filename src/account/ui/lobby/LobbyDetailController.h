#pragma once

#include "account/ui/lobby/LobbyRoom.h"

#include "ui/design/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ui::room {
class ScreenWork;
}

namespace account::ui::lobby {

/// The room detail of the lobby: its items (lobbyDetailItems), the actions open to the viewer
/// (join, extend, and close, leave and member removal after a confirmation), the two copy buttons,
/// and its work, cancelled with any action still running when the detail goes. Host actions
/// carry the revision of the room on screen when tapped; without a loaded room nothing is sent.
/// Main thread.
class LobbyDetailController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(account::ui::lobby::LobbyRoom* room READ room WRITE setRoom NOTIFY roomChanged FINAL)
    /// The detail may start actions.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    /// "close", "leave" or a member's id while the confirmation is up; empty otherwise.
    Q_PROPERTY(QString pending READ pending NOTIFY pendingChanged FINAL)
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY pendingChanged FINAL)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY pendingChanged FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool pullEnabled READ pullEnabled NOTIFY stateChanged FINAL)

public:
    explicit LobbyDetailController(QObject* parent = nullptr);
    ~LobbyDetailController() override;

    [[nodiscard]] LobbyRoom* room() const { return room_; }
    void setRoom(LobbyRoom* room);
    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool active);
    [[nodiscard]] design::KeyedListModel* items() { return &items_; }
    [[nodiscard]] QString pending() const { return pending_; }
    [[nodiscard]] QString confirmTitle() const;
    [[nodiscard]] QString confirmText() const;
    [[nodiscard]] bool refreshing() const;
    [[nodiscard]] bool pullEnabled() const;

    Q_INVOKABLE void join(const QString& roomId);
    Q_INVOKABLE void extend(const QString& roomId);
    Q_INVOKABLE void askClose();
    Q_INVOKABLE void askLeave();
    Q_INVOKABLE void askRemove(const QString& memberId);
    /// "确认": runs the pending action on the room on screen now.
    Q_INVOKABLE void confirm();
    /// "取消", or the dialog dismissed.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void copyRoom();
    Q_INVOKABLE void copyPassword();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void edit();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void roomChanged();
    void activeChanged();
    void pendingChanged();
    void stateChanged();
    /// A close succeeded.
    void closed();

private:
    void rebuild();
    /// `write` as the detail's work unless an action runs; `done` gets its result on Main.
    void act(
        std::optional<std::string> suffix, std::optional<core::json::Value> body, std::function<void(bool)> done = {});
    void setPending(QString pending);

    QPointer<LobbyRoom> room_;
    std::shared_ptr<account::lobby::LobbySession> session_;
    // Over the session's scope, so the session's end ends an action too; null without a session.
    ::ui::room::ScreenWork* work_ = nullptr;
    QMetaObject::Connection feed_;
    bool active_ = false;
    bool copied_ = false;
    QString pending_;
    design::KeyedListModel items_;
};

} // namespace account::ui::lobby
