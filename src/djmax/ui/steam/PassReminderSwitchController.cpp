#include "djmax/ui/steam/PassReminderSwitchController.h"

#include "djmax/ui/steam/MainHandoff.h"
#include "djmax/ui/steam/PassReminderUi.h"
#include "djmax/ui/steam/SteamTexts.h"

#include "core/Failure.h"

namespace djmax::ui {

PassReminderSwitchController::PassReminderSwitchController(QObject* parent)
    : QObject(parent)
    // A setting that cannot be stored shows as it stands; the rest only reads.
    , scope_(core::Scope::failuresHandledByTasks())
{
}

PassReminderSwitchController::~PassReminderSwitchController() = default;

void PassReminderSwitchController::setServices(PassReminderUi* services)
{
    if (services_ == services) {
        return;
    }
    services_ = services;
    Q_EMIT servicesChanged();
    refresh();
}

void PassReminderSwitchController::setLifecycleState(int state)
{
    if (lifecycleState_ == state) {
        return;
    }
    lifecycleState_ = state;
    Q_EMIT lifecycleStateChanged();
    refresh();
}

void PassReminderSwitchController::show(bool checked)
{
    checked_ = checked;
    if (checked) {
        setNote({});
    }
    Q_EMIT checkedChanged();
}

void PassReminderSwitchController::setNote(const QString& note)
{
    if (note_ != note) {
        note_ = note;
        Q_EMIT noteChanged();
    }
}

void PassReminderSwitchController::refresh()
{
    if (services_ == nullptr || !services_->reminders()) {
        return;
    }
    const PassReminder reminders = *services_->reminders();
    workThenApply(
        scope_, this,
        [reminders] {
            const bool on = reminders.enabled() && reminders.canNotify();
            reminders.schedule();
            return on;
        },
        [this](bool on) {
            if (on != checked_) {
                show(on);
            }
        });
}

void PassReminderSwitchController::toggle(bool on)
{
    if (services_ == nullptr || !services_->reminders()) {
        show(checked_);
        return;
    }
    const PassReminder reminders = *services_->reminders();
    struct Outcome {
        bool checked = false;
        bool openSettings = false;
        QString note;
    };
    workThenApply(
        scope_, this,
        [reminders, on] {
            Outcome outcome;
            try {
                if (!on) {
                    reminders.setEnabled(false);
                    return outcome;
                }
                if (reminders.access() == NotificationAccess::NOT_DETERMINED) {
                    reminders.markPermissionRequested();
                    const bool granted = reminders.requestPermission();
                    reminders.setEnabled(granted);
                    outcome.checked = granted;
                    outcome.note = granted ? QString() : pass_reminder_texts::refused();
                    return outcome;
                }
                reminders.setEnabled(true);
                outcome.checked = reminders.canNotify();
                outcome.openSettings = !outcome.checked;
            } catch (const core::Failure&) {
                // The setting could not be stored: the switch shows what stands.
                outcome.checked = reminders.enabled() && on;
                outcome.note = pass_reminder_texts::saveFailed();
            }
            return outcome;
        },
        [this](Outcome outcome) {
            show(outcome.checked);
            if (outcome.openSettings && (services_ == nullptr || !services_->openAppSettings())) {
                outcome.note = pass_reminder_texts::allowInSettings();
            }
            setNote(outcome.checked ? QString() : outcome.note);
        });
}

} // namespace djmax::ui
