#pragma once

#include "osu/preview/PreviewDifficulty.h"
#include "osu/preview/PreviewDocument.h"
#include "osu/preview/PreviewPreferences.h"
#include "osu/preview/PreviewSource.h"
#include "osu/preview/PreviewViewport.h"

#include "core/Bitmap.h"
#include "core/async/DelayedPost.h"
#include "core/async/Job.h"
#include "core/async/Scope.h"
#include "core/async/StateFlow.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {
class Clock;
}

namespace core::json {
class Value;
}

namespace osu::preview {

class PreviewStorage;

/// The time limits of the preview; tests shorten them.
struct PreviewLimits {
    /// How long a window change waits for the stage's still picture.
    std::int64_t snapshotMillis = 150;
    /// How long a rate change waits for the page's answer.
    std::int64_t rateWaitMillis = 50'000;
    /// How long one mirror may take for one set.
    std::int64_t attemptMillis = 120'000;
};

/// A difficulty the room aims the preview at from elsewhere (a score, a set's page): its beatmap
/// id, its set id and the label the input panel names it by ("title [version]").
struct PreviewTarget {
    std::optional<std::int64_t> beatmapId;
    std::optional<std::int64_t> setId;
    std::string label;
};

/// A still picture of the stage, shared: the state compares it by identity, never pixel by pixel.
using PreviewSnapshot = std::shared_ptr<const core::Bitmap>;

/// Where commands for the page go; installed by the page host.
using CommandSink = std::function<void(const std::string& command)>;

/// The beatmap preview's controller: everything its screens show and every operation they call.
/// It speaks to the page only in JSON texts, commands through the host's sink and events through
/// receive(), downloads sets through its storage, and runs the confirmed rate change. Every
/// operation is called on Main and every change happens there; the storage's work runs on
/// workers and its results come back as posts to Main. Late results are told from current ones
/// by four counters: the scene, the page generation (reload count), the rate request and the
/// download generation.
class PreviewState {
public:
    struct Environment {
        std::shared_ptr<PreviewStorage> storage;
        /// Keeps the settings; called on Main, so it must not block (queue the write).
        std::function<void(const PreviewPreferences&)> onSave;
        /// As stored; the speed is held to 1..40 here.
        PreviewPreferences preferences;
        /// The mirrors' rate limits are deadlines on its monotonic time, and a mirror's attempt
        /// is timed on it.
        core::Clock& clock;
        /// Where unexpected failures go (the user sees the area's general text).
        core::Scope::FailureHandler report;
        PreviewLimits limits = {};
        /// The host of the site the app reaches, whose links name sets and difficulties as the
        /// official site's do (it prefills them); none when empty.
        std::string siteHost = {};
    };

    explicit PreviewState(Environment environment);
    /// Disposes the controller when that has not happened yet.
    ~PreviewState();
    PreviewState(const PreviewState&) = delete;
    PreviewState& operator=(const PreviewState&) = delete;

    // Observable members.
    [[nodiscard]] const core::StateFlow<std::string>& input() const { return input_; }
    [[nodiscard]] const core::StateFlow<PreviewSource>& source() const { return source_; }
    [[nodiscard]] const core::StateFlow<std::optional<PreviewDocument>>& document() const { return document_; }
    [[nodiscard]] const core::StateFlow<std::optional<PreviewDocument>>& skin() const { return skin_; }
    [[nodiscard]] const core::StateFlow<std::vector<PreviewDifficulty>>& difficulties() const { return difficulties_; }
    [[nodiscard]] const core::StateFlow<std::int32_t>& selected() const { return selected_; }
    [[nodiscard]] const core::StateFlow<bool>& playing() const { return playing_; }
    [[nodiscard]] const core::StateFlow<bool>& loaded() const { return loaded_; }
    [[nodiscard]] const core::StateFlow<float>& rate() const { return rate_; }
    [[nodiscard]] const core::StateFlow<bool>& adjustPitch() const { return adjustPitch_; }
    [[nodiscard]] const core::StateFlow<std::int32_t>& scrollSpeed() const { return scrollSpeed_; }
    [[nodiscard]] const core::StateFlow<bool>& ratePending() const { return ratePending_; }
    [[nodiscard]] const core::StateFlow<std::optional<float>>& pendingRate() const { return pendingRate_; }
    [[nodiscard]] const core::StateFlow<std::optional<bool>>& pendingPitch() const { return pendingPitch_; }
    [[nodiscard]] const core::StateFlow<std::optional<std::string>>& rateError() const { return rateError_; }
    [[nodiscard]] const core::StateFlow<float>& volume() const { return volume_; }
    [[nodiscard]] const core::StateFlow<float>& time() const { return time_; }
    [[nodiscard]] const core::StateFlow<float>& duration() const { return duration_; }
    [[nodiscard]] const core::StateFlow<std::optional<std::string>>& message() const { return message_; }
    [[nodiscard]] const core::StateFlow<bool>& busy() const { return busy_; }
    [[nodiscard]] const core::StateFlow<std::string>& progress() const { return progress_; }
    [[nodiscard]] const core::StateFlow<std::int32_t>& reloadCount() const { return reloadCount_; }
    [[nodiscard]] const core::StateFlow<bool>& fullscreen() const { return fullscreen_; }
    [[nodiscard]] const core::StateFlow<std::optional<PreviewViewport>>& viewport() const { return viewport_; }
    [[nodiscard]] const core::StateFlow<bool>& drawn() const { return drawn_; }
    [[nodiscard]] const core::StateFlow<std::int32_t>& scene() const { return scene_; }
    [[nodiscard]] const core::StateFlow<PreviewSnapshot>& snapshot() const { return snapshot_; }
    [[nodiscard]] const core::StateFlow<bool>& failed() const { return failed_; }
    [[nodiscard]] const core::StateFlow<std::optional<std::int64_t>>& beatmapId() const { return beatmapId_; }
    [[nodiscard]] const core::StateFlow<std::optional<std::string>>& targetLabel() const { return targetLabel_; }

