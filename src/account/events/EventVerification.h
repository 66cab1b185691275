#pragma once

#include <string>

namespace account::events {

class PanelActions;
struct PanelContext;

/// The group verification of the selected event: the QQ number and code as typed, the command
/// for the group put on the clipboard, and the check sent to the service as an action.
class EventVerification {
public:
    EventVerification(PanelContext& context, PanelActions& actions);

    void setQq(const std::string& text);
    void setCode(const std::string& text);
    /// Puts the command on the clipboard and says so; runs whatever else runs.
    void copyCommand();
    void submit();

private:
    PanelContext& context_;
    PanelActions& actions_;
};

} // namespace account::events
