#pragma once

#include "account/events/EventReference.h"
#include "account/events/EventTexts.h"
#include "account/upload/EventUploadProgress.h"

#include "core/json/Value.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace account::events {

/// Everything the events panel shows, as its holders stand on Main, and what follows from them.
struct EventsState {
    // The catalogue.
    std::string selected;
    std::string period = "current";
    std::int32_t activityPage = 0;
    std::int32_t pages = 1;
    std::int32_t pointPage = 0;
    std::int32_t historyPage = 0;
    std::vector<core::json::Value> catalogItems;
    /// The selected event's own document: the participant, the current round, its submissions.
    std::optional<core::json::Value> detail;
    /// The older history page the pager moved to; it never stands in for `detail`.
    std::optional<core::json::Value> history;
    /// The service's clock as the last catalogue answer gave it (seconds; 0 until one did).
    std::int64_t serverNowAtLoad = 0;
    /// The monotonic time that answer arrived, and the panel's clock, ticking once a second.
    std::int64_t serverNowAt = 0;
    std::int64_t clockNow = 0;
    bool busy = false;
    bool loading = false;
    bool loaded = false;
    std::optional<std::string> errorText;
    std::optional<std::string> noticeText;
    std::int32_t refreshCount = 0;
    std::optional<core::json::Value> points;
    std::optional<std::string> pointsError;
    bool rulesOpen = false;

    // The group verification.
    std::string verifyQq;
    std::string verifyCode;

    // The goal form, once its drafts have been read for the current group.
    bool goalReady = false;
    std::string goalRoute;
    std::int32_t goalButton = 4;
    std::string goalTarget;
    std::string goalAccuracy;
    std::string goalNotes;
    std::string goalRequestId;
    bool confirmOpen = false;

    // The photo form of the current round, once its drafts have been read for it.
    bool photoReady = false;
    std::string photoNote;
    std::string photoChart;
    std::vector<std::string> photoUris;
    /// The lower-case UUID naming the local upload folder and the submission.
    std::string uploadId;
    /// The upload's content is fixed on disk: the form is locked until cancelled or submitted.
    bool uploadPrepared = false;
    std::optional<upload::EventUploadProgress> uploadProgress;
    std::optional<std::string> uploadError;
    /// The monotonic clock the rate line compares with, advanced every 500 ms while photos go out.
    std::int64_t uploadClock = 0;

    /// The photo form takes no edits: an action runs or the upload's content is fixed.
    [[nodiscard]] bool photoLocked() const { return busy || uploadPrepared; }

    /// The service's clock now: serverNowAtLoad plus the whole seconds passed since it arrived.
    [[nodiscard]] std::int64_t estimatedServerNow() const;
    [[nodiscard]] const core::json::Value* selectedItem() const;
    [[nodiscard]] const core::json::Value* participant() const;
    /// What the history cards read ("rounds", "has_more"): the history page while one is shown,
    /// else the event's own document.
    [[nodiscard]] const core::json::Value* historyDocument() const;
    /// The selected event is archived, or published with its review ended on the service's clock.
    [[nodiscard]] bool closed() const;
    /// Rounds may be started and the QQ verified: allowed, open, in the submission window.
    [[nodiscard]] bool submissionOpen(bool canParticipate) const;
    [[nodiscard]] const core::json::Value* tracksObject() const;
    [[nodiscard]] std::vector<EventTrack> tracks() const;
    /// The enabled tracks that the detail's "selection" offers.
    [[nodiscard]] std::vector<EventTrack> offeredTracks() const;
    [[nodiscard]] bool canSelect() const;
    [[nodiscard]] const core::json::Value* currentRound() const;
    /// The participant's fixed key mode.
    [[nodiscard]] std::optional<std::int32_t> lockedButton() const;
    /// The offered track named by goalRoute, else the first offered one; none without any.
    [[nodiscard]] std::optional<EventTrack> chosenTrack() const;
    /// The reference round's "player", else the participant's.
    [[nodiscard]] std::string expectedPlayer() const;
};

/// The references without the demo ones.
[[nodiscard]] std::map<std::int32_t, EventReference> playerReferences(
    const std::map<std::int32_t, EventReference>& references);
/// The reference the panel shows for the participant: `references`' entry for the locked key
/// mode, unless a demo one or of another player than the expected one.
[[nodiscard]] std::optional<EventReference> shownReference(
    const EventsState& state, const std::map<std::int32_t, EventReference>& references);

} // namespace account::events
