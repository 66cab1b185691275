#include "djmax/ui/scores/StatsView.h"

#include "djmax/domain/Catalog.h"
#include "djmax/domain/Snapshot.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <unordered_map>

namespace djmax::ui {

StatsView statsView(const Snapshot& snapshot, const Catalog* catalog, std::int32_t button, std::string_view pack,
    std::string_view difficulty)
{
    std::unordered_map<std::int32_t, const Song*> songs;
    if (catalog != nullptr) {
        songs.reserve(catalog->songs.size());
        for (const Song& song : catalog->songs) {
            songs.insert_or_assign(song.title, &song);
        }
    }
    const auto songOf = [&songs](std::int32_t title) -> const Song* {
        const auto found = songs.find(title);
        return found == songs.end() ? nullptr : found->second;
    };

    StatsView view;
    for (const Record& record : snapshot.scores.records) {
        if (!difficulty.empty() && record.pattern != difficulty) {
            continue;
        }
        if (!pack.empty()) {
            const Song* song = songOf(record.title);
            if (song == nullptr || song->dlcCode != pack) {
                continue;
            }
        }
        view.records.push_back(&record);
    }

    const std::string modeKey = std::to_string(button) + "B";
    for (const auto& [title, song] : songs) {
        if (!pack.empty() && song->dlcCode != pack) {
            continue;
        }
        const auto* charts = song->patterns.find(modeKey);
        if (charts == nullptr) {
            continue;
        }
        for (const auto& [name, chart] : *charts) {
            if (difficulty.empty() || name == difficulty) {
                ++view.totalCharts;
            }
        }
    }
    for (const Record* record : view.records) {
        const Song* song = songOf(record->title);
        if (song != nullptr && song->chart(button, record->pattern) != nullptr) {
            ++view.coveredCharts;
        }
    }

    struct Dated {
        std::int64_t time;
        std::size_t index;
    };
    const std::int64_t undated = std::numeric_limits<std::int64_t>::min();
    std::vector<Dated> dated;
    dated.reserve(view.records.size());
    for (std::size_t i = 0; i < view.records.size(); ++i) {
        dated.push_back({ view.records[i]->updatedMillis().value_or(undated), i });
    }
    // Newest first, equal times in the snapshot's order: the index makes the partial sort stable.
    const std::size_t kept = std::min(kRecentLimit, dated.size());
    std::partial_sort(dated.begin(), dated.begin() + static_cast<std::ptrdiff_t>(kept), dated.end(),
        [](const Dated& a, const Dated& b) { return a.time != b.time ? a.time > b.time : a.index < b.index; });
    view.recent.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        const Record* record = view.records[dated[i].index];
        view.recent.emplace_back(
            record, dated[i].time == undated ? std::nullopt : std::optional<std::int64_t>(dated[i].time));
    }
    return view;
}

std::vector<const Pack*> statsPacks(const Catalog* catalog)
{
    std::vector<const Pack*> ordered;
    if (catalog == nullptr) {
        return ordered;
    }
    static constexpr std::array<std::string_view, 6> kOwn { "R", "RV", "P1", "P2", "BS", "CE" };
    const auto own = [](const Pack* pack) {
        return std::find(kOwn.begin(), kOwn.end(), pack->dlcCode) != kOwn.end();
    };
    for (const Pack& pack : catalog->packs) {
        ordered.push_back(&pack);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [&own](const Pack* a, const Pack* b) {
        if (own(a) != own(b)) {
            return own(a);
        }
        return a->ymdt.value_or(std::string()) > b->ymdt.value_or(std::string());
    });
    return ordered;
}

} // namespace djmax::ui
