/*
 * Moves the app to another player, into demo mode or back out of it. Both public switches take the
 * player lock and call leavePlayer before they touch stored or published state, then write the
 * preferences, publish the new data in one update and start a refresh. Entering demo mode ends
 * without a refresh.
 */
#include "djmax/data/PlayerSwitch.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/DataTexts.h"
#include "djmax/data/RecordRefresher.h"
#include "djmax/data/RepositoryParts.h"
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

std::string trimmed(const std::optional<std::string>& value)
{
    // A missing value throws, but one of blanks only is accepted and becomes an empty text.
    if (!value) {
        throw core::MissingValue();
    }
    return std::string(core::text::trim(*value));
}

} // namespace

void PlayerSwitch::leavePlayer()
{
    // The wait comes first: once it returns, the old refresh can no longer write its results over
    // the new player's data.
    refresher_.cancelAndWait();
    parts_.requestGate.advance();
    parts_.confirmed.set(std::nullopt);
}

void PlayerSwitch::configure(std::string_view method, const std::optional<std::string>& value)
{
    parts_.checkOpen();
    core::FairMutex::Guard player(parts_.playerLock);
    leavePlayer();

    std::string nickname;
    if (method == "nickname") {
        nickname = trimmed(value);
        if (nickname == texts::kDemoModeNickname) {
            // Returns before the token and identity are replaced, so exitDemo can go back to the
            // player who was set before.
            enterDemo();
            return;
        }
    }
    // The value is checked before the vault is written. A switch by nickname replaces the former
    // player's token with an empty text.
    parts_.tokenVault.save(method == "token" ? trimmed(value) : std::string());
    // The player number starts at 0, for which exitDemo loads no stored rows.
    parts_.prefs.identity(nickname, method, 0);
    parts_.prefs.demoMode(false);
    parts_.data.update([&](AppData data) {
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
    refresher_.refresh(true);
}

void PlayerSwitch::enterDemo()
{
    // Runs with the player lock held and after leavePlayer. The catalog is checked before the flag
    // is stored, so a failure here does not leave demo mode switched on.
    if (!parts_.data.value().catalog) {
        throw core::MissingValue();
    }
    parts_.prefs.demoMode(true);
    parts_.data.update([this](AppData data) {
        data.preferences.demoMode = true;
        return withDemoData(std::move(data), parts_.clock.wallMillis());
    });
}

void PlayerSwitch::exitDemo()
{
    parts_.checkOpen();
    core::FairMutex::Guard player(parts_.playerLock);
    leavePlayer();

    Preferences preferences = parts_.prefs.flow().receive();
    std::vector<Snapshot> snapshots;
    std::vector<CurveSnapshot> histories;
    std::vector<RecommendationEvent> events;
    // Stored rows belong to a player number from 1 up; otherwise the empty lists replace the demo
    // data. Loading comes before the flag is cleared, so a failed read leaves demo mode stored.
    if (preferences.userNo >= 1) {
        snapshots = decodeSnapshots(parts_.dao.snapshots(preferences.userNo));
        histories = decodeHistory(parts_.dao.history(preferences.userNo));
        events = parts_.dao.events(preferences.userNo);
    }
    parts_.prefs.demoMode(false);
    // This copy was read while the flag was still set, so it is corrected before it is published.
    preferences.demoMode = false;
    Shared<std::vector<CurveSnapshot>> points(std::move(histories));
    const std::map<std::int32_t, Shared<Snapshot>> byMode = byKeyMode(std::move(snapshots));
    parts_.data.update([&](AppData data) {
        data.snapshots = byMode;
        data.histories = points;
        data.events = events;
        data.preferences = preferences;
        data.busy = false;
        data.error.reset();
        return data;
    });
    refresher_.refresh(false);
}

} // namespace djmax
