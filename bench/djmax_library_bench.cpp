// The song library's computations over the archive service's real song list (about 770 songs
// and 11,000 charts): one change of filter or search must stay well inside a frame, since the
// library recomputes on every keystroke of its search field.
#include "djmax/ui/library/LibraryComputation.h"
#include "djmax/ui/library/PageItems.h"
#include "djmax/ui/library/RealSongs.h"
#include "djmax/ui/widgets/CatalogPacks.h"
#include "ui/design/KeyedListModel.h"

#include <benchmark/benchmark.h>

namespace {

using djmax::ui::LibraryFilter;
using djmax::ui::LibraryQuery;

const std::optional<LibraryQuery>& realQuery()
{
    static const std::optional<LibraryQuery> input = []() -> std::optional<LibraryQuery> {
        auto catalog = testing_support::realSongCatalog();
        if (!catalog) {
            return std::nullopt;
        }
        LibraryQuery q;
        // A player who played every chart: scores spread over 80–100, every seventh perfect.
        std::map<std::int32_t, std::vector<djmax::Record>> records;
        std::uint32_t seed = 7;
        for (const djmax::Song& song : catalog->songs) {
            for (const auto& [mode, charts] : song.patterns) {
                const std::int32_t button = mode.front() - '0';
                for (const auto& [difficulty, chart] : charts) {
                    seed = seed * 1664525U + 1013904223U;
                    djmax::Record r;
                    r.title = song.title;
                    r.pattern = difficulty;
                    r.score = seed % 7 == 0 ? 100.0 : 80.0 + (seed % 2000) / 100.0;
                    r.maxCombo = seed % 3 == 0;
                    records[button].push_back(r);
                }
            }
            if (song.title % 5 == 0) {
                q.favorites.push_back(song.title);
            }
        }
        for (auto& [button, list] : records) {
            djmax::Snapshot snapshot;
            snapshot.scores.button = button;
            snapshot.scores.records = std::move(list);
            q.snapshots.emplace(button, djmax::Shared<djmax::Snapshot>(std::move(snapshot)));
        }
        q.catalog = djmax::Shared<djmax::Catalog>(std::move(*catalog));
        return q;
    }();
    return input;
}

LibraryFilter busyFilter(const LibraryQuery& q)
{
    std::vector<std::string> packs;
    for (const djmax::Pack* pack : djmax::ui::distinctPacks(&q.catalog->get())) {
        if (packs.size() % 2 == 0 || packs.size() < 12) {
            packs.push_back(pack->dlcCode);
        }
    }
    return LibraryFilter(packs, { "MX", "SC" }, false, "mc", 90.0, 100.0);
}

void BM_LibraryContentsAllSongs(benchmark::State& state)
{
    const auto& input = realQuery();
    if (!input) {
        state.SkipWithError("no shared data");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(djmax::ui::libraryContents(*input));
    }
}
BENCHMARK(BM_LibraryContentsAllSongs)->Unit(benchmark::kMicrosecond);

void BM_LibraryContentsBusyFilterAndSearch(benchmark::State& state)
{
    const auto& base = realQuery();
    if (!base) {
        state.SkipWithError("no shared data");
        return;
    }
    LibraryQuery input = *base;
    input.filter = busyFilter(input);
    input.query = std::string(1, 'e');
    for (auto _ : state) {
        benchmark::DoNotOptimize(djmax::ui::libraryContents(input));
    }
}
BENCHMARK(BM_LibraryContentsBusyFilterAndSearch)->Unit(benchmark::kMicrosecond);

void BM_LevelGroupsBusyFilter(benchmark::State& state)
{
    const auto& base = realQuery();
    if (!base) {
        state.SkipWithError("no shared data");
        return;
    }
    LibraryQuery input = *base;
    input.filter = busyFilter(input);
    for (auto _ : state) {
        benchmark::DoNotOptimize(djmax::ui::levelGroups(input, 4, "SC", 12));
    }
}
BENCHMARK(BM_LevelGroupsBusyFilter)->Unit(benchmark::kMicrosecond);

// The library page's keyed items for every song, applied to the page's list model as one change of
// filter does: the rows of the songs that stay move instead of the list being reset.
void BM_LibraryItemsFilterChange(benchmark::State& state)
{
    const auto& base = realQuery();
    if (!base) {
        state.SkipWithError("no shared data");
        return;
    }
    djmax::AppData data;
    data.catalog = base->catalog;
    data.snapshots = base->snapshots;
    LibraryQuery narrowed = *base;
    narrowed.filter = LibraryFilter({}, { "SC" });
    const djmax::ui::LibraryContents all = djmax::ui::libraryContents(*base);
    const djmax::ui::LibraryContents some = djmax::ui::libraryContents(narrowed);
    const djmax::ui::LibraryViewState view;
    design::KeyedListModel model;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        model.apply(djmax::ui::libraryItems(data, flip ? some : all, true, view));
    }
}
BENCHMARK(BM_LibraryItemsFilterChange)->Unit(benchmark::kMicrosecond);

} // namespace