    // Plain members the host, the surfaces and the room reach.
    [[nodiscard]] const void* attachedView() const { return attachedView_; }
    [[nodiscard]] bool hasCommandSink() const { return static_cast<bool>(commandSink_); }
    [[nodiscard]] const void* viewportOwner() const { return viewportOwner_; }
    [[nodiscard]] std::optional<std::int64_t> setId() const { return setId_; }
    [[nodiscard]] std::optional<std::int64_t> targetSetId() const { return targetSetId_; }
    [[nodiscard]] std::int32_t rateRequest() const { return rateRequest_; }
    [[nodiscard]] std::int32_t downloadGeneration() const { return downloadGeneration_; }
    [[nodiscard]] bool skinPending() const { return skinPending_; }
    [[nodiscard]] bool snapshotPending() const { return snapshotWait_ != nullptr; }
    /// How many of its workers' jobs still run: whoever gave it its clock keeps the clock until
    /// none does (they wait on it), also after disposal.
    [[nodiscard]] int runningJobs() const { return running_->load(); }

    // Edits of the screens, written straight into the state.
    void setInput(std::string text);
    void setSource(PreviewSource source);
    void setSelected(std::int32_t index);
    void setTime(float position);
    void setFullscreen(bool on);
    void setReloadCount(std::int32_t count);
    void setDrawn(bool drawn);
    void setFailed(bool failed);
    void setMessage(std::optional<std::string> text);
    /// The room's difficulty entry: the difficulty to aim at, its set and label.
    void setTarget(
        std::optional<std::int64_t> beatmapId, std::optional<std::int64_t> setId, std::optional<std::string> label);
    /// A surface publishes where it lies (`owner` its token), or gives the place up (none).
    void setViewport(const void* owner, std::optional<PreviewViewport> viewport);

    // The page host's part.
    /// A host starts a page: `view` may talk to this controller from now on; the sink is cleared
    /// and the page's flags are reset.
    void attach(const void* view);
    /// The page of `view` has loaded: its command sink is installed while `view` is still attached.
    void installCommandSink(const void* view, CommandSink sink);
    /// The attached host goes: a rate change in progress ends, the view and the sink are cleared,
    /// and the page is neither loaded, drawn nor playing.
    void detach();

    /// One command to the page: {"action","scene"[,"value"]}; nothing without a sink.
    void send(const std::string& action, std::optional<float> value = std::nullopt);
    /// One event of the page (a JSON object as text).
    void receive(const std::string& text);
    void choose(std::int32_t index);
    void nextScene();
    /// Runs `action` (enter or leave full screen, turn the stage) after asking the loaded page
    /// for a still picture, at most snapshotMillis later and only while the scene stands.
    void changeWindow(std::function<void()> action);
    /// The room's entry for one difficulty: the download stops, the preview aims at `target` with
    /// `input` in the field, and the stage keeps the set (choosing the difficulty, or reloading on
    /// it) when it holds that difficulty or its set, else empties; the message says which.
    void aimAt(const PreviewTarget& target, std::string input);
    void cancelSnapshot();
    void acceptSnapshot(const void* view, std::int32_t scene, PreviewSnapshot image);
    /// Makes a downloaded or picked set (`isSkin` false; `setId` none for a picked file), or a
    /// picked skin, current.
    void applyDocument(PreviewDocument document, bool isSkin, std::optional<std::int64_t> setId);
    void resetSkin();
    [[nodiscard]] bool isManiaSelected() const;
    void savePreferences();
    void changeVolume(float volume);
    void changeScrollSpeed(std::int32_t speed);
    void seek(float position);

    // Downloads and the cache.
    void download();
    void cancel();
    void clear();

    // The confirmed rate change.
    void changeRate(bool pitch, float rate);
    void cancelRateWait();
    void changePitch(bool pitch);
    void retryPlayback();

    /// The room leaves the screen for good: the picture wait and the download end, the page is
    /// stopped, the host and the surfaces are let go, and every job ends. Nothing is used after.
    void dispose();

private:
    struct SnapshotWait;
    struct DownloadPlan;

