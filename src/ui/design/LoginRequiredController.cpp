#include "ui/design/LoginRequiredController.h"

#include "ui/design/DesignTexts.h"

namespace design {

std::string loginRequiredHeading(std::string_view game, std::string_view page)
{
    if (game == "osu" && page != "account") {
        return DesignTexts::connectOsuAccount().toStdString();
    }
    return DesignTexts::signInAccount().toStdString();
}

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

void LoginRequiredController::setAccess(GameAccess* access)
{
    if (access != access_) {
        access_ = access;
        Q_EMIT changed();
    }
}

QString LoginRequiredController::heading() const
{
    return QString::fromStdString(loginRequiredHeading(game_.toStdString(), page_.toStdString()));
}

QString LoginRequiredController::note() const
{
    return DesignTexts::loginNote();
}

QString LoginRequiredController::buttonText() const
{
    return DesignTexts::loginOrRegister();
}

void LoginRequiredController::login() const
{
    if (access_ != nullptr) {
        access_->login(game_, page_);
    }
}

} // namespace design
