/*
 * Checks a release feed in the background and publishes the result as an UpdateState. check
 * launches runCheck with a snapshot of the state, which is what a failed or cancelled check falls
 * back on. The mutex guards the task and the startup flag, while the state and the generation live
 * in a block that the running task also holds. A choice of source goes to its file before the
 * state changes.
 */
#include "core/DesktopAppUpdates.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/Bytes.h"
#include "core/CoreTexts.h"
#include "core/ReleaseVersion.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Generation.h"

#include <exception>
#include <new>
#include <utility>

namespace core {

namespace {

constexpr std::string_view kChoiceFileName = "ios-update-channel.txt";

std::string savedSource(const std::string& choiceFile)
{
    try {
        // The text is compared untrimmed: "GitHub" followed by a line break is no known source and
        // gives the default.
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
    // After a failure AVAILABLE with its release stays AVAILABLE, while LATEST drops to IDLE,
    // since the last check no longer confirms it.
    failed.phase = snapshot.phase == UpdatePhase::AVAILABLE && snapshot.browserRelease ? UpdatePhase::AVAILABLE
                                                                                       : UpdatePhase::IDLE;
    failed.error = std::move(message);
    failed.notify = false;
    return failed;
}

} // namespace

// Owned by both the checker and the task's lambda, so it lives until the later of the two lets go.
// identity and feed are const and are read without a lock.
struct DesktopAppUpdates::Shared {
    Shared(ApplicationIdentity id, DesktopReleaseFeed releases, UpdateState initial)
        : identity(std::move(id))
        , feed(std::move(releases))
        , state(std::move(initial))
    {
    }

