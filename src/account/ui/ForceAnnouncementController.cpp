/*
 * Presents the forced-update announcement from the latest NoticesState. componentComplete() finds
 * the notices and the panel through the QML engine and subscribes; each delivery replaces state_
 * and forceKey_ together and emits changed(), and the getters derive their values from that copy.
 * Retry, continue and show-again calls go to ServiceNotices and alter nothing here themselves.
 */
#include "account/ui/ForceAnnouncementController.h"

#include "account/ui/AccountTexts.h"

#include "account/ui/AccountUi.h"

#include "account/ForcePolicy.h"
#include "account/ServiceNotices.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/platform/UpdatePanelController.h"

#include <QQmlEngine>

namespace account::ui {

namespace {

QString toQString(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

ForceAnnouncementController::ForceAnnouncementController(QObject* parent)
    : QObject(parent)
{
}

ForceAnnouncementController::~ForceAnnouncementController() = default;

void ForceAnnouncementController::componentComplete()
{
    QQmlEngine* engine = qmlEngine(this);
    // Both pointers are read once, so whatever is set on AccountUi after this point is not picked
    // up.
    notices_ = engine != nullptr ? AccountUi::of(*engine)->notices() : nullptr;
    panel_ = engine != nullptr ? AccountUi::of(*engine)->updatePanel() : nullptr;
    if (notices_ != nullptr) {
        subscription_ = notices_->state().subscribe(core::Dispatchers::main(), [this](const NoticesState& state) {
            state_ = state;
            forceKey_ = forceKeyOf(state.policy, state.forceNotice);
            Q_EMIT changed();
        });
    }
}

bool ForceAnnouncementController::shown() const
{
    // A dismissal holds for one key: once the policy or notice yields a different key, the
    // announcement shows again. While blocked, exactly one of shown() and continued() is true;
    // before the first state both are false.
    return state_ && state_->blocked && state_->forceDismissedKey != forceKey_;
}

bool ForceAnnouncementController::continued() const
{
    return state_ && state_->blocked && state_->forceDismissedKey == forceKey_;
}

QString ForceAnnouncementController::title() const
{
    if (state_ && state_->forceNotice) {
        return toQString(state_->forceNotice->title);
    }
    return AccountTexts::updateNeeded();
}

QString ForceAnnouncementController::body() const
{
    if (!state_) {
        return {};
    }
    if (state_->forceNotice) {
        return toQString(state_->forceNotice->body);
    }
    // Left blank while loading, so the fallback text does not appear and then give way to the
    // notice's body.
    if (state_->forceLoading) {
        return {};
    }
    return state_->policy.reason.empty() ? AccountTexts::updateNeededBody() : toQString(state_->policy.reason);
}

QString ForceAnnouncementController::version() const
{
    if (!state_ || state_->policy.target_version.empty()) {
        return {};
    }
    return AccountTexts::newVersion(toQString(state_->policy.target_version));
}

bool ForceAnnouncementController::loading() const
{
    return state_ && state_->forceLoading;
}

QString ForceAnnouncementController::error() const
{
    return state_ && state_->forceError ? toQString(*state_->forceError) : QString();
}

void ForceAnnouncementController::retry()
{
    if (notices_ != nullptr) {
        notices_->loadForceNotice();
    }
}

void ForceAnnouncementController::continueAnyway()
{
    if (notices_ != nullptr) {
        notices_->continueForceUpdate();
    }
}

void ForceAnnouncementController::showAgain()
{
    if (notices_ != nullptr) {
        notices_->showForceAnnouncement();
    }
}

void ForceAnnouncementController::openUpdate()
{
    if (panel_ == nullptr) {
        return;
    }
    // updatePanelChanged() is emitted on the first call only, before the check starts; check()
    // runs on every call.
    if (!opened_) {
        opened_ = true;
        Q_EMIT updatePanelChanged();
    }
    panel_->check();
}

} // namespace account::ui
