#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace games {
class GameDefinition;
class GameRegistry;
} // namespace games

namespace design {

class GameAccess;

/// What the game switcher shows and does: the current game on its button, and a menu of every
/// registered game (enabled when the account may use it) and the four community rooms. Choosing
/// closes the menu first, then calls back; choosing the current game only closes it. A current id
/// that is not registered shows no name (with a warning when it is set); nothing here throws.
class GameSelectorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString current READ current WRITE setCurrent NOTIFY changed FINAL)
    Q_PROPERTY(bool unread READ unread WRITE setUnread NOTIFY changed FINAL)
    /// The account's game-access hooks; without them every game is allowed, as for a guest.
    Q_PROPERTY(design::GameAccess* access READ access WRITE setAccess NOTIFY changed FINAL)
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuOpenChanged FINAL)
    Q_PROPERTY(QString currentName READ currentName NOTIFY changed FINAL)
    Q_PROPERTY(QString currentNote READ currentNote NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed FINAL)
    /// One map per registered game: id, name, enabled, note, current.
    Q_PROPERTY(QVariantList games READ games NOTIFY changed FINAL)
    /// One map per room the host has, in menu order: room, label, icon, marked (the inbox while unread).
    Q_PROPERTY(QVariantList rooms READ rooms NOTIFY changed FINAL)
    /// The rooms the host has, by name ("lobby", "community", "events", "inbox"); all four unless told.
    Q_PROPERTY(QStringList shownRooms READ shownRooms WRITE setShownRooms NOTIFY changed FINAL)
    /// The unread mark's colour.
    Q_PROPERTY(QColor unreadColor READ unreadColor CONSTANT FINAL)

public:
    /// The room shortcuts, in menu order.
    enum class Room { Lobby, Community, Events, Inbox };
    Q_ENUM(Room)

    /// Over the app's registered games.
    explicit GameSelectorModel(QObject* parent = nullptr);

    /// Lists `registry`'s games instead; it must outlive the model.
    void setRegistry(const games::GameRegistry& registry);

    [[nodiscard]] QString current() const { return current_; }
    void setCurrent(const QString& current);
    [[nodiscard]] bool unread() const { return unread_; }
    void setUnread(bool unread);
    [[nodiscard]] GameAccess* access() const { return access_; }
    void setAccess(GameAccess* access);
    [[nodiscard]] bool menuOpen() const { return menuOpen_; }

    /// The current game's name; empty when the id is not registered.
    [[nodiscard]] QString currentName() const;
    /// "开发中" under the name of a game still in development, else empty.
    [[nodiscard]] QString currentNote() const;
    /// "切换游戏，当前 " and the name, with "，有未读站内信" while messages are unread.
    [[nodiscard]] QString accessibleName() const;
    [[nodiscard]] QVariantList games() const;
    [[nodiscard]] QVariantList rooms() const;
    [[nodiscard]] QStringList shownRooms() const { return shownRooms_; }
    void setShownRooms(const QStringList& rooms);
    [[nodiscard]] QColor unreadColor() const { return QColor(0xED, 0x5F, 0x70); }

    /// Opens the menu (a second click does not close it).
    Q_INVOKABLE void open();
    /// The menu was dismissed.
    Q_INVOKABLE void dismiss();
    /// Chooses game `id`; ignored when it is not registered or the account may not use it.
    Q_INVOKABLE void choose(const QString& id);
    /// Chooses one of the rooms.
    Q_INVOKABLE void chooseRoom(design::GameSelectorModel::Room room);

Q_SIGNALS:
    void changed();
    void menuOpenChanged();
    /// Switch to game `id`.
    void selected(const QString& id);
    void lobby();
    void community();
    void events();
    void inbox();

private:
    [[nodiscard]] const games::GameDefinition* currentGame() const;
    [[nodiscard]] bool allowed(const QString& id) const;
    void setMenuOpen(bool open);

    const games::GameRegistry* registry_;
    QString current_;
    bool unread_ = false;
    QPointer<GameAccess> access_;
    QMetaObject::Connection accessChanges_;
    bool menuOpen_ = false;
    QStringList shownRooms_ { QStringLiteral("lobby"), QStringLiteral("community"), QStringLiteral("events"),
        QStringLiteral("inbox") };
};

} // namespace design
