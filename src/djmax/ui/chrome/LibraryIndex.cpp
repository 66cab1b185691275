/*
 * Prepares the catalog for searching and answers the library tab's queries with pointers to its
 * songs. The constructor makes one search key per song and a lookup by title number; songs() and
 * levels() then scan the catalog in its own order and group what fits. The shared catalog_ keeps
 * the songs alive, so results must not outlive the last owner of that catalog. Without a catalog
 * the answers are empty.
 */
#include "djmax/ui/chrome/LibraryIndex.h"

#include "djmax/domain/Catalog.h"
#include "djmax/domain/SearchKey.h"

#include <algorithm>
#include <map>
#include <utility>

namespace djmax::ui {

LibraryIndex::LibraryIndex(std::shared_ptr<const Catalog> catalog)
    : catalog_(std::move(catalog))
{
    if (!catalog_) {
        return;
    }
    keys_.reserve(catalog_->songs.size());
    // keys_[i] must stay the key of songs[i], because songs() walks both by the same index.
    for (const Song& song : catalog_->songs) {
        // A separator no key holds keeps name and composer from joining into a false match.
        keys_.push_back(searchKey(song.name) + '\n' + searchKey(song.composer));
        // With a repeated title number the first song stays, as emplace() does not overwrite.
        byTitle_.emplace(song.title, &song);
    }
}

const Song* LibraryIndex::find(std::int32_t title) const
{
    const auto found = byTitle_.find(title);
    return found == byTitle_.end() ? nullptr : found->second;
}

LibrarySongs LibraryIndex::songs(std::string_view query) const
{
    LibrarySongs result;
    if (!catalog_) {
        return result;
    }
    const std::string key = searchKey(query);
    result.matching.reserve(catalog_->songs.size());
    for (std::size_t i = 0; i < catalog_->songs.size(); ++i) {
        if (key.empty() || keys_[i].find(key) != std::string::npos) {
            const Song& song = catalog_->songs[i];
            result.matching.push_back(&song);
            result.groups[song.dlcCode].push_back(&song);
        }
    }
    for (const Pack& pack : catalog_->packs) {
        result.packNames[pack.dlcCode] = pack.dlcName;
        if (result.groups.contains(pack.dlcCode)) {
            result.packOrder.push_back(pack.dlcCode);
        }
    }
    // Songs whose pack code the catalog does not list still get a place, after the known packs and
    // in code order. With catalog packs B, A and matches in A, B and X, the order is B, A, X.
    for (const auto& [code, members] : result.groups) {
        if (!result.packNames.contains(code)) {
            result.packOrder.push_back(code);
        }
    }
    return result;
}

std::vector<LevelGroupView> LibraryIndex::levels(std::int32_t mode, std::string_view pattern, std::int32_t level) const
{
    std::vector<LevelGroupView> groups;
    if (!catalog_) {
        return groups;
    }
    // The descending order also compares names within a floor. A missing floor sorts as -1, so
    // floors 3, none and 12 come out as 12, 3, none, while the group itself keeps the empty
    // optional.
    std::map<std::pair<std::int32_t, std::string>, LevelGroupView, std::greater<>> byFloor;
    for (const Song& song : catalog_->songs) {
        const Pattern* chart = song.chart(mode, pattern);
        if (chart == nullptr || chart->level != level) {
            continue;
        }
        LevelGroupView& group = byFloor[{chart->floor.value_or(-1), chart->floorName.value_or("")}];
        group.floor = chart->floor;
        group.name = chart->floorName;
        group.charts.emplace_back(&song, std::string(pattern));
    }
    for (auto& [floor, group] : byFloor) {
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace djmax::ui
