#include "RoomsAccessController.h"

#include "AccountHub.h"

#include "account/AccountService.h"
#include "account/hub/RoomsGates.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QQmlEngine>

namespace account::ui {

RoomsAccessController::RoomsAccessController(QObject* parent)
    : QObject(parent)
{
}

RoomsAccessController::~RoomsAccessController()
{
    userFeed_.cancel();
    accessFeed_.cancel();
}

void RoomsAccessController::componentComplete()
{
    QQmlEngine* engine = qmlEngine(this);
    if (engine == nullptr || !AccountHub::of(*engine)->ready()) {
        return;
    }
    AccountService& service = *AccountHub::of(*engine)->services().service;
    userFeed_ = service.state().subscribe(core::Dispatchers::main(), [this](const AccountState& state) {
        if (state.user != user_) {
            user_ = state.user;
            Q_EMIT changed();
        }
    });
    accessFeed_
        = service.access().state().subscribe(core::Dispatchers::main(), [this](const AccountAccessState& state) {
              if (!(state == access_)) {
                  access_ = state;
                  Q_EMIT changed();
              }
          });
}

void RoomsAccessController::setGame(const QString& game)
{
    if (game != game_) {
        game_ = game;
        Q_EMIT changed();
    }
}

bool RoomsAccessController::gameAllowed() const
{
    return allows(QStringLiteral("game.") + game_);
}

bool RoomsAccessController::allows(const QString& key) const
{
    return hub::roomsAllow(user_, access_, key.toStdString());
}

} // namespace account::ui
