#pragma once

#include "core/async/Scope.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace core {
class Clock;
}

namespace design {

class TransientMessages;

/// The message host's display loop: takes one text at a time from the channel, shows it for
/// 2000 ms, hides it and keeps 250 ms of quiet before it takes the next. Later texts wait in the
/// channel meanwhile; none cuts short, replaces or extends the one on show. The callbacks run on
/// Main. Collecting starts on construction and ends with the loop; a text it has taken then is lost.
class TransientMessageLoop {
public:
    static constexpr std::int64_t kShownMillis = 2000;
    static constexpr std::int64_t kGapMillis = 250;

    /// `onShow` gets each text as it comes up, `onHide` is called when its time is over. Waits run
    /// on `clock`.
    TransientMessageLoop(const TransientMessages& messages, core::Clock& clock,
        std::function<void(const std::string&)> onShow, std::function<void()> onHide);
    ~TransientMessageLoop();
    TransientMessageLoop(const TransientMessageLoop&) = delete;
    TransientMessageLoop& operator=(const TransientMessageLoop&) = delete;

private:
    struct Outlet;

    // Owned here and only weakly by the task, so nothing reaches the callbacks once the loop is gone.
    std::shared_ptr<Outlet> outlet_;
    core::Scope scope_;
};

} // namespace design
