#include "djmax/ui/steam/PassNotificationPromptController.h"

#include "djmax/ui/steam/MainHandoff.h"
#include "djmax/ui/steam/PassReminderUi.h"
#include "djmax/ui/steam/SteamTexts.h"

#include "core/Failure.h"
#include "core/UserDefaults.h"

#include <algorithm>
#include <limits>

namespace djmax::ui {
namespace {

} // namespace

PassNotificationPromptController::PassNotificationPromptController(QObject* parent)
    : QObject(parent)
    // A setting that cannot be stored is the prompt's message or is asked again next time.
    , scope_(core::Scope::failuresHandledByTasks())
{
}

PassNotificationPromptController::~PassNotificationPromptController() = default;

void PassNotificationPromptController::setServices(PassReminderUi* services)
{
    if (services_ == services) {
        return;
    }
    services_ = services;
    Q_EMIT servicesChanged();
    consider();
}

void PassNotificationPromptController::setActive(bool active)
{
    if (active_ == active) {
        return;
    }
    const bool wasShown = shown();
    active_ = active;
    Q_EMIT activeChanged();
    if (shown() != wasShown) {
        Q_EMIT shownChanged();
    }
    consider();
}

void PassNotificationPromptController::setLifecycleState(int state)
{
    if (lifecycleState_ == state) {
        return;
    }
    lifecycleState_ = state;
    Q_EMIT lifecycleStateChanged();
    consider();
}

void PassNotificationPromptController::setVisible(bool visible)
{
    if (visible_ == visible) {
        return;
    }
    const bool wasShown = shown();
    visible_ = visible;
    if (shown() != wasShown) {
        Q_EMIT shownChanged();
    }
}

void PassNotificationPromptController::setMessage(const QString& message)
{
    if (message_ != message) {
        message_ = message;
        Q_EMIT messageChanged();
    }
}

void PassNotificationPromptController::consider()
{
    // A change of either key ends the running consideration and starts a new one.
    if (consideration_) {
        consideration_->cancel();
        consideration_.reset();
    }
    if (!active_ || lifecycleState_ != Qt::ApplicationActive || services_ == nullptr || !services_->reminders()) {
        return;
    }
    const PassReminder reminders = *services_->reminders();
    const std::int32_t versionCode = services_->versionCode();
    struct Decision {
        bool close = false;
        std::optional<bool> show;
    };
    consideration_ = workThenApply(
        scope_, this,
        [reminders, versionCode] {
            reminders.schedule();
            Decision decision;
            const bool allowed = reminders.canNotify();
            const bool enabled = reminders.enabled();
            decision.close = allowed && enabled;
            const std::int64_t stored = reminders.defaults().integer(PROMPT_VERSION_KEY).value_or(0);
            const auto storedVersion = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                stored, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
            if (versionCode <= storedVersion) {
                return decision;
            }
            try {
                reminders.defaults().setInteger(PROMPT_VERSION_KEY, versionCode);
            } catch (const core::Failure&) {
                // Not stored: the prompt is considered again next time, which is harmless.
            }
            decision.show = allowed ? !enabled : true;
            return decision;
        },
        [this](Decision decision) {
            if (decision.close) {
                setVisible(false);
            }
            if (decision.show) {
                setVisible(*decision.show);
            }
        });
}

void PassNotificationPromptController::enable()
{
    if (services_ == nullptr || !services_->reminders()) {
        return;
    }
    const PassReminder reminders = *services_->reminders();
    enum class Next { Close, OpenSettings, Refused, SaveFailed };
    workThenApply(
        scope_, this,
        [reminders] {
            try {
                switch (reminders.access()) {
                case NotificationAccess::ALLOWED:
                    reminders.setEnabled(true);
                    return Next::Close;
                case NotificationAccess::DENIED:
                    reminders.setEnabled(true);
                    return Next::OpenSettings;
                case NotificationAccess::NOT_DETERMINED:
                    reminders.markPermissionRequested();
                    if (reminders.requestPermission()) {
                        reminders.setEnabled(true);
                        return Next::Close;
                    }
                    return Next::Refused;
                }
            } catch (const core::Failure&) {
                return Next::SaveFailed;
            }
            return Next::Refused;
        },
        [this](Next next) {
            switch (next) {
            case Next::Close:
                setVisible(false);
                break;
            case Next::OpenSettings:
                // The sheet stays open; it closes itself once the user comes back with notifications allowed.
                if (services_ == nullptr || !services_->openAppSettings()) {
                    setMessage(pass_reminder_texts::allowInSettings());
                }
                break;
            case Next::Refused:
                setMessage(pass_reminder_texts::refused());
                break;
            case Next::SaveFailed:
                setMessage(pass_reminder_texts::saveFailed());
                break;
            }
        });
}

void PassNotificationPromptController::close()
{
    setVisible(false);
}

void PassNotificationPromptController::dismissed()
{
    if (shown()) {
        setVisible(false);
    }
}

} // namespace djmax::ui
