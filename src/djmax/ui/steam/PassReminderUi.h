#pragma once

#include "djmax/data/steam/PassReminder.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

class QQmlEngine;

namespace djmax::ui {

/// What the reminder prompt and switch need of the app, per QML engine: the reminders, the app's
/// version code and the way to the system's notification settings. The shell fills it before it
/// loads any QML; screens read it as the singleton `PassReminderUi`.
class PassReminderUi : public QObject {
    Q_OBJECT

public:
    explicit PassReminderUi(QObject* parent = nullptr);

    /// The instance of `engine`, made on first use and kept by the engine.
    [[nodiscard]] static PassReminderUi* of(QQmlEngine& engine);

    /// `openAppSettings` opens the app's notification settings and says whether it could.
    void setReminders(PassReminder reminders, std::int32_t versionCode, std::function<bool()> openAppSettings);

    /// None until the shell has set them.
    [[nodiscard]] const std::optional<PassReminder>& reminders() const { return reminders_; }
    [[nodiscard]] std::int32_t versionCode() const { return versionCode_; }
    /// False when the settings could not be opened. Main thread.
    [[nodiscard]] bool openAppSettings() const;

Q_SIGNALS:
    void remindersChanged();

private:
    std::optional<PassReminder> reminders_;
    std::int32_t versionCode_ = 0;
    std::function<bool()> openAppSettings_;
};

} // namespace djmax::ui
