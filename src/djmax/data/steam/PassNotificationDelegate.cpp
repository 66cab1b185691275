/*
 * Counts the openings of CLEAR PASS reminders, recognised by the marker that PassReminder puts
 * into its requests.
 */
#include "djmax/data/steam/PassNotificationDelegate.h"

#include <utility>

namespace djmax {

std::string openClearPassMarker(const std::string& bundleId)
{
    return bundleId + ".OPEN_CLEAR_PASS";
}

PassNotificationDelegate::PassNotificationDelegate(std::string bundleId)
    : marker_(openClearPassMarker(bundleId))
{
}

void PassNotificationDelegate::didReceive(const NotificationResponse& response)
{
    const auto action = response.userInfo.find("action");
    // The missing key is tested first, because the iterator must not be dereferenced at end().
    if (action == response.userInfo.end() || action->second != marker_
        || response.actionIdentifier != DEFAULT_NOTIFICATION_ACTION) {
        return;
    }
    openRequests_.update([](std::int64_t count) { return count + 1; });
}

} // namespace djmax
