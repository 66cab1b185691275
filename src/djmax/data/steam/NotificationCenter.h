#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace djmax {

/// Whether the app may post notifications, as the notification service answers it.
enum class AuthorizationStatus {
    NotDetermined = 0,
    Denied = 1,
    Authorized = 2,
    Provisional = 3,
    Ephemeral = 4,
};

/// The notification settings of the app.
struct NotificationSettings {
    AuthorizationStatus authorizationStatus = AuthorizationStatus::NotDetermined;
    /// Banners are switched off.
    bool alertsDisabled = false;
    /// The notification list is switched off.
    bool notificationCenterDisabled = false;
};

/// Fires once at a local date and time of the device's zone.
struct CalendarTrigger {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;

    [[nodiscard]] bool operator==(const CalendarTrigger&) const = default;
};

/// Fires once after a number of seconds.
struct IntervalTrigger {
    std::int64_t seconds = 0;

    [[nodiscard]] bool operator==(const IntervalTrigger&) const = default;
};

/// A local notification to show later: a request with the same identifier replaces an earlier one.
struct NotificationRequest {
    std::string identifier;
    std::string title;
    std::string body;
    /// What the app finds again in the user's response.
    std::map<std::string, std::string> userInfo;
    std::variant<CalendarTrigger, IntervalTrigger> trigger;

    [[nodiscard]] bool operator==(const NotificationRequest&) const = default;
};

/// The action of a response when the notification itself was opened.
inline constexpr const char* DEFAULT_NOTIFICATION_ACTION = "default";

/// The user's answer to a shown notification.
struct NotificationResponse {
    std::map<std::string, std::string> userInfo;
    /// DEFAULT_NOTIFICATION_ACTION when opened; another text for other actions or a dismissal.
    std::string actionIdentifier;
};

/// Hears the user's responses to the app's notifications; called on any thread.
class NotificationDelegate {
public:
    virtual ~NotificationDelegate() = default;
    virtual void didReceive(const NotificationResponse& response) = 0;
};

/// The platform's local notifications. Answers arrive once, on any thread.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    /// The app's current settings; none when the service does not answer.
    virtual void settings(std::function<void(std::optional<NotificationSettings>)> answer) = 0;
    /// Asks for permission to show banners and play sounds; answers whether it was granted.
    virtual void requestAuthorization(std::function<void(bool granted)> answer) = 0;
    /// Drops requests that have not fired; unknown identifiers are ignored.
    virtual void removePending(const std::vector<std::string>& identifiers) = 0;
    /// Takes shown notifications off the notification list.
    virtual void removeDelivered(const std::vector<std::string>& identifiers) = 0;
    /// Adds a request, replacing one with the same identifier.
    virtual void add(const NotificationRequest& request) = 0;
    /// Where responses go from now on; the center keeps it alive.
    virtual void setDelegate(std::shared_ptr<NotificationDelegate> delegate) = 0;
};

} // namespace djmax
