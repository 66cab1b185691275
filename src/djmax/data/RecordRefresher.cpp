/*
 * Runs a record refresh as a background job that fetches, checks, stores and then publishes a
 * player's snapshots. Its entry points end in launch, which takes a request ticket and starts run;
 * run calls fetch, which only talks to the service, and then storeAndPublish, which writes. A
 * ticket that has gone stale turns published changes into no-ops and stops the storing steps with
 * a cancellation. The job mutex guards only the handle of the latest job and is not held while a
 * job is awaited. Demo mode skips the service and rebuilds generated data instead.
 */
#include "djmax/data/RecordRefresher.h"

#include "djmax/data/DataTexts.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/ArchiveException.h"
#include "djmax/data/RecordChanges.h"
#include "djmax/data/RefreshFailure.h"
#include "djmax/data/RepositoryParts.h"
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

void checkDjClass(const DjClass& djClass)
{
    // Infinity would pass the comparison with zero, so finiteness is tested separately. The check
    // runs during fetch, before anything of this refresh has been stored.
    core::require(djClass.success && std::isfinite(djClass.djPowerSum) && djClass.djPowerSum >= 0
        && std::isfinite(djClass.djPowerConversion) && djClass.djPowerConversion >= 0);
}

} // namespace

// What fetch hands to storeAndPublish: the player as the service confirmed it and one snapshot per
// requested key mode, in request order.
struct RecordRefresher::Fetched {
    std::string nickname;
    std::int64_t userNo = 0;
    std::vector<Snapshot> snapshots;
};

void RecordRefresher::refresh(bool manual)
{
    // Held from the test for a running job to the assignment of the new one, so two simultaneous
    // calls cannot both launch.
    std::lock_guard lock(jobMutex_);
    if (parts_.isClosed() || (job_ && job_->isActive())) {
        return;
    }
    const Preferences preferences = parts_.data.value().preferences;
    if (preferences.demoMode) {
        job_ = parts_.scope.launch(core::Dispatchers::compute(), [this, manual] {
            // Demo mode may have been left meanwhile; its data must not come back then.
            parts_.data.update([this](AppData data) {
                return data.preferences.demoMode ? withDemoData(std::move(data), parts_.clock.wallMillis()) : data;
            });
            if (manual) {
                parts_.messages.tryEmit(std::string(texts::kDemoDataReady));
            }
        });
        return;
    }
    // Only the nickname method needs a stored nickname; with a token, fetch learns the name from
    // the identity reply. An automatic refresh without a player ends silently.
    if (preferences.method == "nickname" && core::text::isBlank(preferences.nickname)) {
        if (manual) {
            parts_.messages.tryEmit(std::string(texts::kSetPlayerFirst));
        }
        return;
    }
    (void)launch(manual, { BUTTONS.begin(), BUTTONS.end() }, preferences, std::nullopt);
}

// The test for a running job that refresh makes is not repeated here; a caller that must not
// overlap one waits first, as refreshForExport does.
core::Deferred<AppData> RecordRefresher::start(
    bool manual, std::vector<std::int32_t> buttons, Preferences preferences, std::optional<std::int64_t> expected)
{
    parts_.checkOpen();
    std::lock_guard lock(jobMutex_);
    return launch(manual, std::move(buttons), std::move(preferences), expected);
}

core::Deferred<AppData> RecordRefresher::launch(
    bool manual, std::vector<std::int32_t> buttons, Preferences preferences, std::optional<std::int64_t> expected)
{
    // The ticket is taken before the job is queued, so a player change between launch and the
    // first step of run already makes it stale.
    games::GameRequestToken ticket = parts_.requestGate.token(core::decimalText(preferences.userNo));
    // The task shares ownership of the request, which therefore outlives this call.
    auto request = std::make_shared<const Request>(
        Request { manual, std::move(buttons), std::move(preferences), expected, std::move(ticket) });
    core::Deferred<AppData> job
        = parts_.scope.async(core::Dispatchers::io(), [this, request] { return run(*request); });
    job_ = job;
    return job;
}

std::optional<core::Job> RecordRefresher::currentJob()
{
    std::lock_guard lock(jobMutex_);
    return job_;
}

void RecordRefresher::cancelAndWait()
{
    // The handle is copied out under the mutex and joined without it, so other callers of refresh
    // or start are not blocked for the length of the wait.
    if (const std::optional<core::Job> job = currentJob()) {
        job->cancel();
        job->join();
    }
}

