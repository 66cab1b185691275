#include "LoginRequiredController.h"

#include "AccountHub.h"

#include <QQmlEngine>

namespace account::ui {

LoginRequiredController::LoginRequiredController(QObject* parent)
    : QObject(parent)
{
}

void LoginRequiredController::setGame(const QString& game)
{
    if (game != game_) {
        game_ = game;
        Q_EMIT changed();
    }
}

void LoginRequiredController::setPage(const QString& page)
{
    if (page != page_) {
        page_ = page;
        Q_EMIT changed();
    }
}

void LoginRequiredController::login()
{
    if (QQmlEngine* engine = qmlEngine(this)) {
        AccountHub::of(*engine)->requestLogin(game_, page_);
    }
}

} // namespace account::ui
