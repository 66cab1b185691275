#pragma once

#include "djmax/ui/steam/PassReminderUi.h"

#include "core/async/Job.h"
#include "core/async/Scope.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string_view>

namespace djmax::ui {

/// Where the prompt keeps the version code it last considered itself for.
inline constexpr std::string_view PROMPT_VERSION_KEY = "clear-pass-reminders.promptVersion";

/// The sheet that explains the CLEAR PASS reminders and offers to turn them on, at most once per
/// app version. While `active` and the application is active, it plans the reminders, closes
/// itself once notifications are allowed and on, and, the first time for a higher version code,
/// shows when notifications are not allowed or the reminders are off; the version is stored
/// whether it shows or not.
class PassNotificationPromptController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(djmax::ui::PassReminderUi* services READ services WRITE setServices NOTIFY servicesChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(int lifecycleState READ lifecycleState WRITE setLifecycleState NOTIFY lifecycleStateChanged FINAL)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged FINAL)

public:
    explicit PassNotificationPromptController(QObject* parent = nullptr);
    ~PassNotificationPromptController() override;

    [[nodiscard]] PassReminderUi* services() const { return services_; }
    void setServices(PassReminderUi* services);
    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool active);
    /// A Qt::ApplicationState, bound to the application's; every change is a new check.
    [[nodiscard]] int lifecycleState() const { return lifecycleState_; }
    void setLifecycleState(int state);

    /// The sheet is up: wanted and active.
    [[nodiscard]] bool shown() const { return visible_ && active_; }
    /// A note under the explanation; empty for none.
    [[nodiscard]] QString message() const { return message_; }

    /// "开启通知": turns the reminders on, asking for permission or sending the user to the
    /// system settings as the access requires.
    Q_INVOKABLE void enable();
    /// "暂不开启": closes the sheet and changes nothing stored.
    Q_INVOKABLE void close();
    /// The sheet went away (dragged down, the scrim tapped, or `active` turned off): the user's
    /// dismissal closes it like close(); going inactive keeps it wanted for when it is active again.
    Q_INVOKABLE void dismissed();

Q_SIGNALS:
    void servicesChanged();
    void activeChanged();
    void lifecycleStateChanged();
    void shownChanged();
    void messageChanged();

private:
    void consider();
    void setVisible(bool visible);
    void setMessage(const QString& message);

    QPointer<PassReminderUi> services_;
    bool active_ = false;
    int lifecycleState_ = Qt::ApplicationInactive;
    bool visible_ = false;
    QString message_;
    core::Scope scope_;
    std::optional<core::Job> consideration_;
};

} // namespace djmax::ui
