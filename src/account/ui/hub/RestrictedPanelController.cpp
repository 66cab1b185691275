#include "RestrictedPanelController.h"

#include "AccountHub.h"
#include "HubTexts.h"

#include "account/AccountService.h"
#include "account/hub/RoomsGates.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "games/GameRegistry.h"
#include "games/RegisteredGames.h"
#include "ui/room/ScreenWork.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace account::ui {

RestrictedPanelController::RestrictedPanelController(QObject* parent)
    : QObject(parent)
{
}

RestrictedPanelController::~RestrictedPanelController()
{
    feed_.cancel();
}

void RestrictedPanelController::componentComplete()
{
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr || !AccountHub::of(*engine)->ready()) {
        return;
    }
    const AccountHub::Services& services = AccountHub::of(*engine)->services();
    work_ = std::make_unique<::ui::room::ScreenWork>(*services.scope, ::ui::room::FailureTexts {}, services.report);
    feed_ = services.service->access().state().subscribe(
        core::Dispatchers::main(), [this](const AccountAccessState& value) { setAccess(value); });
}

void RestrictedPanelController::setGameId(const QString& gameId)
{
    if (gameId_ != gameId) {
        gameId_ = gameId;
        Q_EMIT changed();
    }
}

void RestrictedPanelController::setAccess(const AccountAccessState& access)
{
    if (!(access_ == access)) {
        access_ = access;
        Q_EMIT changed();
    }
}

void RestrictedPanelController::setRooms(const QStringList& rooms)
{
    if (rooms_ != rooms) {
        rooms_ = rooms;
        Q_EMIT changed();
    }
}

QString RestrictedPanelController::heading() const
{
    const games::GameRegistry& registry = games::registeredGames();
    const std::string id = gameId_.toStdString();
    const QString name = registry.contains(id) ? QString::fromStdString(registry.get(id).name()) : gameId_;
    return HubTexts::restrictedHeading(name);
}

QVariantList RestrictedPanelController::alternatives() const
{
    QVariantList list;
    for (const games::GameDefinition* game :
        hub::restrictedAlternatives(games::registeredGames(), gameId_.toStdString(), access_)) {
        // A module the host has no room for would open nothing.
        if (!rooms_.isEmpty() && !rooms_.contains(QString::fromStdString(game->id()))) {
            continue;
        }
        list.append(QVariantMap { { QStringLiteral("id"), QString::fromStdString(game->id()) },
            { QStringLiteral("label"), HubTexts::enterGame(QString::fromStdString(game->name())) } });
    }
    return list;
}

QString RestrictedPanelController::refreshLabel() const
{
    return access_.busy ? HubTexts::refreshing() : HubTexts::refreshAccess();
}

QString RestrictedPanelController::message() const
{
    return access_.message ? QString::fromStdString(*access_.message) : QString();
}

void RestrictedPanelController::refresh()
{
    QQmlEngine* engine = qmlEngine(this);
    if (!work_ || work_->busy() || engine == nullptr) {
        return;
    }
    AccountService& service = *AccountHub::of(*engine)->services().service;
    const std::optional<AccountUser> user = service.state().value().user;
    if (!user) {
        return;
    }
    // The capability store keeps its switches and shows its own message for a failure; anything
    // that still escapes it is a fault, for the app's handler.
    work_->start([&service, uid = user->id] { service.access().refresh(uid, true); }, [] {});
}

} // namespace account::ui
