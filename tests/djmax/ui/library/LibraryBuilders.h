#pragma once

// Small catalogs, snapshots and resources for the library's tests.

#include "djmax/data/ResourceData.h"
#include "djmax/domain/Catalog.h"
#include "djmax/domain/Snapshot.h"
#include "djmax/ui/library/LibraryQuery.h"

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

namespace djmax::ui::test {

/// A chart: key mode, difficulty, level, and an optional floor with its name.
struct ChartFields {
    std::int32_t mode = 4;
    std::string pattern = "SC";
    std::int32_t level = 10;
    std::optional<std::int32_t> floor;
    std::optional<std::string> floorName;
};

inline Song song(std::int32_t id, std::string name, std::string pack = "R", std::vector<ChartFields> charts = { {} },
    std::string composer = "someone")
{
    Song s;
    s.title = id;
    s.name = std::move(name);
    s.composer = std::move(composer);
    s.dlcCode = std::move(pack);
    for (const ChartFields& c : charts) {
        const std::string mode = std::to_string(c.mode) + "B";
        core::OrderedMap<std::string, Pattern> modeCharts;
        if (const auto* existing = s.patterns.find(mode)) {
            modeCharts = *existing;
        }
        modeCharts.insertOrAssign(c.pattern, Pattern { c.level, c.floor, c.floorName });
        s.patterns.insertOrAssign(mode, modeCharts);
    }
    return s;
}

inline Record record(std::int32_t id, std::string pattern, double score, bool maxCombo = false)
{
    Record r;
    r.title = id;
    r.pattern = std::move(pattern);
    r.score = score;
    r.maxCombo = maxCombo;
    return r;
}

inline Shared<Snapshot> snapshot(std::int32_t mode, std::vector<Record> records, std::int64_t queriedAt = 0)
{
    Snapshot s;
    s.scores.button = mode;
    s.scores.nickname = "player";
    s.scores.records = std::move(records);
    s.queriedAt = queriedAt;
    return s;
}

/// Supplements by song id: the Steam date, Korean and English names, the catalog name.
struct SupplementFields {
    std::int32_t id;
    std::optional<std::string> added;
    std::optional<std::string> korean;
    std::optional<std::string> english;
    std::optional<std::string> catalogName;
};

inline Shared<ResourceData> resources(std::initializer_list<SupplementFields> rows)
{
    ResourceData data;
    for (const SupplementFields& row : rows) {
        Supplement s;
        s.steamAddedOn = row.added;
        s.koreanName = row.korean;
        s.englishName = row.english;
        s.catalogName = row.catalogName;
        data.supplements.insertOrAssign(std::to_string(row.id), s);
    }
    return data;
}

inline LibraryQuery query(std::vector<Song> songs, std::vector<Pack> packs = {})
{
    LibraryQuery q;
    q.catalog = Shared<Catalog>(Catalog { std::move(songs), std::move(packs), 0 });
    return q;
}

template <class Songs> std::vector<std::int32_t> ids(const Songs& songs)
{
    std::vector<std::int32_t> out;
    for (const Song* s : songs) {
        out.push_back(s->title);
    }
    return out;
}

} // namespace djmax::ui::test
