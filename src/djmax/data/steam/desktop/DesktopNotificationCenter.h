#pragma once

#include "djmax/data/steam/NotificationCenter.h"

#include "core/text/Zone.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {
class Clock;
}

namespace djmax {

/// Local notifications on the desktop: requests wait in this process (a timer checks the wall
/// clock at least once a minute, so a suspended machine catches up when it wakes) and are shown
/// through the notification portal where one runs, else through the freedesktop notification
/// service, with its "default" action when the service offers actions. Opening a shown
/// notification reaches the delegate as the default action.
///
/// Permission is the service itself: allowed when one answers on the bus, denied otherwise. Pending
/// requests do not outlive the process; the reminder planner plans them again at every start.
///
/// Any thread may call it; the work runs on the thread the center lives on (Main), where answers
/// and the delegate's calls arrive too.
class DesktopNotificationCenter final : public QObject, public NotificationCenter {
    Q_OBJECT

public:
    /// `appName` is what the freedesktop service shows as the sender.
    DesktopNotificationCenter(const QDBusConnection& bus, core::Clock& clock,
        std::function<core::text::Zone()> deviceZone, QString appName, QObject* parent = nullptr);
    ~DesktopNotificationCenter() override;

    void settings(std::function<void(std::optional<NotificationSettings>)> answer) override;
    void requestAuthorization(std::function<void(bool granted)> answer) override;
    void removePending(const std::vector<std::string>& identifiers) override;
    void removeDelivered(const std::vector<std::string>& identifiers) override;
    void add(const NotificationRequest& request) override;
    void setDelegate(std::shared_ptr<NotificationDelegate> delegate) override;

    /// Shows every waiting request whose time has come, then waits for the next. The timer calls
    /// it; so may the app when it becomes active again. Main only.
    void deliverDue();

    /// The identifiers of the requests still waiting, in order of their time. Main only.
    [[nodiscard]] std::vector<std::string> pending() const;

private Q_SLOTS:
    void onPortalActionInvoked(const QString& id, const QString& action, const QVariantList& parameter);
    void onActionInvoked(uint id, const QString& action);
    void onNotificationClosed(uint id, uint reason);

private:
    enum class Service { Portal, Notifications };

    /// Which service answered, and whether it offers actions; no service when none did.
    struct Probe {
        std::optional<Service> service;
        bool actions = false;
    };

    struct Waiting {
        NotificationRequest request;
        std::int64_t dueAt = 0;
    };

    struct Shown {
        Service service = Service::Notifications;
        /// The freedesktop service's id; 0 until it has answered, and for the portal.
        uint serverId = 0;
        std::map<std::string, std::string> userInfo;
    };

    void onMain(std::function<void()> work);
    void probe(std::function<void(Probe)> done);
    void show(const NotificationRequest& request);
    void showWith(const Probe& found, const NotificationRequest& request);
    void arm();
    void respond(const std::map<std::string, std::string>& userInfo, const QString& action) const;

    QDBusConnection bus_;
    core::Clock& clock_;
    std::function<core::text::Zone()> deviceZone_;
    QString appName_;
    std::shared_ptr<NotificationDelegate> delegate_;
    std::map<std::string, Waiting> waiting_;
    std::map<std::string, Shown> shown_;
    QTimer timer_;
};

} // namespace djmax
