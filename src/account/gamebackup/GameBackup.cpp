#include "account/gamebackup/GameBackup.h"

#include "account/gamebackup/GameBackupTexts.h"

#include "account/gamebackup/BackupFailures.h"
#include "account/gamebackup/QqCheckReply.h"

#include "account/AccountId.h"
#include "account/PlatformHelpers.h"

#include "core/Failure.h"
#include "core/async/ChannelClosed.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "djmax/data/Repository.h"

#include <algorithm>
#include <map>
#include <utility>

namespace account::gamebackup {

using backup::BackupJournal;
using backup::GameBackupState;

/// What the automatic trigger watches: a change of any part asks for a synchronisation.
struct TriggerKey {
    bool initialized = false;
    std::string qq;
    std::int64_t userNo = 0;
    bool demoMode = false;
    std::map<std::int32_t, std::int64_t> snapshots;
    std::size_t histories = 0;
    std::optional<std::int64_t> confirmed;

    friend bool operator==(const TriggerKey&, const TriggerKey&) = default;

    static TriggerKey of(const djmax::Repository& repository)
    {
        const djmax::AppData data = repository.data().value();
        TriggerKey key { data.initialized, data.preferences.qq, data.preferences.userNo, data.preferences.demoMode, {},
            data.histories->size(), std::nullopt };
        for (const auto& [button, snapshot] : data.snapshots) {
            key.snapshots.emplace(button, snapshot->queriedAt);
        }
        if (const auto confirmed = repository.confirmedName().value()) {
            key.confirmed = confirmed->userNo;
        }
        return key;
    }
};

GameBackup::GameBackup(ForgetAvatar forgetAvatar, std::string uid, djmax::Repository& repository,
    backup::BackupRemote remote, CurrentOwner currentOwner, core::AtomicDataFile journalFile)
    : forgetAvatar_(std::move(forgetAvatar))
    , uid_(std::move(uid))
    , repository_(repository)
    , remote_(std::move(remote))
    , currentOwner_(std::move(currentOwner))
    , journalFile_(std::move(journalFile))
{
    core::require(isAccountId(uid_));
}

GameBackup::~GameBackup()
{
    close();
}

void GameBackup::start(core::Scope& graph)
{
    std::lock_guard hold(lock_);
    core::check(!scope_ && !closed_);
    scope_.emplace(graph.child());
    followers_ = std::make_unique<core::ScopeDispatcher>(*scope_, core::Dispatchers::io());
    // The trigger's first request is queued before the loop can take anything, so the requests
    // made before start merge with it.
    follow();
    scope_->launch(core::Dispatchers::io(), [self = shared_from_this()] { self->runLoop(); });
}

void GameBackup::sync()
{
    bool expected = false;
    if (pending_.compare_exchange_strong(expected, true)) {
        static_cast<void>(commands_.trySend(SyncCommand {}));
    }
}

void GameBackup::resolve(bool local)
{
    const std::optional<backup::QqBackupConflict> shown = state_.value().conflict;
    if (shown) {
        static_cast<void>(commands_.trySend(ResolveCommand { *shown, local }));
    }
}

std::optional<std::string> GameBackup::checkQq()
{
    return askQq()->await();
}

std::shared_ptr<QqCheckReply> GameBackup::askQq()
{
    ensureOwner();
    std::lock_guard hold(lock_);
    if (pendingCheck_ == nullptr || pendingCheck_->isCompleted()) {
        pendingCheck_ = std::make_shared<QqCheckReply>();
        if (!commands_.trySend(ProfileCommand { pendingCheck_ })) {
            pendingCheck_->complete(std::string(kQqSyncUnavailable));
        }
    }
    return pendingCheck_;
}

void GameBackup::close()
{
    std::lock_guard hold(lock_);
    closed_ = true;
    dataFeed_.cancel();
    confirmedFeed_.cancel();
    if (scope_) {
        scope_->cancel();
    }
    commands_.close();
    if (pendingCheck_ != nullptr) {
        pendingCheck_->cancel(core::Cancelled());
    }
}

BackupJournal GameBackup::journal() const
{
    std::lock_guard hold(journalMutex_);
    return journal_;
}

void GameBackup::ensureOwner() const
{
    if (currentOwner_() != uid_) {
        throw core::Cancelled(std::string(kAccountSwitched));
    }
}

void GameBackup::saveJournal(const BackupJournal& journal)
{
    journalFile_.write(core::bytesOf(backup::encodeBackupJournal(journal)));
    std::lock_guard hold(journalMutex_);
    journal_ = journal;
}

void GameBackup::updateState(const std::function<void(GameBackupState&)>& change)
{
    state_.update([&change](GameBackupState state) {
        change(state);
        return state;
    });
}

void GameBackup::follow()
{
    // The key of the moment asks for the first synchronisation; the feeds then pass only changes.
    lastKey_ = std::make_unique<TriggerKey>(TriggerKey::of(repository_));
    sync();
    const std::weak_ptr<GameBackup> weak = weak_from_this();
    const auto onChange = [weak] {
        if (const std::shared_ptr<GameBackup> self = weak.lock()) {
            self->triggered(TriggerKey::of(self->repository_));
        }
    };
    dataFeed_ = repository_.data().subscribe(*followers_, [onChange](const djmax::AppData&) { onChange(); });
    confirmedFeed_ = repository_.confirmedName().subscribe(
        *followers_, [onChange](const std::optional<djmax::ConfirmedPlayer>&) { onChange(); });
}

void GameBackup::triggered(const TriggerKey& key)
{
    {
        std::lock_guard hold(lock_);
        if (closed_ || (lastKey_ != nullptr && *lastKey_ == key)) {
            return;
        }
        lastKey_ = std::make_unique<TriggerKey>(key);
    }
    sync();
}

void GameBackup::readJournal()
{
    try {
        const BackupJournal read = backup::decodeBackupJournal(readTextCapped(journalFile_, JOURNAL_MAX_BYTES));
        std::lock_guard hold(journalMutex_);
        journal_ = read;
    } catch (const core::IoError& failure) {
        if (!failure.notFound()) {
            throw;
        }
    }
}

void GameBackup::runLoop()
{
    try {
        readJournal();
    } catch (const std::exception&) {
        // The file is left as it is until the next write replaces it.
        {
            std::lock_guard hold(journalMutex_);
            journal_ = BackupJournal {};
        }
        state_.set(GameBackupState { false, 0, std::string(kStateReset), std::nullopt });
    }
    const std::int64_t lastSuccess = journal().lastSuccess;
    updateState([lastSuccess](GameBackupState& state) { state.lastSuccess = lastSuccess; });

    std::int64_t backoff = FIRST_RETRY_MILLIS;
    for (;;) {
        std::optional<BackupCommand> command;
        try {
            command = commands_.receive();
        } catch (const core::ChannelClosed&) {
            return;
        }
        if (std::holds_alternative<SyncCommand>(*command)) {
            pending_ = false;
        }
        runCommand(*command, backoff);
    }
}

void GameBackup::runCommand(const BackupCommand& command, std::int64_t& backoff)
{
    const auto* profile = std::get_if<ProfileCommand>(&command);
    std::optional<std::int64_t> retryWait;
    try {
        core::delay(DEBOUNCE_MILLIS);
        const std::int64_t wait = retryAt_ - core::currentClock().monotonicMillis();
        if (wait >= 1) {
            core::delay(wait);
        }
        ensureOwner();
        updateState([](GameBackupState& state) { state.busy = true; });
        synchronize(command);
        if (profile != nullptr) {
            const bool inStep = !state_.value().conflict.has_value();
            profile->result->complete(inStep ? std::nullopt : std::optional<std::string>(kConflictAnswer));
        } else {
            retryAt_ = 0;
            if (retryJob_) {
                retryJob_->cancel();
                retryJob_.reset();
            }
            backoff = FIRST_RETRY_MILLIS;
        }
    } catch (const core::Cancelled& cancellation) {
        if (profile != nullptr) {
            profile->result->cancel(cancellation);
        }
        updateState([](GameBackupState& state) { state.busy = false; });
        throw;
    } catch (const std::exception& failure) {
        retryWait = failed(command, failure, backoff);
    } catch (...) {
        if (profile != nullptr) {
            profile->result->cancel(core::Cancelled());
        }
        updateState([](GameBackupState& state) { state.busy = false; });
        throw;
    }
    updateState([](GameBackupState& state) { state.busy = false; });
    // Once the run has ended, so that its retry never overlaps it.
    if (retryWait) {
        scheduleRetry(*retryWait);
    }
}

std::optional<std::int64_t> GameBackup::failed(
    const BackupCommand& command, const std::exception& failure, std::int64_t& backoff)
{
    const std::optional<std::string> text = backupFailureText(failure);
    if (!text && dynamic_cast<const core::Failure*>(&failure) == nullptr) {
        // Not a failure of ours with a text for users: a fault of the app, which its handler hears of.
        report(std::current_exception());
    }
    const std::int64_t retryAfter = static_cast<std::int64_t>(retryAfterSeconds(failure)) * 1000;
    const std::int64_t now = core::currentClock().monotonicMillis();
    if (const auto* profile = std::get_if<ProfileCommand>(&command)) {
        profile->result->complete(text.value_or(std::string(kQqSyncUnfinished)));
        retryAt_ = std::max(retryAt_, now + retryAfter);
        updateState([](GameBackupState& state) { state.message = kQqSyncUnfinishedKept; });
        return std::nullopt;
    }
    const std::string message = text.value_or(std::string(kBackupUnfinished)) + std::string(kKeptRetrying);
    updateState([&message](GameBackupState& state) { state.message = message; });
    const std::int64_t wait = std::max(backoff, retryAfter);
    retryAt_ = now + wait;
    backoff = std::min(2 * backoff, MAX_RETRY_MILLIS);
    return wait;
}

void GameBackup::scheduleRetry(std::int64_t waitMillis)
{
    if (retryJob_) {
        retryJob_->cancel();
    }
    std::lock_guard hold(lock_);
    if (!scope_) {
        return;
    }
    retryJob_ = scope_->launch(core::Dispatchers::io(), [weak = weak_from_this(), waitMillis] {
        core::delay(waitMillis);
        if (const std::shared_ptr<GameBackup> self = weak.lock()) {
            self->sync();
        }
    });
}

void GameBackup::report(std::exception_ptr failure)
{
    std::lock_guard hold(lock_);
    if (scope_) {
        scope_->launch(core::Dispatchers::io(), [failure] { std::rethrow_exception(failure); });
    }
}

} // namespace account::gamebackup
