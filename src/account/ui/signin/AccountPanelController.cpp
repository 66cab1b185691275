#include "AccountPanelController.h"

#include "SignInUi.h"

#include "account/AccountService.h"
#include "account/ui/AccountFailures.h"

#include "ui/design/TransientMessages.h"
#include "ui/room/ScreenWork.h"

#include <QQmlEngine>

namespace account::ui {

AccountPanelController::AccountPanelController(QObject* parent)
    : QObject(parent)
{
}

// A sign-out still running goes on in the scope of the screens: it ends the session either way.
AccountPanelController::~AccountPanelController() = default;

void AccountPanelController::attach(const SignInUi& ui)
{
    service_ = ui.service();
    messages_ = ui.messages();
    work_.reset();
    if (ui.scope() != nullptr) {
        work_ = std::make_unique<::ui::room::ScreenWork>(*ui.scope(), signOutFailures(), ui.failureHandler());
        connect(work_.get(), &::ui::room::ScreenWork::busyChanged, this, &AccountPanelController::changed);
        connect(work_.get(), &::ui::room::ScreenWork::failed, this, [this](const QString& text) {
            if (messages_ != nullptr) {
                messages_->send(text.toStdString());
            }
            ended();
        });
    }
    if (service_ == nullptr) {
        return;
    }
    const auto user = service_->state().value().user;
    if (user && userId_.isEmpty()) {
        setUserId(QString::fromStdString(user->id));
    }
}

void AccountPanelController::componentComplete()
{
    if (service_ == nullptr) {
        if (QQmlEngine* engine = qmlEngine(this)) {
            attach(*SignInUi::of(*engine));
        }
    }
}

bool AccountPanelController::signingOut() const
{
    return work_ != nullptr && work_->busy();
}

void AccountPanelController::setUserId(const QString& id)
{
    if (id == userId_) {
        return;
    }
    userId_ = id;
    confirmLogout_ = false;
    // The sign-out of the account before ends on its own; its outcome is not this one's.
    if (work_ != nullptr) {
        work_->cancel();
    }
    const auto user = service_ != nullptr ? service_->state().value().user : std::nullopt;
    email_ = user && QString::fromStdString(user->id) == id ? QString::fromStdString(user->email) : QString();
    Q_EMIT changed();
}

void AccountPanelController::requestLogout()
{
    confirmLogout_ = true;
    Q_EMIT changed();
}

void AccountPanelController::dismissLogout()
{
    if (signingOut()) {
        return;
    }
    confirmLogout_ = false;
    Q_EMIT changed();
}

void AccountPanelController::logout()
{
    if (signingOut() || service_ == nullptr || work_ == nullptr) {
        return;
    }
    AccountService* service = service_;
    work_->start([service] { service->logout(); }, [this] { ended(); });
}

void AccountPanelController::ended()
{
    confirmLogout_ = false;
    Q_EMIT changed();
}

} // namespace account::ui
