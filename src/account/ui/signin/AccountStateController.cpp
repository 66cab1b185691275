#include "AccountStateController.h"

#include "SignInUi.h"

#include "account/AccountService.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QQmlEngine>

namespace account::ui {

AccountStateController::AccountStateController(QObject* parent)
    : QObject(parent)
{
}

void AccountStateController::attach(AccountService* service)
{
    subscription_.reset();
    if (service == nullptr) {
        return;
    }
    subscription_ = service->state().subscribe(core::Dispatchers::main(), [this](const AccountState& state) {
        checking_ = state.checking;
        userId_ = state.user ? QString::fromStdString(state.user->id) : QString();
        email_ = state.user ? QString::fromStdString(state.user->email) : QString();
        Q_EMIT changed();
    });
}

void AccountStateController::componentComplete()
{
    if (!subscription_) {
        if (QQmlEngine* engine = qmlEngine(this)) {
            attach(SignInUi::of(*engine)->service());
        }
    }
}

} // namespace account::ui
