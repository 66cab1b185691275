#include "ui/design/GameSelectorModel.h"

#include "games/GameRegistry.h"
#include "games/RegisteredGames.h"

#include <QVariantMap>

namespace design {

namespace {

const QString kInDevelopment = QStringLiteral("开发中");
const QString kNotForThisAccount = QStringLiteral("此账号未开放");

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
    if (current_ != current) {
        current_ = current;
        Q_EMIT changed();
    }
}

void GameSelectorModel::setUnread(bool unread)
{
    if (unread_ != unread) {
        unread_ = unread;
        Q_EMIT changed();
    }
}

void GameSelectorModel::setAllows(const QJSValue& allows)
{
    allows_ = allows;
    Q_EMIT changed();
}

QString GameSelectorModel::currentName() const
{
    return QString::fromStdString(registry_->get(current_.toStdString()).name());
}

QString GameSelectorModel::currentNote() const
{
    return registry_->get(current_.toStdString()).available() ? QString() : kInDevelopment;
}

QString GameSelectorModel::accessibleName() const
{
    return QStringLiteral("切换游戏，当前 ") + currentName() + (unread_ ? QStringLiteral("，有未读站内信") : QString());
}

QVariantList GameSelectorModel::games() const
{
    QVariantList entries;
    for (const games::GameDefinition& game : registry_->games()) {
        const QString id = QString::fromStdString(game.id());
        const bool enabled = allowed(id);
        // The capability note wins over the development note.
        const QString note = !enabled ? kNotForThisAccount : (!game.available() ? kInDevelopment : QString());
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

bool GameSelectorModel::allowed(const QString& id) const
{
    if (!allows_.isCallable()) {
        return true;
    }
    return allows_.call({ QJSValue(QStringLiteral("game.") + id) }).toBool();
}

void GameSelectorModel::setMenuOpen(bool open)
{
    if (menuOpen_ != open) {
        menuOpen_ = open;
        Q_EMIT menuOpenChanged();
    }
}

} // namespace design
