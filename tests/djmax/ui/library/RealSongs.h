#pragma once

// The archive service's published song list (the shared real data) read leniently into a Catalog,
// for tests and benchmarks of the library over real titles, packs and charts. The list writes
// floors as decimals ("5.3"): the floor is the whole part and the name the text as written.

#include "core/json/Decoding.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "djmax/domain/Catalog.h"
#include "support/SharedData.h"

#include <cmath>
#include <optional>
#include <string>
#include <unordered_set>

namespace testing_support {

[[nodiscard]] inline std::optional<djmax::Catalog> realSongCatalog()
{
    const std::optional<std::string> text = sharedDataFile("varchive-songs.json");
    if (!text) {
        return std::nullopt;
    }
    const core::json::Value songs = core::json::parse(*text);
    djmax::Catalog catalog;
    std::unordered_set<std::string> packCodes;
    for (const core::json::Value& entry : songs.elements()) {
        djmax::Song song;
        song.title = core::json::read<std::int32_t>(*entry.find("title"));
        song.name = std::string(entry.find("name")->asString());
        song.composer = std::string(entry.find("composer")->asString());
        song.dlcCode = std::string(entry.find("dlcCode")->asString());
        for (const core::json::Member& mode : entry.find("patterns")->members()) {
            core::OrderedMap<std::string, djmax::Pattern> charts;
            for (const core::json::Member& chart : mode.value.members()) {
                djmax::Pattern pattern;
                pattern.level = core::json::read<std::int32_t>(*chart.value.find("level"));
                if (const core::json::Value* floor = chart.value.find("floor"); floor != nullptr && floor->isNumber()) {
                    const double value = core::json::read<double>(*floor);
                    pattern.floor = static_cast<std::int32_t>(std::floor(value));
                    pattern.floorName = std::string(floor->literal());
                }
                charts.insertOrAssign(std::string(chart.key.view()), pattern);
            }
            song.patterns.insertOrAssign(std::string(mode.key.view()), std::move(charts));
        }
        if (packCodes.insert(song.dlcCode).second) {
            const core::json::Value* name = entry.find("dlc");
            catalog.packs.push_back(djmax::Pack {
                song.dlcCode, name != nullptr && name->isString() ? std::string(name->asString()) : song.dlcCode, {} });
        }
        catalog.songs.push_back(std::move(song));
    }
    return catalog;
}

} // namespace testing_support
