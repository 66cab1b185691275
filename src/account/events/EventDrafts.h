#pragma once

#include "account/NativePreferences.h"

#include "core/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace account::events {

/// The goal form's values as its drafts keep them.
struct GoalDraft {
    std::optional<std::int64_t> button;
    std::optional<std::string> route;
    std::string target;
    std::string accuracy;
    std::string notes;
    std::optional<std::string> requestId;

    friend bool operator==(const GoalDraft&, const GoalDraft&) = default;
};

/// The drafts of the events screen's forms in the preference file "qz-event-drafts": per user and
/// event, the goal form's six keys under "<user>:<event>:goal:<tracks version or legacy>". Each
/// draft group also keeps the wall time of its last write under "<prefix>:at", by which the file is
/// kept small: a user keeps the 20 groups written last. Every call blocks on file I/O (a worker).
class EventDrafts {
public:
    static constexpr const char* FILE_NAME = "qz-event-drafts";
    /// How many draft groups each user keeps.
    static constexpr std::size_t KEPT_GROUPS = 20;

    EventDrafts();

    /// "<user>:<event>:goal:" and the tracks object's "version" text, or "legacy" without one.
    [[nodiscard]] static std::string goalPrefix(
        std::string_view user, std::string_view event, const core::json::Value* tracksObject);

    [[nodiscard]] GoalDraft readGoal(const std::string& prefix) const;
    /// Writes the six keys and the group's time in one commit; false when the commit failed.
    bool writeGoal(const std::string& prefix, const GoalDraft& draft, std::int64_t nowMillis) const;
    /// After a round start: every key of `user` for `event`, the six goal keys among them, so the
    /// drafts of older track versions and rounds go too.
    bool clearEvent(std::string_view user, std::string_view event) const;
    /// At the panel's opening: keeps `user`'s KEPT_GROUPS groups written last and removes the rest.
    bool prune(std::string_view user) const;

    [[nodiscard]] const NativePreferences& file() const { return file_; }

private:
    NativePreferences file_;
};

} // namespace account::events