    /// Posts steps to Main that run only while the controller has not been disposed; a worker
    /// holds one instead of the controller.
    class MainPoster {
    public:
        MainPoster(std::weak_ptr<int> alive, PreviewState* self)
            : alive_(std::move(alive))
            , self_(self)
        {
        }
        void operator()(std::function<void(PreviewState&)> step) const;

    private:
        std::weak_ptr<int> alive_;
        PreviewState* self_;
    };

    [[nodiscard]] MainPoster poster() { return MainPoster(alive_, this); }
    void onMain(std::function<void(PreviewState&)> step) { poster()(std::move(step)); }
    void finishSnapshot(const std::shared_ptr<SnapshotWait>& wait);
    void receiveLoaded(const core::json::Value& event);
    void receivePlayback(const core::json::Value& event);
    void receiveError(const core::json::Value& event, const std::string& fallback);
    /// Deletes the picked copy of a skin that is no longer in use, off Main; the skin in use and
    /// the one it replaced while that is unconfirmed stay.
    void discardSkin(const std::optional<PreviewDocument>& skin);
    void finishDownload(std::int32_t generation, const DownloadPlan& plan, const PreviewDocument& document,
        std::int64_t setId, const std::string& label);

    std::shared_ptr<PreviewStorage> storage_;
    std::function<void(const PreviewPreferences&)> onSave_;
    core::Clock& clock_;
    core::Scope::FailureHandler report_;
    PreviewLimits limits_;
    std::string siteHost_;

    core::StateFlow<std::string> input_ { std::string() };
    core::StateFlow<PreviewSource> source_ { PreviewSource::Auto };
    core::StateFlow<std::optional<PreviewDocument>> document_ { std::nullopt };
    core::StateFlow<std::optional<PreviewDocument>> skin_ { std::nullopt };
    core::StateFlow<std::vector<PreviewDifficulty>> difficulties_ { std::vector<PreviewDifficulty> {} };
    core::StateFlow<std::int32_t> selected_ { 0 };
    core::StateFlow<bool> playing_ { false };
    core::StateFlow<bool> loaded_ { false };
    core::StateFlow<float> rate_ { 1.0F };
    core::StateFlow<bool> adjustPitch_;
    core::StateFlow<std::int32_t> scrollSpeed_;
    core::StateFlow<bool> ratePending_ { false };
    core::StateFlow<std::optional<float>> pendingRate_ { std::nullopt };
    core::StateFlow<std::optional<bool>> pendingPitch_ { std::nullopt };
    core::StateFlow<std::optional<std::string>> rateError_ { std::nullopt };
    core::StateFlow<float> volume_ { 0.6F };
    core::StateFlow<float> time_ { 0.0F };
    core::StateFlow<float> duration_ { 1.0F };
    core::StateFlow<std::optional<std::string>> message_ { std::nullopt };
    core::StateFlow<bool> busy_ { false };
    core::StateFlow<std::string> progress_ { std::string() };
    core::StateFlow<std::int32_t> reloadCount_ { 0 };
    core::StateFlow<bool> fullscreen_ { false };
    core::StateFlow<std::optional<PreviewViewport>> viewport_ { std::nullopt };
    core::StateFlow<bool> drawn_ { false };
    core::StateFlow<std::int32_t> scene_ { 0 };
    core::StateFlow<PreviewSnapshot> snapshot_ { nullptr };
    core::StateFlow<bool> failed_ { false };
    core::StateFlow<std::optional<std::int64_t>> beatmapId_ { std::nullopt };
    core::StateFlow<std::optional<std::string>> targetLabel_ { std::nullopt };

    // Plain members, Main only.
    /// Per mirror, the monotonic time until which it is rate-limited.
    std::map<PreviewSource, std::int64_t> limitedUntil_;
    std::optional<core::DelayedPost> rateJob_;
    /// Raised by every change of the sink, so a late withdrawal reaches only the page its request
    /// went to.
    std::uint64_t sinkGeneration_ = 0;
    std::optional<PreviewDocument> previousSkin_;
    std::optional<std::string> pendingMessage_;
    /// The last download's success line, for the next "loaded" that says nothing itself.
    std::optional<std::string> downloadNotice_;
    CommandSink commandSink_;
    const void* viewportOwner_ = nullptr;
    const void* attachedView_ = nullptr;
    std::shared_ptr<SnapshotWait> snapshotWait_;
    std::optional<core::Job> downloadJob_;
    std::optional<std::int64_t> setId_;
    std::optional<std::int64_t> targetSetId_;
    std::int32_t rateRequest_ = 0;
    std::int32_t downloadGeneration_ = 0;
    float lastRate_ = 1.0F;
    bool savedPitch_;
    bool skinPending_ = false;
    bool lastPitch_;
    bool disposed_ = false;

    std::shared_ptr<std::atomic<int>> running_ = std::make_shared<std::atomic<int>>(0);
    /// Posts to Main hold it weakly; disposal lets it go, so nothing late reaches the state.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // Last, so it goes first.
    core::Scope scope_;
};

} // namespace osu::preview
