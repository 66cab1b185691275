#pragma once

#include "core/async/DelayedPost.h"

#include <cstdint>
#include <functional>
#include <string>

namespace core {
class Clock;
class MainDispatcher;
} // namespace core

namespace djmax::ui {

/// Tells the account layer that the player is in a game room while the room is in the foreground:
/// at once, after every midnight in UTC+8, and at least every 30 minutes. Due times are kept on the
/// wall clock and checked at least once a minute, so a machine that slept past one reports as soon
/// as it wakes. Main only.
class ActivityHeartbeat {
public:
    /// The wait after a report made at wall time `nowMillis`: up to the next midnight in UTC+8, but
    /// never more than 30 minutes.
    [[nodiscard]] static std::int64_t waitMillis(std::int64_t nowMillis);

    /// `report` is called with the game id.
    ActivityHeartbeat(core::MainDispatcher& main, core::Clock& clock, std::function<void(const std::string&)> report);
    ~ActivityHeartbeat();
    ActivityHeartbeat(const ActivityHeartbeat&) = delete;
    ActivityHeartbeat& operator=(const ActivityHeartbeat&) = delete;

    /// Follows the room: reports start afresh, with one at once, whenever `game` changes or the room
    /// comes back to the foreground, and stop while it is not there.
    void follow(const std::string& game, bool resumed);

private:
    void beat();
    void arm();
    void check();

    core::MainDispatcher& main_;
    core::Clock& clock_;
    std::function<void(const std::string&)> report_;
    std::string game_;
    bool resumed_ = false;
    std::int64_t dueWall_ = 0;
    core::DelayedPost timer_;
};

} // namespace djmax::ui
