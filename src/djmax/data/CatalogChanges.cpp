/*
 * Compares two catalogs and describes the differences as rows of label, old text and new text.
 * Songs are matched by title number, so a song whose name changed is still the same song. A song
 * in both catalogs is compared field by field and then chart by chart, while one found on a single
 * side gives just one row. Rows are appended in a fixed order, which follows the order of the
 * catalogs rather than that of the hash containers used for lookup.
 */
#include "djmax/data/CatalogChanges.h"

#include "djmax/data/DataTexts.h"

#include "djmax/domain/Catalog.h"
#include "djmax/domain/FloorLabel.h"
#include "djmax/domain/Pattern.h"

#include "core/DecimalText.h"

#include <unordered_map>
#include <unordered_set>

namespace djmax {
namespace {

using DifficultyCharts = core::OrderedMap<std::string, Pattern>;

// Stands in for a mode that a song lacks. It lives as long as the program, so chartsOf can return
// a reference to it.
const DifficultyCharts kNoCharts;

std::string groupText(bool newTab)
{
    return newTab ? "NEW" : "BASIC";
}

/// Keys of `first` in order, then the keys of `second` that `first` lacks, in order.
template <class Map> std::vector<std::string_view> unionKeys(const Map& first, const Map& second)
{
    // The views point into the keys of both maps, which must outlive the result. Keys NM, HD and
    // then HD, SC give NM, HD, SC.
    std::vector<std::string_view> keys;
    keys.reserve(first.size() + second.size());
    for (const auto& entry : first) {
        keys.emplace_back(entry.first);
    }
    for (const auto& entry : second) {
        if (!first.contains(entry.first)) {
            keys.emplace_back(entry.first);
        }
    }
    return keys;
}

const DifficultyCharts& chartsOf(const Song& song, std::string_view mode)
{
    const DifficultyCharts* charts = song.patterns.find(mode);
    return charts != nullptr ? *charts : kNoCharts;
}

void appendSongRows(std::vector<CatalogChange>& rows, const Song& before, const Song& after, std::int64_t at)
{
    // Rows take the title from `after`; the caller has matched both songs by title, so either
    // would do.
    const auto row = [&](std::string label, std::string from, std::string to) {
        rows.push_back(CatalogChange { after.title, std::move(label), std::move(from), std::move(to), at });
    };
    if (before.dlcCode != after.dlcCode) {
        row(std::string(texts::kPackLabel), before.dlcCode, after.dlcCode);
    }
    if (before.name != after.name) {
        row(std::string(texts::kNameLabel), before.name, after.name);
    }
    if (before.composer != after.composer) {
        row(std::string(texts::kComposerLabel), before.composer, after.composer);
    }
    if (before.newTab != after.newTab) {
        row(std::string(texts::kGroupLabel), groupText(before.newTab), groupText(after.newTab));
    }
    // Walking the keys of both sides also finds modes and difficulties that were added or dropped,
    // not just changed ones.
    for (const std::string_view mode : unionKeys(before.patterns, after.patterns)) {
        const DifficultyCharts& oldCharts = chartsOf(before, mode);
        const DifficultyCharts& newCharts = chartsOf(after, mode);
        for (const std::string_view difficulty : unionKeys(oldCharts, newCharts)) {
            const Pattern* oldChart = oldCharts.find(difficulty);
            const Pattern* newChart = newCharts.find(difficulty);
            // Pointers are compared by presence first, so neither is dereferenced when null. A
            // chart on one side only counts as changed.
            const bool unchanged
                = oldChart == nullptr ? newChart == nullptr : newChart != nullptr && *oldChart == *newChart;
            if (!unchanged) {
                // Mode "4B" and difficulty "SC" give the label "4B SC".
                std::string label(mode);
                label.append(" ").append(difficulty);
                row(std::move(label), patternText(oldChart), patternText(newChart));
            }
        }
    }
}

} // namespace

std::string patternText(const Pattern* pattern)
{
    if (pattern == nullptr) {
        return std::string(NO_VALUE);
    }
    std::string text = "Lv." + core::decimalText(pattern->level);
    if (const std::optional<std::string> floor = floorLabel(pattern->floorName)) {
        text.append(" (").append(*floor).append(")");
    }
    return text;
}

std::vector<CatalogChange> catalogChanges(const Catalog& previous, const Catalog& current)
{
    // Holds pointers into previous.songs, which stays untouched during the call. If a title occurs
    // twice there, the later song is the one compared.
    std::unordered_map<std::int32_t, const Song*> previousByTitle;
    previousByTitle.reserve(previous.songs.size());
    for (const Song& song : previous.songs) {
        previousByTitle.insert_or_assign(song.title, &song);
    }

    const std::int64_t at = current.checkedAt;
    std::vector<CatalogChange> rows;
    std::unordered_set<std::int32_t> currentTitles;
    currentTitles.reserve(current.songs.size());
    for (const Song& song : current.songs) {
        currentTitles.insert(song.title);
        const auto found = previousByTitle.find(song.title);
        if (found == previousByTitle.end()) {
            // A new song gets this row alone; its charts are not listed one by one.
            rows.push_back(
                CatalogChange { song.title, std::string(texts::kSongAdded), std::string(NO_VALUE), song.name, at });
        } else {
            appendSongRows(rows, *found->second, song, at);
        }
    }
    // Runs after the loop above because it needs the complete set of current titles.
    for (const Song& song : previous.songs) {
        if (!currentTitles.contains(song.title)) {
            rows.push_back(
                CatalogChange { song.title, std::string(texts::kSongRemoved), song.name, std::string(NO_VALUE), at });
        }
    }
    return rows;
}

} // namespace djmax
