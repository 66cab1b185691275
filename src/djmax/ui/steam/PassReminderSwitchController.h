#pragma once

#include "djmax/ui/steam/PassReminderUi.h"

#include "core/async/Scope.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The row "最后 7 天通知提醒" and its switch on the CLEAR PASS page. The switch shows on only
/// while reminders are stored on and notifications are allowed; it checks again at every change of
/// the application's state (coming back from the system settings, say) and plans the reminders.
/// Turning it on asks for permission when that was never decided, else stores it on and, when
/// notifications stay refused, opens the system settings. Turning it off never asks anything.
/// When turning it on leaves it off, `note` says why, in the reminder prompt's words; it goes once
/// the switch is on or turned off.
class PassReminderSwitchController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(djmax::ui::PassReminderUi* services READ services WRITE setServices NOTIFY servicesChanged FINAL)
    Q_PROPERTY(int lifecycleState READ lifecycleState WRITE setLifecycleState NOTIFY lifecycleStateChanged FINAL)
    Q_PROPERTY(bool checked READ checked NOTIFY checkedChanged FINAL)
    Q_PROPERTY(QString note READ note NOTIFY noteChanged FINAL)

public:
    explicit PassReminderSwitchController(QObject* parent = nullptr);
    ~PassReminderSwitchController() override;

    [[nodiscard]] PassReminderUi* services() const { return services_; }
    void setServices(PassReminderUi* services);

    /// A Qt::ApplicationState, bound to the application's; every change is a new check.
    [[nodiscard]] int lifecycleState() const { return lifecycleState_; }
    void setLifecycleState(int state);

    [[nodiscard]] bool checked() const { return checked_; }
    [[nodiscard]] QString note() const { return note_; }

    /// The user moved the switch to `on`. Each call is a flow of its own.
    Q_INVOKABLE void toggle(bool on);

Q_SIGNALS:
    void servicesChanged();
    void lifecycleStateChanged();
    /// Also after a toggle that ends where it began, so the switch follows the stored answer.
    void checkedChanged();
    void noteChanged();

private:
    void refresh();
    void show(bool checked);
    void setNote(const QString& note);

    QPointer<PassReminderUi> services_;
    int lifecycleState_ = Qt::ApplicationInactive;
    bool checked_ = false;
    QString note_;
    core::Scope scope_;
};

} // namespace djmax::ui
