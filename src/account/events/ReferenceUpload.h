#pragma once

#include "account/events/PanelContext.h"

#include <optional>
#include <string>

namespace account::events {

/// The player's local reference for the participant's key mode, put to the service whenever it
/// or the event changes, while the account may take part and the event is open. Demo references
/// and another player's never go out.
class ReferenceUpload {
public:
    explicit ReferenceUpload(PanelContext& context);

    void reconcile();
    void stop();

private:
    void run();

    PanelContext& context_;
    std::optional<std::string> key_;
    PanelContext::Effect effect_;
};

} // namespace account::events
