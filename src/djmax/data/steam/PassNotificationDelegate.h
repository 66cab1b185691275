#pragma once

#include "djmax/data/steam/NotificationCenter.h"

#include "core/async/StateFlow.h"

#include <cstdint>
#include <string>

namespace djmax {

/// The open marker that every CLEAR PASS reminder carries under "action" in its user info.
[[nodiscard]] std::string openClearPassMarker(const std::string& bundleId);

/// Turns the opening of a CLEAR PASS reminder into an open request: the count rises by one, and
/// the DJMAX room opens the CLEAR PASS page whenever it sees a count above 0. Responses to other
/// notifications, and other actions than opening, change nothing. One per process.
class PassNotificationDelegate final : public NotificationDelegate {
public:
    explicit PassNotificationDelegate(std::string bundleId);

    /// How many times a reminder was opened since the process started.
    [[nodiscard]] const core::StateFlow<std::int64_t>& openRequests() const { return openRequests_; }

    void didReceive(const NotificationResponse& response) override;

private:
    std::string marker_;
    core::StateFlow<std::int64_t> openRequests_ { 0 };
};

} // namespace djmax
