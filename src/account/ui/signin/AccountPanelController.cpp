#include "AccountPanelController.h"

#include "SignInUi.h"

#include "account/AccountService.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QPointer>
#include <QQmlEngine>

namespace account::ui {

AccountPanelController::AccountPanelController(QObject* parent)
    : QObject(parent)
    // The sign-out shows no failure; nothing reaches the handler.
    , scope_([](std::exception_ptr) {})
{
}

AccountPanelController::~AccountPanelController()
{
    scope_.cancel();
}

void AccountPanelController::attach(AccountService* service)
{
    service_ = service;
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
            attach(SignInUi::of(*engine)->service());
        }
    }
}

void AccountPanelController::setUserId(const QString& id)
{
    if (id == userId_) {
        return;
    }
    userId_ = id;
    confirmLogout_ = false;
    signingOut_ = false;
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
    if (signingOut_) {
        return;
    }
    confirmLogout_ = false;
    Q_EMIT changed();
}

void AccountPanelController::logout()
{
    if (signingOut_ || service_ == nullptr) {
        return;
    }
    signingOut_ = true;
    Q_EMIT changed();
    AccountService* service = service_;
    const QString user = userId_;
    scope_.launch(core::Dispatchers::io(), [self = QPointer(this), service, user] {
        try {
            service->logout();
        } catch (const core::Cancelled&) {
            throw;
        } catch (const std::exception&) {
            // The panel shows nothing for a failed sign-out; the service reports its state.
        }
        core::Dispatchers::main().post([self, user] {
            if (self == nullptr || self->userId_ != user) {
                return;
            }
            self->signingOut_ = false;
            self->confirmLogout_ = false;
            Q_EMIT self->changed();
        });
    });
}

} // namespace account::ui
