/*
 * Defines two record types with decode and encode functions that mirror each other. Decoding pulls
 * fields by key out of a Value through an ObjectReader, and encoding hands them to an
 * ObjectWriter. Track reuses the Chart functions as callbacks for its single chart, its list and
 * its map of maps.
 */
#pragma once

// Two small records with the field shapes the app's codecs use: required and defaulted
// scalars, nullable fields, a nested nullable record, a list of records, a map of maps and an
// integer-keyed map of lists.

#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sample {

struct Chart {
    std::int32_t level = 0;
    std::optional<std::int32_t> floor;
    std::optional<std::string> floorName;

    bool operator==(const Chart&) const = default;
};

inline Chart decodeChart(const core::json::Value& value)
{
    core::json::ObjectReader r(value, "Chart");
    return Chart { r.required<std::int32_t>("level"), r.nullable<std::int32_t>("floor"),
        r.nullable<std::string>("floorName") };
}

inline void encodeChart(core::json::ObjectWriter& w, const Chart& chart)
{
    w.field("level", chart.level);
    w.field("floor", chart.floor);
    w.field("floorName", chart.floorName);
}

using ChartsByDifficulty = std::vector<std::pair<std::string, Chart>>;

// The member initializer, the decoder and the encoder all use this one constant. If they differed,
// a source left out on writing would come back as another text.
inline const std::string kDefaultSource = "EZ2PATTERN · 2026-10-13";

struct Track {
    std::int32_t title = 0;
    std::string name;
    bool newTab = false;
    std::int64_t checkedAt = 0;
    double score = 0;
    std::optional<double> rating;
    std::string source = kDefaultSource;
    std::optional<Chart> best;
    std::vector<Chart> history;
    // Maps are held as vectors of pairs, so entries have an order, and the defaulted equality
    // treats the same entries in another order as different.
    std::vector<std::pair<std::string, ChartsByDifficulty>> patterns;
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> notes;

    bool operator==(const Track&) const = default;
};

inline Track decodeTrack(const core::json::Value& value)
{
    namespace json = core::json;
    json::ObjectReader r(value, "Track");
    // The values fill the members by position and are read from left to right. A member that is
    // moved or added in Track needs the same change here.
    return Track {
        r.required<std::int32_t>("title"),
        r.required<std::string>("name"),
        r.optional<bool>("newTab", false),
        r.optional<std::int64_t>("checkedAt", 0),
        r.required<double>("score"),
        r.nullable<double>("rating"),
        r.optional<std::string>("source", kDefaultSource),
        r.nullable("best", decodeChart),
        r.optionalList("history", decodeChart),
        r.requiredMap("patterns", [](const json::Value& v) { return json::readMap(v, decodeChart); }),
        r.optionalMap<std::int32_t>(
            "notes", [](const json::Value& v) { return json::readList(v, json::read<std::int32_t>); }),
    };
}

inline void encodeTrack(core::json::ObjectWriter& w, const Track& track)
{
    namespace json = core::json;
    w.field("title", track.title);
    w.field("name", track.name);
    // The default given here has to match the one passed to r.optional in decodeTrack, because a
    // skipped field is rebuilt from that one.
    w.fieldUnlessDefault("newTab", track.newTab, false);
    w.fieldUnlessDefault("checkedAt", track.checkedAt, std::int64_t { 0 });
    w.field("score", track.score);
    w.field("rating", track.rating);
    w.fieldUnlessDefault("source", track.source, kDefaultSource);
    w.record("best", track.best, encodeChart);
    // An empty history may leave the key out altogether, which works because decodeTrack reads it
    // with optionalList. patterns is read with requiredMap, so it is written below without such a
    // check.
    if (w.shouldWrite(track.history, std::vector<Chart> {})) {
        w.list("history", track.history, encodeChart);
    }
    w.map("patterns", track.patterns,
        [](json::ValueWriter& v, const ChartsByDifficulty& charts) { v.map(charts, encodeChart); });
    if (w.shouldWrite(track.notes, decltype(track.notes) {})) {
        w.map("notes", track.notes,
            [](json::ValueWriter& v, const std::vector<std::int32_t>& counts) { v.list(counts); });
    }
}

} // namespace sample
