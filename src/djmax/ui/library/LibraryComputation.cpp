/*
 * Computes what the library shows from a LibraryQuery: the matching songs, their grouping and
 * order by pack, and the level view's groups. libraryContents filters each song, ranks it against
 * the search text, sorts the survivors and groups them by pack code. levelGroups reuses that pass
 * for song-level filtering and then applies the record conditions itself, chart by chart. Nothing
 * is cached between calls, and the results hold plain pointers into the catalog's songs, so that
 * catalog has to stay alive as long as they do.
 */
#include "djmax/ui/library/LibraryComputation.h"

#include "djmax/ui/library/LibraryTexts.h"

#include "core/text/LocalDate.h"
#include "core/text/SearchKey.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"
#include "djmax/ui/widgets/CatalogPacks.h"
#include "djmax/ui/widgets/SongLabels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>
#include <unordered_set>

namespace djmax::ui {

namespace {

// Writes an id as decimal text without allocating. Twelve chars suffice, as the longest value,
// -2147483648, takes eleven. `digits` must be declared before `length`, whose initialiser writes
// into it, and text() is valid only while the object lives.
struct IdText {
    std::array<char, 12> digits {};
    std::size_t length = 0;
    explicit IdText(std::int32_t id)
        : length(static_cast<std::size_t>(
            std::to_chars(digits.data(), digits.data() + digits.size(), id).ptr - digits.data()))
    {
    }
    [[nodiscard]] std::string_view text() const { return { digits.data(), length }; }
};

// Reads at most `maxLength` characters as an ISO date and returns its day number. With 10,
// "2024-05-01 09:00" is cut to "2024-05-01". A missing text and one that does not parse both give
// none, so they sort alike.
std::optional<std::int64_t> epochDay(const std::optional<std::string>& text, std::size_t maxLength)
{
    if (!text) {
        return std::nullopt;
    }
    const auto date = core::text::parseIsoDate(std::string_view(*text).substr(0, maxLength));
    return date ? std::optional<std::int64_t>(date->toEpochDay()) : std::nullopt;
}

// One filtered song with what ordering and searching need, computed once per call.
struct Candidate {
    const Song* song = nullptr;
    std::optional<std::int64_t> added;
    // The displayed title, which breaks ties in the order, whereas `song->title` is the numeric
    // id.
    std::string title;
    // Stays 0 for every song when there is no search, so the order then rests on dates and titles.
    std::int32_t rank = 0;
};

bool inList(const std::vector<std::string>& codes, std::string_view code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Song ids with at least one record that meets the filter's achievement and range on an allowed
// difficulty of a chart the catalog has.
std::unordered_set<std::int32_t> achievers(
    const LibraryQuery& input, const std::unordered_map<std::int32_t, const Song*>& byId)
{
    std::unordered_set<std::int32_t> ids;
    const LibraryFilter& filter = input.filter;
    for (const auto& [mode, snapshot] : input.snapshots) {
        for (const Record& record : snapshot->scores.records) {
            // Score, combo and difficulty must all be met by the same record. A good score on HD
            // does not help when only SC is allowed.
            if (!filter.admits(record.score, record.maxCombo)
                || (!filter.difficulties().empty() && !inList(filter.difficulties(), record.pattern))) {
                continue;
            }
            const auto song = byId.find(record.title);
            if (song != byId.end() && song->second->chart(mode, record.pattern) != nullptr) {
                ids.insert(record.title);
            }
        }
    }
    return ids;
}

// All conditions must hold together, and an empty pack or difficulty list means no restriction.
// The record condition was settled beforehand in `achieved`, which is filled only when the filter
// needs records.
bool passesFilter(const Song& song, const LibraryQuery& input, const std::unordered_set<std::int32_t>& achieved)
{
    const LibraryFilter& filter = input.filter;
    if (!filter.packs().empty() && !inList(filter.packs(), song.dlcCode)) {
        return false;
    }
    if (!filter.difficulties().empty()) {
        const auto names = song.difficultyNames();
        if (std::none_of(
                names.begin(), names.end(), [&](std::string_view d) { return inList(filter.difficulties(), d); })) {
            return false;
        }
    }
    // binary_search requires `input.favorites` to be sorted by ascending id, and an unsorted list
    // would lose favourites silently.
    if (filter.favoritesOnly() && !std::binary_search(input.favorites.begin(), input.favorites.end(), song.title)) {
        return false;
    }
    return !filter.needsRecords() || achieved.contains(song.title);
}

// The search rank of a matching song, or none when it does not match `key`.
std::optional<std::int32_t> searchRank(
    const Song& song, const ResourceData& resources, const SongAliases& aliases, const std::string& key)
{
    std::array<std::string, 3> titles { song.name, displayTitle(song, resources, "ko"),
        displayTitle(song, resources, "en") };
    // Lower ranks come first: 0 for a title equal to the key, 1 for one that starts with it, 2 for
    // one that contains it, 3 for an equal alias, 4 for a partial alias or composer match. For key
    // "abc", the title keys "abc", "abcd" and "xabc" rank 0, 1 and 2, and the best of the titles
    // counts.
    std::int32_t best = 4;
    bool found = false;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // Titles that repeat an earlier one are skipped, since they could not change the rank.
        if ((i > 0 && titles[i] == titles[0]) || (i == 2 && titles[2] == titles[1])) {
            continue;
        }
        const std::string titleKey = core::text::searchKey(titles[i]);
        const std::size_t at = titleKey.find(key);
        if (at == std::string::npos) {
            continue;
        }
        found = true;
        best = std::min(best, titleKey == key ? 0 : at == 0 ? 1 : 2);
    }
    if (found) {
        return best;
    }
    // Aliases and composer are consulted only once every title has failed, so they can never
    // outrank a title match.
    const auto songAliases = aliases.find(song.title);
    bool aliasContains = false;
    if (songAliases != aliases.end()) {
        for (const std::string& alias : songAliases->second) {
            const std::string aliasKey = core::text::searchKey(alias);
            if (aliasKey == key) {
                return 3;
            }
            // A partial match is only noted, because a later alias may still equal the key and
            // earn rank 3.
            aliasContains = aliasContains || aliasKey.find(key) != std::string::npos;
        }
    }
    if (aliasContains || core::text::searchKey(song.composer).find(key) != std::string::npos) {
        return 4;
    }
    return std::nullopt;
}

// Orders the codes that have songs: dated packs first, by date in the chosen direction, then
// undated packs, then codes no pack describes, in the order of `groups`.
std::vector<std::string> packOrder(
    const Catalog* catalog, bool newest, const core::OrderedMap<std::string, std::vector<const Song*>>& groups)
{
    // A code the data repeats counts at its first pack only.
    std::vector<std::pair<std::optional<std::int64_t>, const Pack*>> packs;
    for (const Pack* pack : distinctPacks(catalog)) {
        packs.emplace_back(epochDay(pack->ymdt, 10), pack);
    }
    // Packs with equal dates, or with none, keep their catalog order thanks to the stable sort.
    // Undated packs come last in both directions.
    std::stable_sort(packs.begin(), packs.end(), [newest](const auto& a, const auto& b) {
        if (a.first.has_value() != b.first.has_value()) {
            return a.first.has_value();
        }
        return a.first && *a.first != *b.first && (newest ? *a.first > *b.first : *a.first < *b.first);
    });
    std::vector<std::string> order;
    std::unordered_set<std::string_view> seen;
    // Skips packs without a matching song and codes already placed, which lets the second loop
    // offer every group again and add just the leftovers.
    const auto add = [&](const std::string& code) {
        if (groups.contains(code) && seen.insert(code).second) {
            order.push_back(code);
        }
    };
    for (const auto& [date, pack] : packs) {
        add(pack->dlcCode);
    }
    for (const auto& [code, songs] : groups) {
        add(code);
    }
    return order;
}

} // namespace

// Falls back to the song's own name when songTitle has nothing for the language.
std::string displayTitle(const Song& song, const ResourceData& resources, std::string_view language)
{
    return songTitle(&song, resources, language).value_or(song.name);
}

LibraryContents libraryContents(const LibraryQuery& input)
{
    LibraryContents contents;
    if (!input.catalog) {
        return contents;
    }
    // Kept with the result because `matching` and `groups` point into this catalog's songs.
    contents.catalog = input.catalog;
    const Catalog& catalog = input.catalog->get();
    const ResourceData& resources = input.resources.get();

    std::unordered_map<std::int32_t, const Song*> byId;
    byId.reserve(catalog.songs.size());
    for (const Song& song : catalog.songs) {
        // emplace ignores a repeated id, so the map holds the address of its first entry. The loop
        // below compares addresses against it to drop the repeats.
        byId.emplace(song.title, &song);
    }
    const auto achieved = input.filter.needsRecords() ? achievers(input, byId) : std::unordered_set<std::int32_t>();

    const bool blank = core::text::isBlank(input.query);
    const std::string key = blank ? std::string() : core::text::searchKey(input.query);
    if (!blank && key.empty()) {
        // Only punctuation: nothing to look for, so nothing matches.
        return contents;
    }
    std::vector<Candidate> candidates;
    candidates.reserve(catalog.songs.size());
    for (const Song& song : catalog.songs) {
        // A song id the data repeats is listed once, as its first entry: ids key the rows.
        if (byId.at(song.title) != &song || !passesFilter(song, input, achieved)) {
            continue;
        }
        Candidate candidate { &song, std::nullopt, {}, 0 };
        if (!blank) {
            const auto rank = searchRank(song, resources, input.aliases.get(), key);
            if (!rank) {
                continue;
            }
            candidate.rank = *rank;
        }
        const Supplement* supplement = resources.supplements.find(IdText(song.title).text());
        candidate.added = supplement != nullptr ? epochDay(supplement->steamAddedOn, std::string::npos) : std::nullopt;
        candidate.title = displayTitle(song, resources, input.titleLanguage);
        candidates.push_back(std::move(candidate));
    }
    const bool newest = input.newest;
    // Compares search rank, then dated before undated, then date, title and finally id. With
    // `newest`, day 200 precedes day 100, and undated songs follow both. Ids are unique among the
    // candidates, so no two compare equal and the result does not depend on the sort being stable.
    std::sort(candidates.begin(), candidates.end(), [newest](const Candidate& a, const Candidate& b) {
        if (a.rank != b.rank) {
            return a.rank < b.rank;
        }
        if (a.added.has_value() != b.added.has_value()) {
            return a.added.has_value();
        }
        if (a.added && *a.added != *b.added) {
            return newest ? *a.added > *b.added : *a.added < *b.added;
        }
        const auto byTitle = core::text::compareUtf16(a.title, b.title);
        return byTitle != 0 ? byTitle < 0 : a.song->title < b.song->title;
    });

    contents.matching.reserve(candidates.size());
    // The keys are views of the pack codes stored in the catalog, which stay put during this call.
    // `codes` records first appearance, because an unordered_map has no useful order for filling
    // `contents.groups`.
    std::unordered_map<std::string_view, std::vector<const Song*>> grouped;
    std::vector<std::string_view> codes;
    for (const Candidate& candidate : candidates) {
        contents.matching.push_back(candidate.song);
        auto [group, added] = grouped.try_emplace(candidate.song->dlcCode);
        if (added) {
            codes.push_back(candidate.song->dlcCode);
        }
        group->second.push_back(candidate.song);
    }
    contents.groups.reserve(codes.size());
    for (std::string_view code : codes) {
        contents.groups.insertOrAssign(std::string(code), std::move(grouped[code]));
    }
    contents.packOrder = packOrder(&catalog, newest, contents.groups);
    return contents;
}

// Collects the charts of one key mode, difficulty and level, grouped by community floor. A
// difficulty the filter excludes ends the call at once with no groups.
std::vector<LevelGroup> levelGroups(
    const LibraryQuery& input, std::int32_t mode, std::string_view pattern, std::int32_t level)
{
    const LibraryFilter& filter = input.filter;
    if (!filter.difficulties().empty() && !inList(filter.difficulties(), pattern)) {
        return {};
    }
    std::unordered_map<std::int32_t, const Record*> records;
    if (const auto snapshot = input.snapshots.find(mode); snapshot != input.snapshots.end()) {
        for (const Record& record : snapshot->second->scores.records) {
            if (record.pattern == pattern) {
                records.emplace(record.title, &record);
            }
        }
    }
    LibraryQuery songsOnly = input;
    songsOnly.newest = true;
    songsOnly.snapshots.clear();
    // Achievement and range are taken out because the song-level test accepts a record on any
    // mode. With a minimum of 99, a song scoring 99.5 in mode 6 and 90 in mode 4 would pass, yet
    // its mode 4 chart must not be listed. The loop below tests the record of the very chart
    // instead.
    songsOnly.filter = filter.withAchievement({}).withRange(std::nullopt, std::nullopt);
    const LibraryContents contents = libraryContents(songsOnly);

    std::vector<LevelGroup> groups;
    for (const Song* song : contents.matching) {
        const Pattern* chart = song->chart(mode, pattern);
        if (chart == nullptr || chart->level != level) {
            continue;
        }
        if (filter.needsRecords()) {
            const auto record = records.find(song->title);
            // A chart without a record fails as soon as the filter needs records.
            if (record == records.end() || !filter.admits(record->second->score, record->second->maxCombo)) {
                continue;
            }
        }
        // A floor counts only with both a number and a non-blank name. Floor 12 with a blank name
        // joins the group without a floor.
        const bool floored = chart->floor && chart->floorName && !core::text::isBlank(*chart->floorName);
        const std::optional<std::int32_t> floor = floored ? chart->floor : std::nullopt;
        const std::string name = floored ? *chart->floorName : LibraryTexts::noFloor().toStdString();
        // Number and name together identify a group, so one floor number under two names makes two
        // groups.
        auto group = std::find_if(
            groups.begin(), groups.end(), [&](const LevelGroup& g) { return g.floor == floor && g.name == name; });
        if (group == groups.end()) {
            groups.push_back(LevelGroup { floor, name, {} });
            // push_back may have moved the vector's storage, so the iterator has to be taken anew.
            group = std::prev(groups.end());
        }
        group->charts.push_back(LibraryChart { song, *chart });
    }
    // Higher floors come first, the group without a floor last, and names decide between equal
    // numbers. Only the groups move here. The charts inside keep the order of `contents.matching`:
    // search rank, then newest first.
    std::stable_sort(groups.begin(), groups.end(), [](const LevelGroup& a, const LevelGroup& b) {
        if (a.floor.has_value() != b.floor.has_value()) {
            return a.floor.has_value();
        }
        if (a.floor && *a.floor != *b.floor) {
            return *a.floor > *b.floor;
        }
        return core::text::compareUtf16(a.name, b.name) < 0;
    });
    return groups;
}

} // namespace djmax::ui
