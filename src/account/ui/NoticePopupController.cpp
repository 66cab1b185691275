#include "account/ui/NoticePopupController.h"

#include "account/ui/AccountUi.h"
#include "account/ui/NoticeItems.h"

#include "account/ServiceNotices.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace account::ui {

NoticePopupController::NoticePopupController(QObject* parent)
    : QObject(parent)
{
}

NoticePopupController::~NoticePopupController() = default;

void NoticePopupController::componentComplete()
{
    QQmlEngine* engine = qmlEngine(this);
    notices_ = engine != nullptr ? AccountUi::of(*engine)->notices() : nullptr;
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &NoticePopupController::evaluate);
    if (notices_ != nullptr) {
        subscription_ = notices_->state().subscribe(core::Dispatchers::main(), [this](const NoticesState& state) {
            const bool wasActive = authActive();
            state_ = state;
            if (authActive() != wasActive) {
                Q_EMIT authActiveChanged();
            }
            evaluate();
        });
    }
}

void NoticePopupController::setAudience(const QString& audience)
{
    if (audience_ != audience) {
        audience_ = audience;
        Q_EMIT audienceChanged();
        evaluate();
    }
}

void NoticePopupController::setAllowed(bool allowed)
{
    if (allowed_ != allowed) {
        allowed_ = allowed;
        Q_EMIT allowedChanged();
        evaluate();
    }
}

void NoticePopupController::evaluate()
{
    std::optional<ServiceNotice> next;
    const bool resumed = QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (notices_ != nullptr && state_ && state_->ready && !state_->refreshing && !state_->manualOpen && !state_->blocked
        && !state_->sceneBusy && allowed_ && resumed) {
        next = notices_->pending(audience_.toStdString());
    }
    if (next != shown_) {
        shown_ = std::move(next);
        Q_EMIT noticeChanged();
    }
}

QString NoticePopupController::title() const
{
    return shown_ ? QString::fromStdString(shown_->title) : QString();
}

QString NoticePopupController::summary() const
{
    return shown_ ? shownSummary(*shown_) : QString();
}

QString NoticePopupController::body() const
{
    return shown_ ? QString::fromStdString(shown_->body) : QString();
}

void NoticePopupController::acknowledge()
{
    // The dialog goes only through the state: a stored read mark raises readGeneration.
    if (notices_ != nullptr && shown_) {
        notices_->acknowledge(*shown_);
    }
}

} // namespace account::ui
