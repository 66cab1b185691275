#pragma once

#include "account/AccountHttp.h"
#include "account/AccountUser.h"
#include "account/events/EventDrafts.h"
#include "account/events/EventReference.h"
#include "account/events/EventsState.h"

#include "core/async/DelayedPost.h"
#include "core/async/Job.h"
#include "core/async/Scope.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace core {
class Clock;
class MainDispatcher;
} // namespace core

namespace account {
class AccountService;
}

namespace account::upload {
class EventPhotoPicker;
class EventPhotoSource;
} // namespace account::upload

namespace account::events {

/// What the panel is opened with: the host's seven parameters, as one record.
struct EventsPanelParams {
    /// None for a guest.
    std::optional<AccountUser> user;
    /// The player's local references by key mode.
    std::map<std::int32_t, EventReference> references;
    /// Asks the host to refresh the player's DJMAX records.
    std::function<void()> onRefreshReference;
    /// The capability "events.participate": without it only GET requests go out.
    bool canParticipate = true;
    /// The game the sign-in prompt hands on with the page "events".
    std::string loginGame = "djmax";
    /// Told whether a full refresh runs.
    std::function<void(bool)> onRefreshing;
};

/// The events screen's state and work: the catalogue page and the selected event's document of the
/// signed-in account (or the public catalogue of a guest), the one-second clock, the points polling,
/// the upload of the player's reference, and the user's actions, one at a time. Everything is on
/// Main; requests run as jobs of its own scope on the I/O dispatcher and hand their answers back
/// through Main, where answers of superseded work apply nothing. Timers run on Main's clock.
class EventsPanel {
public:
    /// The verification command's way to the clipboard.
    using Copy = std::function<void(const std::string&)>;
    struct Collaborators {
        /// Outlives the panel.
        AccountService& service;
        /// The transport of the guest's public catalogue, without token.
        AccountHttp guestHttp;
        core::Scope& parent;
        core::MainDispatcher& main;
        core::Clock& clock;
        Copy copy;
        /// Failures no event text names.
        core::Scope::FailureHandler report;
        /// Where picked score photos come from; none picks nothing. Outlives the panel.
        upload::EventPhotoSource* photos = nullptr;
    };

    static constexpr std::int64_t TICK_MILLIS = 1000;
    static constexpr std::int64_t POINTS_RETRY_MILLIS = 2000;
    static constexpr std::int32_t POINTS_REQUESTS = 5;
    static constexpr std::int64_t DRAFT_DELAY_MILLIS = 250;
    static constexpr const char* GENERAL_FAILURE = "操作未完成，请重试";
    static constexpr std::int64_t UPLOAD_CLOCK_MILLIS = 500;
    static constexpr const char* SUBMITTED_NOTICE = "照片已提交，等待管理员审核";
    static constexpr const char* REMOVED_NOTICE = "活动已移除或当前账号没有此活动记录，请选择其他活动。";

    EventsPanel(Collaborators collaborators, EventsPanelParams params);
    ~EventsPanel();
    EventsPanel(const EventsPanel&) = delete;
    EventsPanel& operator=(const EventsPanel&) = delete;

    [[nodiscard]] const EventsState& state() const { return state_; }
    [[nodiscard]] const EventsPanelParams& params() const { return params_; }
    /// Called on Main after any change of the state.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    void setReferences(std::map<std::int32_t, EventReference> references);
    /// The account's "events.participate" as it changes: the forms come and go with it.
    void setCanParticipate(bool canParticipate);

    void choosePeriod(const std::string& period);
    void chooseEvent(const std::string& id);
    void requestRefresh();
    void previousCatalogPage();
    void nextCatalogPage();
    void newerHistory();
    void olderHistory();
    void previousPoints();
    void nextPoints();
    void toggleRules();

    void setVerifyQq(const std::string& text);
    void setVerifyCode(const std::string& text);
    /// Puts the command on the clipboard and says so; runs whatever else runs.
    void copyVerifyCommand();
    void submitVerification();

    void chooseTrack(const std::string& id);
    void chooseButton(std::int32_t button);
    void setGoalTarget(const std::string& text);
    void setGoalAccuracy(const std::string& text);
    void setGoalNotes(const std::string& text);
    void openConfirm();
    void dismissConfirm();
    /// "确认锁定": closes the dialog and starts the round.
    void confirmLock();

