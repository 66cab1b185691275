// Repository: the record refresh, from the player's identity to the published snapshots.

#include "djmax/data/Repository.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/ArchiveException.h"
#include "djmax/data/RecordChanges.h"
#include "djmax/data/RefreshFailure.h"
#include "djmax/data/StoredRecords.h"

#include "djmax/domain/KeyModes.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/TextFormat.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/text/Whitespace.h"

#include <cmath>
#include <utility>

namespace djmax {
namespace {

/// The cancellation of a refresh whose player was replaced while it ran; never shown.
constexpr const char* kPlayerChanged = "Player changed";

// Throws on NaN, infinity or a negative value before it can reach the database; zero is accepted.
void checkDjClass(const DjClass& djClass)
{
    core::require(djClass.success && std::isfinite(djClass.djPowerSum) && djClass.djPowerSum >= 0
        && std::isfinite(djClass.djPowerConversion) && djClass.djPowerConversion >= 0);
}

} // namespace

// Collected completely before anything is stored, so a failure on one key mode discards the
// answers for all of them.
struct Repository::FetchedRecords {
    std::string nickname;
    std::int64_t userNo = 0;
    std::vector<Snapshot> snapshots;
};

// Starts a refresh in the background and returns at once. The mutex covers both the check and the
// launch, so two callers cannot each start a job; while one is active, a further request is
// dropped, even a manual one.
void Repository::refresh(bool manual)
{
    std::lock_guard lock(refreshJobMutex_);
    if (refreshJob_ && refreshJob_->isActive()) {
        return;
    }
    const Preferences preferences = dataState_.value().preferences;
    if (preferences.demoMode) {
        refreshJob_ = scope_.launch(core::Dispatchers::compute(), [this, manual] {
            // Demo mode may have been left meanwhile; its data must not come back then.
            dataState_.update([this](AppData data) {
                return data.preferences.demoMode ? withDemoData(std::move(data), clock_.wallMillis()) : data;
            });
            if (manual) {
                messages_.tryEmit("演示数据已就绪");
            }
        });
        return;
    }
    if (preferences.method == "nickname" && core::text::isBlank(preferences.nickname)) {
        if (manual) {
            messages_.tryEmit("先设置查分玩家");
        }
        return;
    }
    (void)launchRefresh(manual, { BUTTONS.begin(), BUTTONS.end() }, preferences, std::nullopt);
}

// Unlike refresh, this does not look for a running job: refreshForExport waits for those first and
// needs a job of its own to await.
core::Deferred<AppData> Repository::startRefresh(
    bool manual, std::vector<std::int32_t> buttons, Preferences preferences, std::optional<std::int64_t> expected)
{
    std::lock_guard lock(refreshJobMutex_);
    return launchRefresh(manual, std::move(buttons), std::move(preferences), expected);
}

// The caller must hold refreshJobMutex_, since refreshJob_ is replaced here.
core::Deferred<AppData> Repository::launchRefresh(
    bool manual, std::vector<std::int32_t> buttons, Preferences preferences, std::optional<std::int64_t> expected)
{
    // Taken before the job is scheduled, so a player change between launch and the first step
    // already makes it stale.
    games::GameRequestToken ticket = requestGate_.token(core::decimalText(preferences.userNo));
    // Shared with the job, which outlives this call.
    auto request = std::make_shared<const RefreshRequest>(
        RefreshRequest { manual, std::move(buttons), std::move(preferences), expected, std::move(ticket) });
    core::Deferred<AppData> job
        = scope_.async(core::Dispatchers::io(), [this, request] { return runRefresh(*request); });
    refreshJob_ = job;
    return job;
}

// Gives out a copy, so that callers can join the job without holding the mutex.
std::optional<core::Job> Repository::currentRefreshJob()
{
    std::lock_guard lock(refreshJobMutex_);
    return refreshJob_;
}

// Waits for the job to end, not just for the cancel request. Do not call it with backupLock_ held:
// the job may be waiting for that lock in storeAndPublish.
void Repository::cancelRefreshAndWait()
{
    if (const std::optional<core::Job> job = currentRefreshJob()) {
        job->cancel();
        job->join();
    }
}

// The ticket is checked inside the update, against the same state the change is applied to. With a
// stale ticket the state goes back unchanged.
void Repository::publishFor(const games::GameRequestToken& ticket, const std::function<void(AppData&)>& change)
{
    dataState_.update([&](AppData data) {
        if (requestGate_.isCurrent(ticket)) {
            change(data);
        }
        return data;
    });
}

// Runs one refresh: fetch everything, then store and publish. Each way out clears the busy flag,
// unless the ticket is stale.
AppData Repository::runRefresh(const RefreshRequest& request)
{
    // Every write below goes through the ticket: a refresh whose player was replaced meanwhile
    // leaves the published state, its error included, to the operation that replaced it.
    const auto settle = [&] { publishFor(request.ticket, [](AppData& data) { data.busy = false; }); };
    publishFor(request.ticket, [](AppData& data) {
        data.busy = true;
        data.error.reset();
    });
    try {
        FetchedRecords fetched = fetchRecords(request);
        AppData published = storeAndPublish(request, fetched);
        settle();
        return published;
    } catch (const core::Cancelled&) {
        // A cancellation passes on as it is, with no error published and no message sent.
        settle();
        throw;
    } catch (const std::exception& failure) {
        // The same text goes to the published error, to the message if the refresh was manual, and
        // to whoever awaits the job through the exception below.
        const std::string text = refreshFailureText(failure);
        if (requestGate_.isCurrent(request.ticket)) {
            publishFor(request.ticket, [&](AppData& data) { data.error = text; });
            if (request.manual) {
                messages_.tryEmit(text);
            }
        }
        settle();
        throw ArchiveException(text);
    }
}

// Asks the archive for the scores, class and tier of each requested key mode and insists that all
// answers name one player. Nothing is stored here.
Repository::FetchedRecords Repository::fetchRecords(const RefreshRequest& request)
{
    FetchedRecords fetched;
    std::optional<std::int64_t> known;
    if (request.preferences.method == "token") {
        const std::optional<std::string> token = tokenVault_.read();
        if (!token) {
            throw ArchiveException("先配置 Token");
        }
        const Identity identity = api_.identity(*token);
        if (!identity.success || identity.userNo < 1 || core::text::isBlank(identity.nickname)) {
            throw ArchiveException("身份资料无效");
        }
        // With a token, the nickname and number come from the identity answer, not from the
        // preferences, which may be out of date.
        fetched.nickname = identity.nickname;
        known = identity.userNo;
    } else {
        fetched.nickname = request.preferences.nickname;
        if (request.preferences.userNo >= 1) {
            known = request.preferences.userNo;
        }
    }
    // The caller's number goes first, then the known one. With neither, as after configure sets 0,
    // the first scores answer decides: if it says 42, all later answers must say 42.
    std::optional<std::int64_t> expected = request.expected ? request.expected : known;

    for (const std::int32_t button : request.buttons) {
        Scores scores = api_.scores(fetched.nickname, button);
        if (!expected) {
            expected = scores.userNo;
        }
        std::optional<DjClass> djClass = api_.djClass(fetched.nickname, button);
        std::optional<Tier> tier = api_.tier(fetched.nickname, button);
        // A missing class or tier is accepted, but one that is present must carry the expected
        // number. Otherwise records of two players could end up under one.
        if (scores.button != button || scores.userNo != *expected || (djClass && djClass->userNo != *expected)
            || (tier && tier->userNo != *expected)) {
            throw ArchiveException("玩家身份已变化，请重试");
        }
        if (djClass) {
            checkDjClass(*djClass);
        }
        fetched.snapshots.push_back(
            Snapshot { std::move(scores), std::move(djClass), std::move(tier), clock_.wallMillis() });
    }
    // Fails if no key mode was requested and no number was known.
    core::check(expected.has_value());
    fetched.userNo = *expected;
    return fetched;
}

// Compares the fetched records with the stored ones, commits them, then updates the preferences
// and the published state, in that order.
AppData Repository::storeAndPublish(const RefreshRequest& request, FetchedRecords& fetched)
{
    // Repeated between the steps because the player can be replaced during any of them. It throws
    // a cancellation, so runRefresh reports no error for it.
    const auto stayCurrent = [&] {
        core::ensureActive();
        if (!requestGate_.isCurrent(request.ticket)) {
            throw core::Cancelled(kPlayerChanged);
        }
    };
    stayCurrent();
    // Taken only after the network requests, so that slow answers do not hold up a backup or
    // restore.
    core::FairMutex::Guard backup(backupLock_);
    const std::int64_t userNo = fetched.userNo;
    // Has to be read before storeRefresh; afterwards the stored snapshots would be the fetched
    // ones and the count of changes would be lost.
    const std::vector<Snapshot> stored = decodeSnapshots(dao_.snapshots(userNo));
    const std::int32_t changed = countChangedRecords(fetched.snapshots, stored);
    std::vector<RecommendationEvent> events
        = observeEvents(dao_.events(userNo), fetched.snapshots, clock_.wallMillis());
    storeRefresh(*database_, userNo, fetched.snapshots, events);
    // Written only after the commit, so a failed commit never leaves the preferences naming records
    // that were not stored.
    stayCurrent();
    prefs_.identity(fetched.nickname, request.preferences.method, userNo);
    // Read back after the commit, so the published curve includes the points this refresh has just
    // added.
    std::vector<CurveSnapshot> histories = decodeHistory(dao_.history(userNo));
    stayCurrent();

    publishFor(request.ticket, [&](AppData& data) {
        // Replaces only the key modes that were fetched, so an export refresh of one mode leaves
        // the others published.
        for (const Snapshot& snapshot : fetched.snapshots) {
            data.snapshots.insert_or_assign(snapshot.scores.button, snapshot);
        }
        data.histories = histories;
        data.events = events;
        data.preferences.nickname = fetched.nickname;
        data.preferences.userNo = userNo;
        data.error.reset();
    });
    if (request.manual) {
        messages_.tryEmit(core::format("更新 %d 条", { changed }));
    }
    if (userNo >= 1 && requestGate_.isCurrent(request.ticket)) {
        // The counter is part of the comparison, so confirming the same player twice still gives a
        // new value: 1, then 2. configure and exitDemo reset the state, and counting starts at 1
        // again.
        confirmedState_.update([&](const std::optional<ConfirmedPlayer>& previous) {
            return std::optional(ConfirmedPlayer { fetched.nickname, userNo, previous ? previous->counter + 1 : 1 });
        });
    }
    return dataState_.value();
}

} // namespace djmax
