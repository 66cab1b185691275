#include "core/DesktopAppUpdates.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/Bytes.h"
#include "core/ReleaseVersion.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"

#include <exception>
#include <new>
#include <utility>

namespace core {

namespace {

constexpr std::string_view kChoiceFileName = "ios-update-channel.txt";

std::string savedSource(const std::string& choiceFile)
{
    try {
        std::string saved = textOf(AtomicDataFile(choiceFile).read());
        if (isReleaseSource(saved)) {
            return saved;
        }
    } catch (const std::exception&) {
        // No file, or one that cannot be read: the default source.
    }
    return std::string(kZozSource);
}

UpdateState initialState(const std::string& choiceFile)
{
    UpdateState state;
    state.preferredSource = savedSource(choiceFile);
    return state;
}

// A failed check keeps what was known; an available release stays on offer.
UpdateState failedState(const UpdateState& snapshot, std::string message)
{
    UpdateState failed = snapshot;
    failed.phase = snapshot.phase == UpdatePhase::AVAILABLE && snapshot.browserRelease ? UpdatePhase::AVAILABLE
                                                                                       : UpdatePhase::IDLE;
    failed.error = std::move(message);
    failed.notify = false;
    return failed;
}

} // namespace

DesktopAppUpdates::DesktopAppUpdates(
    Scope& scope, ApplicationIdentity identity, std::string choiceFile, DesktopReleaseFeed feed)
    : scope_(scope)
    , identity_(std::move(identity))
    , choiceFile_(std::move(choiceFile))
    , feed_(std::move(feed))
    , state_(initialState(choiceFile_))
{
}

std::unique_ptr<DesktopAppUpdates> DesktopAppUpdates::fromBuild(Scope& scope)
{
    return std::make_unique<DesktopAppUpdates>(scope, ApplicationIdentity::fromContext(),
        appDataDirectory() + "/" + std::string(kChoiceFileName), DesktopReleaseFeed::fromBuild());
}

std::optional<std::string> DesktopAppUpdates::browserUpdateUrl() const
{
    const UpdateState current = state_.value();
    if (current.phase == UpdatePhase::AVAILABLE && current.browserRelease) {
        return current.browserRelease->pageUrl;
    }
    return std::nullopt;
}

void DesktopAppUpdates::dismissNotice()
{
    state_.update([](UpdateState current) {
        current.notify = false;
        return current;
    });
}

void DesktopAppUpdates::announceAvailable()
{
    state_.update([](UpdateState current) {
        if (current.phase == UpdatePhase::AVAILABLE && current.browserRelease) {
            current.notify = true;
        }
        return current;
    });
}

Job DesktopAppUpdates::check()
{
    const std::lock_guard lock(mutex_);
    if (task_ && task_->isActive()) {
        return *task_;
    }
    UpdateState snapshot = state_.value();
    std::string source = snapshot.preferredSource;
    const std::uint64_t generation = generation_.advance();
    task_ = scope_.launch(
        Dispatchers::io(), [this, snapshot = std::move(snapshot), source = std::move(source), generation] {
            runCheck(snapshot, source, generation);
        });
    return *task_;
}

void DesktopAppUpdates::runCheck(const UpdateState& snapshot, const std::string& source, std::uint64_t generation)
{
    UpdateState checking = snapshot;
    checking.phase = UpdatePhase::CHECKING;
    checking.error.reset();
    checking.notify = false;
    state_.set(checking);
    try {
        const BrowserReleaseInfo release = withTimeout(kCheckLimitMillis, [&] { return feed_.latest(source); });
        ensureActive();
        if (!generation_.isCurrent(generation)) {
            return;
        }
        UpdateState found;
        found.phase = isNewerRelease(identity_, release) ? UpdatePhase::AVAILABLE : UpdatePhase::LATEST;
        found.preferredSource = source;
        found.browserRelease = release;
        state_.set(std::move(found));
    } catch (const TimeoutCancelled&) {
        // withTimeout reports a cancellation of the task itself as plain Cancelled, so this is the limit.
        if (generation_.isCurrent(generation)) {
            state_.set(failedState(snapshot, source + " 检查超时，请稍后重试"));
        }
    } catch (const Cancelled&) {
        if (generation_.isCurrent(generation)) {
            UpdateState restored = snapshot;
            restored.notify = false;
            state_.set(std::move(restored));
        }
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        if (generation_.isCurrent(generation)) {
            state_.set(failedState(snapshot, source + " 检查失败，请检查网络后重试"));
        }
    }
}

std::optional<std::string> DesktopAppUpdates::checkAndWait(bool reuseStartup)
{
    std::optional<Job> task;
    {
        bool start = !reuseStartup;
        {
            const std::lock_guard lock(mutex_);
            if (reuseStartup && !startupChecked_) {
                startupChecked_ = true;
                start = true;
            }
        }
        if (start) {
            static_cast<void>(check());
        }
        const std::lock_guard lock(mutex_);
        task = task_;
    }
    if (task) {
        task->join();
    }
    ensureActive();
    return state_.value().error;
}

void DesktopAppUpdates::selectSource(std::string_view source)
{
    if (!isReleaseSource(source)) {
        return;
    }
    const std::lock_guard lock(mutex_);
    if (state_.value().preferredSource == source || (task_ && task_->isActive())) {
        return;
    }
    try {
        AtomicDataFile(choiceFile_).write(bytesOf(source));
    } catch (const std::exception&) {
        state_.update([](UpdateState current) {
            current.error = "更新渠道暂未保存，请重试";
            return current;
        });
        return;
    }
    generation_.advance();
    UpdateState reset;
    reset.preferredSource = std::string(source);
    state_.set(std::move(reset));
}

} // namespace core
