#include "osu/preview/PreviewState.h"

#include "osu/preview/PreviewCommands.h"
#include "osu/preview/PreviewFailure.h"
#include "osu/preview/PreviewStorage.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <algorithm>
#include <cmath>

namespace osu::preview {

namespace {

/// `value` held to lo..hi; NaN, which no bound holds, is taken as lo.
float clampFloat(float value, float lo, float hi)
{
    return std::isnan(value) ? lo : std::clamp(value, lo, hi);
}

} // namespace

/// One window change waiting for the stage's picture.
struct PreviewState::SnapshotWait {
    std::int32_t scene = 0;
    std::function<void()> action;
    core::DelayedPost timer;
    bool finished = false;
};

PreviewState::PreviewState(Environment environment)
    : storage_(std::move(environment.storage))
    , onSave_(std::move(environment.onSave))
    , clock_(environment.clock)
    , report_(std::move(environment.report))
    , limits_(environment.limits)
    , siteHost_(std::move(environment.siteHost))
    , adjustPitch_(environment.preferences.adjustPitch)
    , scrollSpeed_(std::clamp(environment.preferences.scrollSpeed, 1, 40))
    , savedPitch_(environment.preferences.adjustPitch)
    , lastPitch_(environment.preferences.adjustPitch)
    , scope_(
          [report = report_](std::exception_ptr failure) {
              if (report) {
                  report(std::move(failure));
              }
          },
          environment.clock)
{
}

PreviewState::~PreviewState()
{
    if (!disposed_) {
        dispose();
    }
}

void PreviewState::MainPoster::operator()(std::function<void(PreviewState&)> step) const
{
    core::Dispatchers::main().post([alive = alive_, self = self_, step = std::move(step)] {
        // The controller lives and dies on Main: while its token lives, so does it.
        if (alive.lock()) {
            step(*self);
        }
    });
}

std::string previewFailureText(
    std::exception_ptr failure, const std::string& general, const core::Scope::FailureHandler& report)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& known) {
        if (std::optional<std::string> text = knownPreviewFailureText(known)) {
            return *text;
        }
    } catch (...) {
    }
    if (report) {
        report(failure);
    }
    return general;
}

void PreviewState::setInput(std::string text)
{
    input_.set(std::move(text));
}

void PreviewState::setSource(PreviewSource source)
{
    source_.set(source);
}

void PreviewState::setSelected(std::int32_t index)
{
    selected_.set(index);
}

void PreviewState::setTime(float position)
{
    time_.set(position);
}

void PreviewState::setFullscreen(bool on)
{
    fullscreen_.set(on);
}

void PreviewState::setReloadCount(std::int32_t count)
{
    reloadCount_.set(count);
}

void PreviewState::setDrawn(bool drawn)
{
    drawn_.set(drawn);
}

void PreviewState::setFailed(bool failed)
{
    failed_.set(failed);
}

void PreviewState::setMessage(std::optional<std::string> text)
{
    message_.set(std::move(text));
}

void PreviewState::setTarget(
    std::optional<std::int64_t> beatmapId, std::optional<std::int64_t> setId, std::optional<std::string> label)
{
    beatmapId_.set(beatmapId);
    targetSetId_ = setId;
    targetLabel_.set(std::move(label));
}

void PreviewState::setViewport(const void* owner, std::optional<PreviewViewport> viewport)
{
    viewportOwner_ = viewport ? owner : nullptr;
    viewport_.set(std::move(viewport));
}

void PreviewState::attach(const void* view)
{
    attachedView_ = view;
    commandSink_ = {};
    ++sinkGeneration_;
    loaded_.set(false);
    drawn_.set(false);
    playing_.set(false);
    failed_.set(false);
}

void PreviewState::installCommandSink(const void* view, CommandSink sink)
{
    if (view == nullptr || view != attachedView_) {
        return;
    }
    commandSink_ = std::move(sink);
    ++sinkGeneration_;
}

void PreviewState::detach()
{
    cancelRateWait();
    attachedView_ = nullptr;
    commandSink_ = {};
    ++sinkGeneration_;
    loaded_.set(false);
    drawn_.set(false);
    playing_.set(false);
}

void PreviewState::send(const std::string& action, std::optional<float> value)
{
    if (!commandSink_) {
        return;
    }
    // A copy: the page may answer at once, and an answer may replace the sink.
    const CommandSink sink = commandSink_;
    sink(commandText(action, scene_.value(), value));
}

void PreviewState::choose(std::int32_t index)
{
    if (index == selected_.value()) {
        return;
    }
    const std::vector<PreviewDifficulty> list = difficulties_.value();
    const auto chosen
        = std::find_if(list.begin(), list.end(), [index](const PreviewDifficulty& d) { return d.index == index; });
    if (chosen == list.end()) {
        return;
    }
    beatmapId_.set(chosen->beatmapId);
    targetLabel_.set(chosen->label);
    selected_.set(index);
    time_.set(0.0F);
    nextScene();
    send("choose", static_cast<float>(index));
}