    const ApplicationIdentity identity;
    const DesktopReleaseFeed feed;
    StateFlow<UpdateState> state;
    Generation generation;
};

// choiceFile_ is declared before shared_ and so is already set when initialState reads through it;
// swapping the two members would use a path not yet constructed.
DesktopAppUpdates::DesktopAppUpdates(
    Scope& scope, ApplicationIdentity identity, std::string choiceFile, DesktopReleaseFeed feed)
    : scope_(scope)
    , choiceFile_(std::move(choiceFile))
    , shared_(std::make_shared<Shared>(std::move(identity), std::move(feed), initialState(choiceFile_)))
{
}

// Cancels without waiting: the check keeps what it uses until it ends.
DesktopAppUpdates::~DesktopAppUpdates()
{
    const std::lock_guard lock(mutex_);
    if (task_) {
        task_->cancel();
    }
}

const ApplicationIdentity& DesktopAppUpdates::identity() const
{
    return shared_->identity;
}

const StateFlow<UpdateState>& DesktopAppUpdates::state() const
{
    return shared_->state;
}

std::unique_ptr<DesktopAppUpdates> DesktopAppUpdates::fromBuild(Scope& scope)
{
    return std::make_unique<DesktopAppUpdates>(scope, ApplicationIdentity::fromContext(),
        appDataDirectory() + "/" + std::string(kChoiceFileName), DesktopReleaseFeed::fromBuild());
}

std::optional<std::string> DesktopAppUpdates::browserUpdateUrl() const
{
    // One copy of the state, so that phase and release belong together even if a check publishes
    // meanwhile.
    const UpdateState current = shared_->state.value();
    if (current.phase == UpdatePhase::AVAILABLE && current.browserRelease) {
        return current.browserRelease->pageUrl;
    }
    return std::nullopt;
}

void DesktopAppUpdates::dismissNotice()
{
    shared_->state.update([](UpdateState current) {
        current.notify = false;
        return current;
    });
}

void DesktopAppUpdates::announceAvailable()
{
    shared_->state.update([](UpdateState current) {
        if (current.phase == UpdatePhase::AVAILABLE && current.browserRelease) {
            current.notify = true;
        }
        return current;
    });
}

Job DesktopAppUpdates::check()
{
    // Held from the test of task_ to its replacement, so two callers cannot both launch; the
    // second gets the first one's job.
    const std::lock_guard lock(mutex_);
    if (task_ && task_->isActive()) {
        return *task_;
    }
    UpdateState snapshot = shared_->state.value();
    std::string source = snapshot.preferredSource;
    const std::uint64_t generation = shared_->generation.advance();
    // The lambda captures shared_ by value and not `this`, because the checker may be destroyed
    // while the task runs.
    task_ = scope_.launch(
        Dispatchers::io(), [shared = shared_, snapshot = std::move(snapshot), source = std::move(source), generation] {
            runCheck(*shared, snapshot, source, generation);
        });
    return *task_;
}

void DesktopAppUpdates::runCheck(
    Shared& shared, const UpdateState& snapshot, const std::string& source, std::uint64_t generation)
{
    // Starting from the snapshot keeps the source and any known release in the state during the
    // check.
    UpdateState checking = snapshot;
    checking.phase = UpdatePhase::CHECKING;
    checking.error.reset();
    checking.notify = false;
    shared.state.set(checking);
    try {
        const BrowserReleaseInfo release = withTimeout(kCheckLimitMillis, [&] { return shared.feed.latest(source); });
        // A cancel that came while the feed was returning still takes effect here, before anything
        // is published.
        ensureActive();
        if (!shared.generation.isCurrent(generation)) {
            return;
        }
        // A fresh state carries nothing over from the snapshot, so the source has to be put back
        // explicitly.
        UpdateState found;
        found.phase = isNewerRelease(shared.identity, release) ? UpdatePhase::AVAILABLE : UpdatePhase::LATEST;
        found.preferredSource = source;
        found.browserRelease = release;
        shared.state.set(std::move(found));
    } catch (const TimeoutCancelled&) {
        // withTimeout reports a cancellation of the task itself as plain Cancelled, so this is the limit.
        if (shared.generation.isCurrent(generation)) {
            shared.state.set(failedState(snapshot, texts::updateCheckTimedOut(source)));
        }
    } catch (const Cancelled&) {
        // Without this restore the state would stay at CHECKING after a cancel. The exception then
        // goes on, so the job itself ends as cancelled.
        if (shared.generation.isCurrent(generation)) {
            UpdateState restored = snapshot;
            restored.notify = false;
            shared.state.set(std::move(restored));
        }
        throw;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is a std::exception too; this handler has to come first, or running out
        // of memory would be reported as a failed check.
        throw;
    } catch (const std::exception&) {
        if (shared.generation.isCurrent(generation)) {
            shared.state.set(failedState(snapshot, texts::updateCheckFailed(source)));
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
            // Test and set happen under one lock, so of several startup callers just one starts a
            // check. A later call with `reuseStartup` waits for the task at hand, while a call
            // without it goes through check every time.
            if (reuseStartup && !startupChecked_) {
                startupChecked_ = true;
                start = true;
            }
        }
        // The lock above is released by now because check takes the same mutex, and std::mutex is
        // not recursive.
        if (start) {
            static_cast<void>(check());
        }
        const std::lock_guard lock(mutex_);
        task = task_;
    }
    // Joins a copy of the job with the mutex released; holding it would block check and
    // selectSource for the whole wait.
    if (task) {
        task->join();
    }
    // Throws if the waiting caller was itself cancelled, so it does not take the state's error for
    // an answer.
    ensureActive();
    return shared_->state.value().error;
}

void DesktopAppUpdates::selectSource(std::string_view source)
{
    if (!isReleaseSource(source)) {
        return;
    }
    // Held through the file write, so no check can start with the old source while the new one is
    // being saved.
    const std::lock_guard lock(mutex_);
    if (shared_->state.value().preferredSource == source || (task_ && task_->isActive())) {
        return;
    }
    try {
        AtomicDataFile(choiceFile_).write(bytesOf(source));
    } catch (const std::exception&) {
        shared_->state.update([](UpdateState current) {
            current.error = std::string(texts::kUpdateSourceUnsaved);
            return current;
        });
        return;
    }
    shared_->generation.advance();
    // A release found at the old source is dropped with the rest of the state, so the new source
    // starts with nothing on offer until it is checked.
    UpdateState reset;
    reset.preferredSource = std::string(source);
    shared_->state.set(std::move(reset));
}

} // namespace core
