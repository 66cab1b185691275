#pragma once

#include "account/events/PanelContext.h"

#include <cstdint>
#include <optional>
#include <string>

namespace account::events {

class PanelActions;

/// The goal form of a participant without a current round: its track, key mode, target,
/// accuracy and notes, read from the drafts of this event's tracks version once per group and
/// written back a moment after each change; the lock dialog, and the round it starts.
class GoalForm {
public:
    GoalForm(PanelContext& context, PanelActions& actions);

    void reconcile();
    void stop();

    void chooseTrack(const std::string& id);
    void chooseButton(std::int32_t button);
    void setTarget(const std::string& text);
    void setAccuracy(const std::string& text);
    void setNotes(const std::string& text);
    void openConfirm();
    void dismissConfirm();
    /// "确认锁定": closes the dialog and starts the round.
    void confirmLock();

private:
    void readDrafts();
    void scheduleDraft();

    PanelContext& context_;
    PanelActions& actions_;
    std::optional<std::string> key_;
    PanelContext::Effect read_;
    PanelContext::Effect write_;
    std::string prefix_;
};

} // namespace account::events
