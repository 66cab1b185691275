#pragma once

#include "account/events/PanelContext.h"

#include <exception>
#include <functional>

namespace account::events {

class EventCatalog;

/// The user's actions, one at a time: while one runs the panel is busy, and once its request
/// has ended the screen loads the service's state again before the next may start.
class PanelActions {
public:
    PanelActions(PanelContext& context, EventCatalog& catalog);

    /// Runs `work` on the I/O dispatcher and `succeeded` on Main; nothing while an action runs.
    /// `failedFirst` sees a failure on Main before the general text is shown.
    void run(std::function<core::json::Value()> work, std::function<void()> succeeded,
        std::function<void(std::exception_ptr)> failedFirst = {});

private:
    PanelContext& context_;
    EventCatalog& catalog_;
};

} // namespace account::events
