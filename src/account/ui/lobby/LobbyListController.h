#pragma once

#include "account/ui/lobby/LobbyRoom.h"

#include "ui/design/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace account::ui::lobby {

/// The room list of the lobby: its items (lobbyListItems), the search input (cut to 100 UTF-16
/// units, applied only by the search button or a game filter), and the cards that open a room
/// only while the list is the view in front. Main thread.
class LobbyListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(account::ui::lobby::LobbyRoom* room READ room WRITE setRoom NOTIFY roomChanged FINAL)
    /// The list is the lobby's view in front: neither the detail nor the form is open.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    Q_PROPERTY(QString searchInput READ searchInput NOTIFY searchInputChanged FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged FINAL)
    /// Pull-to-refresh and the refresh glow: with a session of an allowed account, while active.
    Q_PROPERTY(bool pullEnabled READ pullEnabled NOTIFY stateChanged FINAL)

public:
    explicit LobbyListController(QObject* parent = nullptr);

    [[nodiscard]] LobbyRoom* room() const { return room_; }
    void setRoom(LobbyRoom* room);
    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool active);
    [[nodiscard]] design::KeyedListModel* items() { return &items_; }
    [[nodiscard]] QString searchInput() const { return searchInput_; }
    [[nodiscard]] bool refreshing() const;
    [[nodiscard]] bool pullEnabled() const;

    /// An edit of the search field; the kept text comes back as searchInput.
    Q_INVOKABLE void editSearch(const QString& text);
    Q_INVOKABLE void chooseGame(const QString& game);
    Q_INVOKABLE void search();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void more();
    Q_INVOKABLE void openRoom(const QString& id);
    Q_INVOKABLE void openMyRoom();
    Q_INVOKABLE void create();

Q_SIGNALS:
    void roomChanged();
    void activeChanged();
    void searchInputChanged();
    void stateChanged();

private:
    void rebuild();

    QPointer<LobbyRoom> room_;
    QMetaObject::Connection feed_;
    bool active_ = false;
    QString searchInput_;
    design::KeyedListModel items_;
};

} // namespace account::ui::lobby
