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

void Repository::favorite(const Song& song)
{
    // Decided inside the write transaction: two quick taps on one song are serialised by it and
    // toggle twice, instead of both deciding on the list published before either.
    transact(*database_, [&] {
        if (dao_.isFavorite(song.title)) {
            dao_.removeFavorite(song.title);
        } else {
            dao_.saveFavorite(FavoriteEntity { song.title, song.name });
        }
    });
}

void Repository::shown(std::int32_t button, const Recommendation& r, bool skipped)
{
    if (dataState_.value().preferences.demoMode) {
        return;
    }
    const games::GameRequestToken ticket = requestGate_.token(core::decimalText(dataState_.value().preferences.userNo));
    const AppData data = dataState_.value();
    const std::int64_t userNo = data.preferences.userNo;
    if (userNo < 1) {
        return;
    }
    const std::string chartKey = r.record.key();
    const auto recent = std::find_if(data.events.rbegin(), data.events.rend(), [&](const RecommendationEvent& event) {
        return event.button == button && event.chartKey == chartKey
            && clock_.wallMillis() - event.shownAt <= kRecentMillis;
    });

    RecommendationEvent event;
    if (recent != data.events.rend()) {
        if (!skipped) {
            return;
        }
        event = *recent;
        event.skipped = true;
    } else {
        if (!r.record.djpower || !r.record.maxDjpower || !r.record.newTab) {
            throw core::MissingValue();
        }
        event = RecommendationEvent { .userNo = userNo,
            .button = button,
            .chartKey = chartKey,
            .shownAt = clock_.wallMillis(),
            .score = r.record.score,
            .dp = *r.record.djpower,
            .target = r.target,
            .maxDp = *r.record.maxDjpower,
            .newTab = *r.record.newTab,
            .skipped = skipped,
            .algorithm = kAlgorithm };
    }
    const auto stillCurrent
        = [&](const AppData& state) { return requestGate_.isCurrent(ticket) && !state.preferences.demoMode; };
    if (!stillCurrent(dataState_.value())) {
        return;
    }
    dao_.saveEvent(event);
    const std::vector<RecommendationEvent> events = dao_.events(userNo);
    dataState_.update([&](AppData state) {
        if (stillCurrent(state)) {
            state.events = events;
        }
        return state;
    });
}

} // namespace djmax
