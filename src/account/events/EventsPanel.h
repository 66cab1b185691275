#pragma once

#include "account/events/EventCatalog.h"
#include "account/events/EventPoints.h"
#include "account/events/EventVerification.h"
#include "account/events/EventsPanelParams.h"
#include "account/events/EventsState.h"
#include "account/events/GoalForm.h"
#include "account/events/PanelActions.h"
#include "account/events/PanelClock.h"
#include "account/events/PanelContext.h"
#include "account/events/PhotoForm.h"
#include "account/events/PhotoSubmissions.h"
#include "account/events/ReferenceUpload.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace account::events {

/// The events screen's state and work: the catalogue page and the selected event's document of the
/// signed-in account (or the public catalogue of a guest), the one-second clock, the points polling,
/// the upload of the player's reference, the goal and photo forms, and the user's actions, one at a
/// time. Each of these is a part of its own over the one shared state; the panel starts them, keeps
/// them in line with every change of the state and stops them when it goes. Main thread.
class EventsPanel {
public:
    /// The verification command's way to the clipboard.
    using Copy = std::function<void(const std::string&)>;
    using Collaborators = EventsPanelCollaborators;

    EventsPanel(Collaborators collaborators, EventsPanelParams params);
    ~EventsPanel();
    EventsPanel(const EventsPanel&) = delete;
    EventsPanel& operator=(const EventsPanel&) = delete;

    [[nodiscard]] const EventsState& state() const { return context_.state; }
    [[nodiscard]] const EventsPanelParams& params() const { return context_.params; }
    /// Called on Main after any change of the state.
    void setChanged(std::function<void()> changed) { context_.changed = std::move(changed); }

    void setReferences(std::map<std::int32_t, EventReference> references);
    /// The account's "events.participate" as it changes: the forms come and go with it.
    void setCanParticipate(bool canParticipate);

    void choosePeriod(const std::string& period) { catalog_.choosePeriod(period); }
    void chooseEvent(const std::string& id) { catalog_.chooseEvent(id); }
    void requestRefresh() { catalog_.requestRefresh(); }
    void previousCatalogPage() { catalog_.previousPage(); }
    void nextCatalogPage() { catalog_.nextPage(); }
    void newerHistory() { catalog_.newerHistory(); }
    void olderHistory() { catalog_.olderHistory(); }
    void previousPoints() { points_.previousPage(); }
    void nextPoints() { points_.nextPage(); }
    void toggleRules();

    void setVerifyQq(const std::string& text) { verification_.setQq(text); }
    void setVerifyCode(const std::string& text) { verification_.setCode(text); }
    /// Puts the command on the clipboard and says so; runs whatever else runs.
    void copyVerifyCommand() { verification_.copyCommand(); }
    void submitVerification() { verification_.submit(); }

    void chooseTrack(const std::string& id) { goal_.chooseTrack(id); }
    void chooseButton(std::int32_t button) { goal_.chooseButton(button); }
    void setGoalTarget(const std::string& text) { goal_.setTarget(text); }
    void setGoalAccuracy(const std::string& text) { goal_.setAccuracy(text); }
    void setGoalNotes(const std::string& text) { goal_.setNotes(text); }
    void openConfirm() { goal_.openConfirm(); }
    void dismissConfirm() { goal_.dismissConfirm(); }
    /// "确认锁定": closes the dialog and starts the round.
    void confirmLock() { goal_.confirmLock(); }

    /// The photo form's fields, cut to 200 and 2,000 UTF-16 units; nothing while it is locked.
    void setPhotoChart(const std::string& text) { photos_.setChart(text); }
    void setPhotoNote(const std::string& text) { photos_.setNote(text); }
    /// Opens the photo chooser while the form takes edits; the pick replaces the photos, or its
    /// failure text shows.
    void pickPhotos() { photos_.pickPhotos(); }
    /// "提交审核" / "重试本次上传": saves the drafts, fixes the content and sends it.
    void submitPhotos() { submissions_.submit(); }
    /// "取消本次未完成上传，重新编辑": drops the unfinished upload; the texts and photos stay.
    void cancelUpload() { submissions_.cancelUpload(); }
    /// A listed unfinished submission's "取消未完成的上传".
    void withdrawSubmission(const std::string& submissionId) { submissions_.withdraw(submissionId); }

private:
    /// Restarts the parts whose keys changed, in the order they depend on each other.
    void reconcile();

    PanelContext context_;
    EventCatalog catalog_ { context_ };
    PanelActions actions_ { context_, catalog_ };
    EventPoints points_ { context_ };
    ReferenceUpload reference_ { context_ };
    EventVerification verification_ { context_, actions_ };
    GoalForm goal_ { context_, actions_ };
    PhotoForm photos_ { context_ };
    PhotoSubmissions submissions_ { context_, actions_, photos_ };
    PanelClock clock_ { context_ };
};

} // namespace account::events