void PreviewState::nextScene()
{
    cancelSnapshot();
    cancelRateWait();
    ++rateRequest_;
    rateError_.set(std::nullopt);
    scene_.set(scene_.value() + 1);
    snapshot_.set(nullptr);
    drawn_.set(false);
    failed_.set(false);
    loaded_.set(false);
    playing_.set(false);
}

void PreviewState::changeWindow(std::function<void()> action)
{
    cancelSnapshot();
    if (!loaded_.value() || !commandSink_) {
        action();
        return;
    }
    auto wait = std::make_shared<SnapshotWait>();
    wait->scene = scene_.value();
    wait->action = std::move(action);
    snapshotWait_ = wait;
    wait->timer = core::Dispatchers::main().postDelayed(
        limits_.snapshotMillis, [weak = std::weak_ptr<int>(alive_), self = this, wait] {
            if (weak.lock()) {
                self->finishSnapshot(wait);
            }
        });
    send("snapshot", 1.0F);
}

void PreviewState::cancelSnapshot()
{
    if (snapshotWait_) {
        snapshotWait_->finished = true;
        snapshotWait_->timer.cancel();
        snapshotWait_.reset();
    }
}

void PreviewState::acceptSnapshot(const void* view, std::int32_t scene, PreviewSnapshot image)
{
    if (view == nullptr || view != attachedView_ || scene != scene_.value()) {
        return;
    }
    snapshot_.set(std::move(image));
    if (const std::shared_ptr<SnapshotWait> wait = snapshotWait_) {
        // Ends the wait now instead of at its time limit, once this call has returned.
        wait->timer.cancel();
        onMain([wait](PreviewState& self) { self.finishSnapshot(wait); });
    }
}

void PreviewState::finishSnapshot(const std::shared_ptr<SnapshotWait>& wait)
{
    if (wait->finished) {
        return;
    }
    wait->finished = true;
    wait->timer.cancel();
    if (scene_.value() == wait->scene && document_.value()) {
        wait->action();
    }
    if (snapshotWait_ == wait) {
        snapshotWait_.reset();
    }
}

void PreviewState::applyDocument(PreviewDocument document, bool isSkin, std::optional<std::int64_t> setId)
{
    if (isSkin) {
        previousSkin_ = skin_.value();
        skinPending_ = true;
        skin_.set(std::move(document));
    } else {
        document_.set(std::move(document));
        setId_ = setId;
        difficulties_.set({});
        selected_.set(0);
        time_.set(0.0F);
    }
    message_.set(std::nullopt);
    downloadNotice_.reset();
    nextScene();
    reloadCount_.set(reloadCount_.value() + 1);
}

void PreviewState::resetSkin()
{
    const std::optional<PreviewDocument> dropped = skin_.value();
    skin_.set(std::nullopt);
    previousSkin_.reset();
    skinPending_ = false;
    discardSkin(dropped);
    nextScene();
    reloadCount_.set(reloadCount_.value() + 1);
}

bool PreviewState::isManiaSelected() const
{
    const std::vector<PreviewDifficulty> list = difficulties_.value();
    const std::int32_t index = selected_.value();
    const auto chosen
        = std::find_if(list.begin(), list.end(), [index](const PreviewDifficulty& d) { return d.index == index; });
    return chosen != list.end() && chosen->mode == 3;
}

void PreviewState::savePreferences()
{
    if (onSave_) {
        onSave_(PreviewPreferences { savedPitch_, scrollSpeed_.value() });
    }
}

void PreviewState::changeVolume(float volume)
{
    volume_.set(clampFloat(volume, 0.0F, 1.0F));
    send("volume", volume_.value());
}

void PreviewState::changeScrollSpeed(std::int32_t speed)
{
    scrollSpeed_.set(std::clamp(speed, 1, 40));
    savePreferences();
    send("scroll", static_cast<float>(scrollSpeed_.value()));
}

void PreviewState::seek(float position)
{
    send("seek", clampFloat(position, 0.0F, duration_.value()));
}

void PreviewState::dispose()
{
    if (disposed_) {
        return;
    }
    cancelSnapshot();
    cancel();
    send("stop");
    attachedView_ = nullptr;
    commandSink_ = {};
    ++sinkGeneration_;
    snapshot_.set(nullptr);
    viewportOwner_ = nullptr;
    viewport_.set(std::nullopt);
    fullscreen_.set(false);
    if (rateJob_) {
        rateJob_->cancel();
        rateJob_.reset();
    }
    scope_.cancel();
    alive_.reset();
    disposed_ = true;
}

} // namespace osu::preview
