#pragma once

#include "core/async/Scope.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace design {

class TransientMessages;

/// The message host's display loop: takes one text at a time from the channel, shows it for
/// 2000 ms, hides it and keeps 250 ms of quiet before it takes the next. Later texts wait in the
/// channel meanwhile; none cuts short, replaces or extends the one on show. It runs on Main, timed
/// by Main's delayed posts, and holds no thread while it waits. Collecting starts on construction
/// and ends with the loop; a text it has taken then is lost. Make and destroy it on Main.
class TransientMessageLoop {
public:
    static constexpr std::int64_t kShownMillis = 2000;
    static constexpr std::int64_t kGapMillis = 250;

    /// `onShow` gets each text as it comes up, `onHide` is called when its time is over; a failure
    /// that leaves either goes to `onFailure`.
    TransientMessageLoop(const TransientMessages& messages, core::Scope::FailureHandler onFailure,
        std::function<void(const std::string&)> onShow, std::function<void()> onHide);
    ~TransientMessageLoop();
    TransientMessageLoop(const TransientMessageLoop&) = delete;
    TransientMessageLoop& operator=(const TransientMessageLoop&) = delete;

private:
    struct State;

    // Owned here and only weakly by the posts in flight, so nothing runs once the loop is gone.
    std::shared_ptr<State> state_;
};

} // namespace design
