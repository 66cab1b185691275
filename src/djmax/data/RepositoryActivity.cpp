// Repository: what the player does with the screens, favourites and recommendations shown.

#include "djmax/data/Repository.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/Transact.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/async/Clock.h"

#include <algorithm>

namespace djmax {
namespace {

/// How long a shown recommendation stays recent: under ten minutes.
constexpr std::int64_t kRecentMillis = 599'999;
constexpr const char* kAlgorithm = "personal-v1-conservative";

} // namespace

// Only the table is changed here. The published list follows through the favourites subscription
// that calls onFavorites, so a caller should not expect the new state on return.
void Repository::favorite(const Song& song)
{
    // Decided inside the write transaction: two quick taps on one song are serialised by it and
    // toggle twice, instead of both deciding on the list published before either.
    parts_.checkOpen();
    transact(*parts_.database, [&] {
        if (parts_.dao.isFavorite(song.title)) {
            parts_.dao.removeFavorite(song.title);
        } else {
            parts_.dao.saveFavorite(FavoriteEntity { song.title, song.name });
        }
    });
}

// Records a recommendation as shown, or marks its recent showing as skipped. Demo mode and a
// player without a number leave no events.
void Repository::shown(std::int32_t button, const Recommendation& r, bool skipped)
{
    parts_.checkOpen();
    if (parts_.data.value().preferences.demoMode) {
        return;
    }
    // Taken before the state is copied, so a player change during the work below makes the ticket
    // stale.
    const games::GameRequestToken ticket
        = parts_.requestGate.token(core::decimalText(parts_.data.value().preferences.userNo));
    const AppData data = parts_.data.value();
    const std::int64_t userNo = data.preferences.userNo;
    if (userNo < 1) {
        return;
    }
    const std::string chartKey = r.record.key();
    // Searches from the back, so the last matching entry wins. An event shown at 1,000,000 still
    // matches at 1,599,999; at 1,600,000 a new one is made.
    const auto recent = std::find_if(data.events.rbegin(), data.events.rend(), [&](const RecommendationEvent& event) {
        return event.button == button && event.chartKey == chartKey
            && parts_.clock.wallMillis() - event.shownAt <= kRecentMillis;
    });

    RecommendationEvent event;
    if (recent != data.events.rend()) {
        if (!skipped) {
            return;
        }
        // The copy keeps its first shownAt, so a skip does not extend the recent period. A repeat
        // without a skip has already returned and writes nothing.
        event = *recent;
        event.skipped = true;
    } else {
        // A new event dereferences these three optionals; a recent one is copied and does not need
        // them.
        if (!r.record.djpower || !r.record.maxDjpower || !r.record.newTab) {
            throw core::MissingValue();
        }
        event = RecommendationEvent { .userNo = userNo,
            .button = button,
            .chartKey = chartKey,
            .shownAt = parts_.clock.wallMillis(),
            .score = r.record.score,
            .dp = *r.record.djpower,
            .target = r.target,
            .maxDp = *r.record.maxDjpower,
            .newTab = *r.record.newTab,
            .skipped = skipped,
            .algorithm = kAlgorithm };
    }
    const auto stillCurrent
        = [&](const AppData& state) { return parts_.requestGate.isCurrent(ticket) && !state.preferences.demoMode; };
    if (!stillCurrent(parts_.data.value())) {
        return;
    }
    // The list is read back after the save, so what is published matches the table. The ticket is
    // checked again inside the update because the player may change during these database calls.
    parts_.dao.saveEvent(event);
    const std::vector<RecommendationEvent> events = parts_.dao.events(userNo);
    parts_.data.update([&](AppData state) {
        if (stillCurrent(state)) {
            state.events = events;
        }
        return state;
    });
}

} // namespace djmax
