#pragma once

// A small DJMAX state for the library's controllers and pages: three packs (one with a look and a
// repeated code), songs with charts in two key modes, a 4B snapshot, history and catalog changes.

#include "LibraryBuilders.h"
#include "djmax/data/AppData.h"

namespace djmax::ui::test {

inline AppData libraryData()
{
    AppData data;
    std::vector<Song> songs {
        song(1, "Airwave", "R", { { 4, "NM", 5 }, { 4, "SC", 12, 12, "12.5" }, { 5, "HD", 9 } }, "Ruby Tuesday"),
        song(2, "Beyond the Future", "P1", { { 4, "HD", 8 }, { 4, "SC", 13, 13, "13.1" } }, "NieN"),
        song(3, "Cypher Gate", "P1", { { 4, "MX", 11 }, { 4, "SC", 14 } }, "Paul Bazooka"),
        song(4, "Dual Strikers", "VE", { { 4, "SC", 15, 15, "15.2" } }, "Nauts"),
        song(5, "Enemy Storm", "VE", { { 4, "NM", 4 } }, "Forte Escape"),
    };
    std::vector<Pack> packs { Pack { "R", "RESPECT", "2017-07-27" }, Pack { "P1", "PORTABLE 1", "2018-02-01" },
        Pack { "VE", "V EXTENSION", "2020-09-02" }, Pack { "P1", "repeated", "2030-01-01" } };
    data.catalog = Shared<Catalog>(Catalog { std::move(songs), std::move(packs), 0 });
    data.snapshots.emplace(4,
        snapshot(4,
            { record(1, "SC", 100.0), record(2, "SC", 99.5, true), record(3, "MX", 87.25),
                [] {
                    Record r = record(4, "SC", 98.76);
                    r.djpower = 123.456;
                    return r;
                }() },
            1740831300000));
    std::vector<CurveSnapshot> history(2);
    for (std::size_t i = 0; i < history.size(); ++i) {
        history[i].button = 4;
        history[i].queriedAt = 1740000000000 + static_cast<std::int64_t>(i) * 86400000;
        history[i].accuracies.insertOrAssign("4:SC", 97.0 + static_cast<double>(i));
    }
    data.histories = history;
    data.changes
        = std::vector<CatalogChange> { CatalogChange { 4, "曲名", "Dual Striker", "Dual Strikers", 1740000000000 },
              CatalogChange { 4, "作曲", "", "Nauts", 1740100000000 } };
    ResourceData resources;
    PackLook look;
    look.colors = { "#3a1c71", "#d76d77", "#ffaf7b" };
    look.textColor = "#ffffff";
    look.angle = 90;
    resources.packs.insertOrAssign("VE", look);
    PackLook broken;
    broken.colors = { "#zzzzzz" };
    resources.packs.insertOrAssign("R", broken);
    Supplement supplement;
    supplement.bpm = "180";
    supplement.duration = "2:05";
    supplement.notes.insertOrAssign("4", std::vector<std::int32_t> { 0, 0, 0, 1500 });
    supplement.steamAddedOn = "2020-09-02";
    resources.supplements.insertOrAssign("4", supplement);
    data.resources = resources;
    data.initialized = true;
    return data;
}

} // namespace djmax::ui::test