    /// The photo form's fields, cut to 200 and 2,000 UTF-16 units; nothing while it is locked.
    void setPhotoChart(const std::string& text);
    void setPhotoNote(const std::string& text);
    /// Opens the photo chooser while the form takes edits; the pick replaces the photos, or its
    /// failure text shows.
    void pickPhotos();
    /// "提交审核" / "重试本次上传": saves the drafts, fixes the content and sends it.
    void submitPhotos();
    /// "取消本次未完成上传，重新编辑": drops the unfinished upload; the texts and photos stay.
    void cancelUpload();
    /// A listed unfinished submission's "取消未完成的上传".
    void withdrawSubmission(const std::string& submissionId);

private:
    struct Effect {
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
        core::DelayedPost timer;
    };
    using LoadKey = std::tuple<std::string, std::string, std::int32_t, std::int32_t, std::string, std::int32_t>;
    using Done = std::function<void(std::exception_ptr)>;

    [[nodiscard]] std::string userId() const;
    void notify();
    /// Restarts the effects whose keys changed.
    void reconcile();
    void restart(Effect& effect);
    /// Runs `work` on the I/O dispatcher and `then` with its result on Main, while `alive`.
    void launch(const std::shared_ptr<bool>& alive, std::function<core::json::Value()> work,
        std::function<void(core::json::Value)> then, Done failed);
    void load(std::shared_ptr<bool> alive, Done done);
    void loadDetail(std::shared_ptr<bool> alive, Done done);
    void runLoadCycle();
    void runPoints(std::shared_ptr<bool> alive, std::int32_t attempt);
    /// A new selection, with what belongs to the old one started again.
    void chooseSelected(const std::string& id);
    void runReference();
    void tick();
    /// `failedFirst` sees a failure on Main before the general text is shown.
    void act(std::function<core::json::Value()> work, std::function<void()> succeeded,
        std::function<void(std::exception_ptr)> failedFirst = {});
    void readGoalDrafts();
    void scheduleGoalDraft();
    void readPhotoDrafts();
    /// The photo form of the current round takes edits and picks, whatever its drafts gave.
    void startPhotoForm();
    void schedulePhotoDraft();
    void tickUploadClock();
    /// The detail lists this upload's submission in a state other than "uploading": a fresh form.
    void resetSubmittedPhotoForm();
    [[nodiscard]] bool canPickPhotos() const;
    void acceptPickedPhotos(std::optional<std::vector<std::string>> paths, std::optional<std::string> error);
    [[nodiscard]] std::string failureText(std::exception_ptr failure, const std::string& fallback) const;
    /// For work the next change repeats (the reference's upload, a draft's commit): a failure the
    /// panel would word shows nothing, as the next try may pass; any other still goes to the app.
    [[nodiscard]] Done triedAgainLater() const;

    Collaborators collaborators_;
    EventsPanelParams params_;
    EventsState state_;
    core::Scope scope_;
    std::shared_ptr<EventDrafts> drafts_;
    std::function<void()> changed_;
    bool notifying_ = false;
    bool again_ = false;
    // Ids the service answered 404 for, per period, for the panel's life: never selected again.
    std::map<std::string, std::set<std::string>> removed_;

    std::optional<LoadKey> loadKey_;
    std::shared_ptr<bool> loadAlive_;
    std::int32_t loadToken_ = 0;
    std::int32_t loadedRefresh_ = -1;
    std::optional<std::string> pointsKey_;
    Effect points_;
    std::optional<std::string> referenceKey_;
    Effect reference_;
    std::optional<std::string> goalKey_;
    Effect goalRead_;
    Effect goalWrite_;
    std::string goalPrefix_;
    std::optional<std::string> photoKey_;
    Effect photoRead_;
    Effect photoWrite_;
    std::string photoPrefix_;
    std::unique_ptr<upload::EventPhotoPicker> picker_;
    std::optional<std::string> clockKey_;
    Effect uploadClock_;
    core::DelayedPost tick_;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

} // namespace account::events