void RecordRefresher::publishFor(const games::GameRequestToken& ticket, const std::function<void(AppData&)>& change)
{
    parts_.data.update([&](AppData data) {
        // The ticket is tested inside the update, against the same state that is being changed. A
        // compare-and-set update may call this more than once, so a change has to give the same
        // result when repeated and must not move from what it captures.
        if (parts_.requestGate.isCurrent(ticket)) {
            change(data);
        }
        return data;
    });
}

AppData RecordRefresher::run(const Request& request)
{
    // Every write below goes through the ticket: a refresh whose player was replaced meanwhile
    // leaves the published state, its error included, to the operation that replaced it.
    const auto settle = [&] { publishFor(request.ticket, [](AppData& data) { data.busy = false; }); };
    publishFor(request.ticket, [](AppData& data) {
        data.busy = true;
        data.error.reset();
    });
    try {
        Fetched fetched = fetch(request);
        AppData published = storeAndPublish(request, fetched);
        settle();
        // Placed ahead of the general handler so that a cancellation reaches the awaiting caller
        // as such and leaves no error text behind.
        return published;
    } catch (const core::Cancelled&) {
        settle();
        throw;
    } catch (const std::exception& failure) {
        const std::string text = refreshFailureText(failure);
        // A stale refresh reports no message either, since its failure concerns a player who is no
        // longer shown.
        if (parts_.requestGate.isCurrent(request.ticket)) {
            publishFor(request.ticket, [&](AppData& data) { data.error = text; });
            if (request.manual) {
                parts_.messages.tryEmit(text);
            }
        }
        settle();
        // Whoever awaits the job gets the same text that was published, whatever the type of the
        // first failure.
        throw ArchiveException(text);
    }
}

RecordRefresher::Fetched RecordRefresher::fetch(const Request& request)
{
    Fetched fetched;
    std::optional<std::int64_t> known;
    if (request.preferences.method == "token") {
        const std::optional<std::string> token = parts_.tokenVault.read();
        if (!token) {
            throw ArchiveException(std::string(texts::kConfigureTokenFirst));
        }
        const Identity identity = parts_.api.identity(*token);
        if (!identity.success || identity.userNo < 1 || core::text::isBlank(identity.nickname)) {
            throw ArchiveException(std::string(texts::kIdentityInvalid));
        }
        fetched.nickname = identity.nickname;
        known = identity.userNo;
    } else {
        fetched.nickname = request.preferences.nickname;
        if (request.preferences.userNo >= 1) {
            known = request.preferences.userNo;
        }
    }
    // The player number to hold all replies to: the caller's expectation first, then the one known
    // from the identity or preferences. If neither exists, the first scores reply sets it.
    std::optional<std::int64_t> expected = request.expected ? request.expected : known;

    for (const std::int32_t button : request.buttons) {
        Scores scores = parts_.api.scores(fetched.nickname, button);
        if (!expected) {
            expected = scores.userNo;
        }
        std::optional<DjClass> djClass = parts_.api.djClass(fetched.nickname, button);
        std::optional<Tier> tier = parts_.api.tier(fetched.nickname, button);
        // Each reply is checked because requests go by nickname, which may lead to another player
        // between two calls. If the first mode answers with player 77, a later reply for 78
        // discards the whole refresh, the modes already fetched included. DJ class and tier may be
        // absent, and then there is nothing to compare.
        if (scores.button != button || scores.userNo != *expected || (djClass && djClass->userNo != *expected)
            || (tier && tier->userNo != *expected)) {
            throw ArchiveException(std::string(texts::kIdentityChanged));
        }
        if (djClass) {
            checkDjClass(*djClass);
        }
        fetched.snapshots.push_back(
            Snapshot { std::move(scores), std::move(djClass), std::move(tier), parts_.clock.wallMillis() });
    }
    // Empty only when no key mode was requested and no player number was known beforehand.
    core::check(expected.has_value());
    fetched.userNo = *expected;
    return fetched;
}

