#include "ui/design/GameSelectorModel.h"

#include "ui/design/DesignTexts.h"

#include "games/GameRegistry.h"
#include "games/RegisteredGames.h"
#include "ui/design/GameAccess.h"

#include <QVariantMap>

#include <array>

namespace design {

namespace {

struct RoomEntry {
    GameSelectorModel::Room room;
    const char16_t* name;
    QString (*label)();
    const char16_t* icon;
};

constexpr std::array<RoomEntry, 4> kRooms { {
    { GameSelectorModel::Room::Lobby, u"lobby", &DesignTexts::lobbyRoom, u"filled/groups" },
    { GameSelectorModel::Room::Community, u"community", &DesignTexts::communityRoom, u"filled/forum" },
    { GameSelectorModel::Room::Events, u"events", &DesignTexts::eventsRoom, u"filled/celebration" },
    { GameSelectorModel::Room::Inbox, u"inbox", &DesignTexts::inboxRoom, u"filled/mail" },
} };

} // namespace

GameSelectorModel::GameSelectorModel(QObject* parent)
    : QObject(parent)
    , registry_(&games::registeredGames())
    , current_(QString::fromStdString(registry_->games().front().id()))
{
}

void GameSelectorModel::setRegistry(const games::GameRegistry& registry)
{
    registry_ = &registry;
    Q_EMIT changed();
}

void GameSelectorModel::setCurrent(const QString& current)
{
    if (current_ == current) {
        return;
    }
    current_ = current;
    if (currentGame() == nullptr) {
        qWarning("GameSelector: \"%s\" is not a registered game", qUtf8Printable(current));
    }
    Q_EMIT changed();
}

void GameSelectorModel::setUnread(bool unread)
{
    if (unread_ != unread) {
        unread_ = unread;
        Q_EMIT changed();
    }
}

void GameSelectorModel::setShownRooms(const QStringList& rooms)
{
    if (shownRooms_ != rooms) {
        shownRooms_ = rooms;
        Q_EMIT changed();
    }
}

void GameSelectorModel::setAccess(GameAccess* access)
{
    if (access_ == access) {
        return;
    }
    disconnect(accessChanges_);
    access_ = access;
    if (access != nullptr) {
        accessChanges_ = connect(access, &GameAccess::changed, this, &GameSelectorModel::changed);
    }
    Q_EMIT changed();
}

QString GameSelectorModel::currentName() const
{
    const games::GameDefinition* game = currentGame();
    return game != nullptr ? QString::fromStdString(game->name()) : QString();
}

QString GameSelectorModel::currentNote() const
{
    const games::GameDefinition* game = currentGame();
    return game != nullptr && !game->available() ? DesignTexts::inDevelopment() : QString();
}

QString GameSelectorModel::accessibleName() const
{
    return DesignTexts::gameSelectorName(currentName(), unread_);
}

QVariantList GameSelectorModel::games() const
{
    QVariantList entries;
    for (const games::GameDefinition& game : registry_->games()) {
        const QString id = QString::fromStdString(game.id());
        const bool enabled = allowed(id);
        // The capability note wins over the development note.
        const QString note = !enabled ? DesignTexts::notForThisAccount()
                                      : (!game.available() ? DesignTexts::inDevelopment() : QString());
        entries.append(QVariantMap {
            { QStringLiteral("id"), id },
            { QStringLiteral("name"), QString::fromStdString(game.name()) },
            { QStringLiteral("enabled"), enabled },
            { QStringLiteral("note"), note },
            { QStringLiteral("current"), id == current_ },
        });
    }
    return entries;
}

QVariantList GameSelectorModel::rooms() const
{
    QVariantList entries;
    for (const RoomEntry& room : kRooms) {
        if (!shownRooms_.contains(QString::fromUtf16(room.name))) {
            continue;
        }
        entries.append(QVariantMap {
            { QStringLiteral("room"), static_cast<int>(room.room) },
            { QStringLiteral("label"), room.label() },
            { QStringLiteral("icon"), QString::fromUtf16(room.icon) },
            { QStringLiteral("marked"), room.room == Room::Inbox && unread_ },
        });
    }
    return entries;
}

void GameSelectorModel::open()
{
    setMenuOpen(true);
}

void GameSelectorModel::dismiss()
{
    setMenuOpen(false);
}

void GameSelectorModel::choose(const QString& id)
{
    if (!registry_->contains(id.toStdString()) || !allowed(id)) {
        return;
    }
    setMenuOpen(false);
    if (id != current_) {
        Q_EMIT selected(id);
    }
}

void GameSelectorModel::chooseRoom(Room room)
{
    setMenuOpen(false);
    switch (room) {
    case Room::Lobby:
        Q_EMIT lobby();
        break;
    case Room::Community:
        Q_EMIT community();
        break;
    case Room::Events:
        Q_EMIT events();
        break;
    case Room::Inbox:
        Q_EMIT inbox();
        break;
    }
}

const games::GameDefinition* GameSelectorModel::currentGame() const
{
    const std::string id = current_.toStdString();
    return registry_->contains(id) ? &registry_->get(id) : nullptr;
}

bool GameSelectorModel::allowed(const QString& id) const
{
    return access_ == nullptr || access_->allows(QStringLiteral("game.") + id);
}

void GameSelectorModel::setMenuOpen(bool open)
{
    if (menuOpen_ != open) {
        menuOpen_ = open;
        Q_EMIT menuOpenChanged();
    }
}

} // namespace design
