#pragma once

#include "account/events/PanelContext.h"

#include "core/async/DelayedPost.h"

#include <cstdint>
#include <optional>
#include <string>

namespace account::events {

/// The panel's clocks on Main: the one-second tick its times count down with, and, while photos
/// go out, the upload's clock every 500 ms that the rate line compares with.
class PanelClock {
public:
    static constexpr std::int64_t TICK_MILLIS = 1000;
    static constexpr std::int64_t UPLOAD_CLOCK_MILLIS = 500;

    explicit PanelClock(PanelContext& context);

    /// Starts the one-second tick.
    void start();
    /// Runs the upload's clock while a stage of sending photos shows.
    void reconcile();
    void stop();

private:
    void tick();
    void tickUpload();

    PanelContext& context_;
    core::DelayedPost tick_;
    std::optional<std::string> uploadKey_;
    PanelContext::Effect upload_;
};

} // namespace account::events
