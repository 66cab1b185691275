// Repository: which player is queried, demo mode, and the refresh before an export.

#include "djmax/data/Repository.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/StoredRecords.h"

#include "djmax/domain/KeyModes.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/text/Whitespace.h"

#include <utility>

namespace djmax {
namespace {

/// The nickname that switches the module into demo mode instead of naming a player.
constexpr std::string_view kDemoNickname = "样例值308417";

constexpr const char* kExportPlayerChanged = "查分玩家已变化，请返回成绩页重新生成";

// A missing value throws, while one made of whitespace alone comes back empty.
std::string trimmed(const std::optional<std::string>& value)
{
    if (!value) {
        throw core::MissingValue();
    }
    return std::string(core::text::trim(*value));
}

} // namespace

// Switches to another player or into demo mode. playerLock_ is held throughout, so exitDemo and
// restoreBackup cannot interleave with the steps.
void Repository::configure(std::string_view method, const std::optional<std::string>& value)
{
    core::FairMutex::Guard player(playerLock_);
    // The old refresh is stopped and waited for before the gate advances. After that, tickets
    // taken earlier are stale, so late work for the former player cannot publish.
    cancelRefreshAndWait();
    requestGate_.advance();
    confirmedState_.set(std::nullopt);

    std::string nickname;
    if (method == "nickname") {
        nickname = trimmed(value);
        // Returns before the token and identity are overwritten, so exitDemo finds the former
        // player still stored.
        if (nickname == kDemoNickname) {
            enterDemo();
            return;
        }
    }
    tokenVault_.save(method == "token" ? trimmed(value) : std::string());
    // The number 0 means not yet known: fetchRecords accepts only 1 and above as a known player,
    // and a successful refresh stores the real one.
    prefs_.identity(nickname, method, 0);
    prefs_.demoMode(false);
    dataState_.update([&](AppData data) {
        data.snapshots.clear();
        data.histories = {};
        data.events.clear();
        data.error.reset();
        data.preferences.nickname = nickname;
        data.preferences.method = std::string(method);
        data.preferences.userNo = 0;
        data.preferences.demoMode = false;
        return data;
    });
    // Must follow the update, because refresh reads the method and nickname from the published
    // state. It only launches the job, so playerLock_ is not held during the requests.
    refresh(true);
}

// Expects the caller to hold playerLock_ and to have stopped the refresh. Without a catalog it
// throws before the demo flag is stored.
void Repository::enterDemo()
{
    if (!dataState_.value().catalog) {
        throw core::MissingValue();
    }
    prefs_.demoMode(true);
    dataState_.update([this](AppData data) {
        data.preferences.demoMode = true;
        return withDemoData(std::move(data), clock_.wallMillis());
    });
}

void Repository::exitDemo()
{
    core::FairMutex::Guard player(playerLock_);
    cancelRefreshAndWait();
    requestGate_.advance();
    confirmedState_.set(std::nullopt);

    // Read from the preference store, not the published state, to get back the player from before
    // demo mode. This copy may still carry the demo flag, so it is cleared by hand below.
    Preferences preferences = prefs_.flow().receive();
    std::vector<Snapshot> snapshots;
    std::vector<CurveSnapshot> histories;
    std::vector<RecommendationEvent> events;
    // Without a known player the three lists stay empty, and publishing them removes the demo
    // records.
    if (preferences.userNo >= 1) {
        snapshots = decodeSnapshots(dao_.snapshots(preferences.userNo));
        histories = decodeHistory(dao_.history(preferences.userNo));
        events = dao_.events(preferences.userNo);
    }
    prefs_.demoMode(false);
    preferences.demoMode = false;
    Shared<std::vector<CurveSnapshot>> points(std::move(histories));
    const std::map<std::int32_t, Shared<Snapshot>> byMode = byKeyMode(std::move(snapshots));
    dataState_.update([&](AppData data) {
        data.snapshots = byMode;
        data.histories = points;
        data.events = events;
        data.preferences = preferences;
        data.busy = false;
        data.error.reset();
        return data;
    });
    refresh(false);
}

// Refreshes a single key mode and returns the resulting state, provided the player is still the
// one the caller started from.
AppData Repository::refreshForExport(std::int64_t user, std::int32_t button, bool demo)
{
    if (!isKeyMode(button)) {
        throw core::InvalidArgument("键数无效");
    }
    const Preferences first = dataState_.value().preferences;
    // If either side is in demo mode, only the flags are compared and the user number is ignored;
    // otherwise the numbers must match.
    const bool samePlayer = first.demoMode || demo ? first.demoMode == demo : first.userNo == user;
    if (!samePlayer) {
        throw core::InvalidArgument(kExportPlayerChanged);
    }
    // Another refresh may start while this one is joined, so the current job is fetched again
    // until none is active.
    for (std::optional<core::Job> running = currentRefreshJob(); running && running->isActive();
         running = currentRefreshJob()) {
        running->join();
        core::ensureActive();
    }
    // The wait may have let the player change. A refresh that resolves the number from 0 to 42
    // counts as a change too, and the export is refused.
    const Preferences second = dataState_.value().preferences;
    if (second.demoMode != demo || second.userNo != first.userNo || second.method != first.method
        || second.nickname != first.nickname) {
        throw core::InvalidArgument(kExportPlayerChanged);
    }
    if (demo) {
        return dataState_.update([this](AppData data) { return withDemoData(std::move(data), clock_.wallMillis()); });
    }
    if (user < 1 || (second.method == "nickname" && core::text::isBlank(second.nickname))) {
        throw core::InvalidArgument("请先配置查分玩家");
    }
    // Passing the user as the expected number makes fetchRecords reject answers that belong to
    // another player.
    const core::Deferred<AppData> job = startRefresh(false, { button }, second, user);
    try {
        return job.await();
    } catch (const core::Cancelled&) {
        // The refresh belongs to this call: when the caller gives up, so does the refresh.
        job.cancel();
        throw;
    }
}

} // namespace djmax
