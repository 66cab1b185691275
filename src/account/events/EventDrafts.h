#pragma once

#include "account/NativePreferences.h"

#include "core/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// The photo form's values as its drafts keep them, as stored: the paths are checked by whoever
/// reads them (restorePhotoPaths, restoreUploadId), never here.
struct PhotoDraft {
    std::string note;
    std::string chart;
    /// The paths joined with line feeds.
    std::string uris;
    std::optional<std::string> uploadId;

    friend bool operator==(const PhotoDraft&, const PhotoDraft&) = default;
};

/// The drafts of the events screen's forms in the preference file "qz-event-drafts": per user and
/// event, the goal form's six keys under "<user>:<event>:goal:<tracks version or legacy>", and per
/// round the photo form's four under "<user>:<event>:<round>:photos". Each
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

    /// "<user>:<event>:<round>:photos".
    [[nodiscard]] static std::string photoPrefix(std::string_view user, std::string_view event, std::string_view round);

    [[nodiscard]] GoalDraft readGoal(const std::string& prefix) const;
    /// Writes the six keys and the group's time in one commit; false when the commit failed.
    bool writeGoal(const std::string& prefix, const GoalDraft& draft, std::int64_t nowMillis) const;
    [[nodiscard]] PhotoDraft readPhotos(const std::string& prefix) const;
    /// Writes ":note", ":chart", ":uris" and ":id" and the group's time in one commit; false when
    /// the commit failed.
    bool writePhotos(const std::string& prefix, const PhotoDraft& draft, std::int64_t nowMillis) const;
    /// Removes the photo form's four keys and its time; false when the commit failed.
    bool clearPhotos(const std::string& prefix) const;
    /// Every path that one of `user`'s photo drafts names, but those of `except`'s group: what a
    /// new pick or the sweep must not delete.
    [[nodiscard]] std::vector<std::string> draftedPhotos(std::string_view user, std::string_view except = {}) const;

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
