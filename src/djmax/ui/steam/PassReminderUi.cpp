#include "djmax/ui/steam/PassReminderUi.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <utility>

namespace djmax::ui {

PassReminderUi::PassReminderUi(QObject* parent)
    : QObject(parent)
{
}

PassReminderUi* PassReminderUi::of(QQmlEngine& engine)
{
    // Kept on the engine, as PlatformUi is: the shell fills it before any QML imports the module.
    auto* found = engine.findChild<PassReminderUi*>(QString(), Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
        found = new PassReminderUi(&engine);
        QJSEngine::setObjectOwnership(found, QJSEngine::CppOwnership);
    }
    return found;
}

void PassReminderUi::setReminders(
    PassReminder reminders, std::int32_t versionCode, std::function<bool()> openAppSettings)
{
    reminders_ = std::move(reminders);
    versionCode_ = versionCode;
    openAppSettings_ = std::move(openAppSettings);
    Q_EMIT remindersChanged();
}

bool PassReminderUi::openAppSettings() const
{
    return openAppSettings_ && openAppSettings_();
}

} // namespace djmax::ui