AppData RecordRefresher::storeAndPublish(const Request& request, Fetched& fetched)
{
    // Repeated between the slow steps, because the job may be cancelled or the player replaced
    // during any of them.
    const auto stayCurrent = [&] {
        core::ensureActive();
        if (!parts_.requestGate.isCurrent(request.ticket)) {
            throw core::Cancelled(kPlayerChanged);
        }
    };
    stayCurrent();
    // Held until the function returns, so no other holder of this lock can change the stored
    // records between reading them here and writing the results derived from them.
    core::FairMutex::Guard backup(parts_.backupLock);
    const std::int64_t userNo = fetched.userNo;
    const std::vector<Snapshot> stored = decodeSnapshots(parts_.dao.snapshots(userNo));
    // Counted before the store below; afterwards the fresh records would be compared with
    // themselves.
    const std::int32_t changed = countChangedRecords(fetched.snapshots, stored);
    std::vector<RecommendationEvent> events
        = observeEvents(parts_.dao.events(userNo), fetched.snapshots, parts_.clock.wallMillis());
    storeRefresh(*parts_.database, userNo, fetched.snapshots, events);
    // Written only after the commit, so a failed commit never leaves the preferences naming records
    // that were not stored.
    stayCurrent();
    parts_.prefs.identity(fetched.nickname, request.preferences.method, userNo);
    // Read back after the commit, so the published histories match what the database now holds.
    std::vector<CurveSnapshot> histories = decodeHistory(parts_.dao.history(userNo));
    stayCurrent();

    publishFor(request.ticket, [&](AppData& data) {
        for (const Snapshot& snapshot : fetched.snapshots) {
            // Only the fetched key modes are replaced. A refresh of mode 6 for an export leaves
            // the published snapshots of the other modes in place.
            data.snapshots.insert_or_assign(snapshot.scores.button, snapshot);
        }
        // Copied rather than moved, so a repeated run of the update still finds the full lists.
        data.histories = histories;
        data.events = events;
        data.preferences.nickname = fetched.nickname;
        data.preferences.userNo = userNo;
        data.error.reset();
    });
    if (request.manual) {
        parts_.messages.tryEmit(texts::recordsUpdated(changed));
    }
    if (userNo >= 1 && parts_.requestGate.isCurrent(request.ticket)) {
        parts_.confirmed.update([&](const std::optional<ConfirmedPlayer>& previous) {
            // The counter starts at 1 and grows with each confirmation, so confirming the same
            // player again still produces a different value.
            return std::optional(ConfirmedPlayer { fetched.nickname, userNo, previous ? previous->counter + 1 : 1 });
        });
    }
    return parts_.data.value();
}

AppData RecordRefresher::refreshForExport(std::int64_t user, std::int32_t button, bool demo)
{
    if (!isKeyMode(button)) {
        throw core::InvalidArgument(std::string(texts::kInvalidKeyMode));
    }
    parts_.checkOpen();
    const Preferences first = parts_.data.value().preferences;
    // If either side is in demo mode, both must be, and the player number is ignored. Otherwise
    // the numbers decide: a request for 77 fails while the preferences name 78.
    const bool samePlayer = first.demoMode || demo ? first.demoMode == demo : first.userNo == user;
    if (!samePlayer) {
        throw core::InvalidArgument(std::string(texts::kExportPlayerChanged));
    }
    // The handle is read again after each join, because another refresh may have started in the
    // meantime.
    for (std::optional<core::Job> running = currentJob(); running && running->isActive(); running = currentJob()) {
        running->join();
        core::ensureActive();
    }
    const Preferences second = parts_.data.value().preferences;
    // The player may have changed during the wait, so the preferences are read a second time and
    // every part that identifies the player must be unchanged.
    if (second.demoMode != demo || second.userNo != first.userNo || second.method != first.method
        || second.nickname != first.nickname) {
        throw core::InvalidArgument(std::string(texts::kExportPlayerChanged));
    }
    if (demo) {
        return parts_.data.update(
            [this](AppData data) { return withDemoData(std::move(data), parts_.clock.wallMillis()); });
    }
    if (user < 1 || (second.method == "nickname" && core::text::isBlank(second.nickname))) {
        throw core::InvalidArgument(std::string(texts::kConfigurePlayerFirst));
    }
    // Passing the user as the expected player makes fetch refuse replies that belong to anyone
    // else.
    const core::Deferred<AppData> job = start(false, { button }, second, user);
    try {
        return job.await();
    } catch (const core::Cancelled&) {
        // The refresh belongs to this call: when the caller gives up, so does the refresh.
        job.cancel();
        throw;
    }
}

} // namespace djmax
