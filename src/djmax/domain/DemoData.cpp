/*
 * Builds the demo player's snapshots from the catalog: for each key mode it makes perfect records,
 * totals them on the board and wraps both in the score list and DJ CLASS that a snapshot holds. A
 * key mode without charts still gets a snapshot, with an empty record list.
 */
#include "djmax/domain/DemoData.h"

#include "djmax/domain/DomainTexts.h"

#include "djmax/domain/Board.h"
#include "djmax/domain/Catalog.h"
#include "djmax/domain/KeyModes.h"
#include "djmax/domain/TheoreticalDjPower.h"

namespace djmax {

namespace {

std::vector<Record> perfectRecords(const Catalog& catalog, std::int32_t button)
{
    std::vector<Record> records;
    for (const Song& song : catalog.songs) {
        for (const std::string_view difficulty : PATTERNS) {
            const Pattern* chart = song.chart(button, difficulty);
            // The catalog is not validated: a level without a theoretical DJ POWER would
            // otherwise fail the whole demo.
            if (chart == nullptr || chart->level < 1 || chart->level > 15) {
                continue;
            }
            const double djpower = theoreticalDjPower(chart->level, difficulty);
            // The theoretical value fills two neighbouring fields. The initializer goes by
            // position, so it depends on the member order of Record.
            records.push_back(Record { song.title, std::string(difficulty), chart->level, 100.0, true, djpower, djpower,
                song.newTab, chart->floor, chart->floorName, std::nullopt, std::nullopt });
        }
    }
    return records;
}

} // namespace

core::OrderedMap<std::int32_t, Snapshot> demoSnapshots(const Catalog& catalog, std::int64_t queriedAt)
{
    core::OrderedMap<std::int32_t, Snapshot> snapshots;
    for (const std::int32_t button : BUTTONS) {
        std::vector<Record> records = perfectRecords(catalog, button);
        // The total and the count are taken before the records are moved into the score list
        // below.
        const double djPowerSum = board(records).total();
        const auto count = static_cast<std::int32_t>(records.size());
        Scores scores { true, DEMO_USER_NO, std::string(texts::kDemoNickname), button, count, std::move(records) };
        // The last member, maxDjPower, stays absent, so conversionFactor returns nothing for a
        // demo snapshot.
        DjClass djClass { true, DEMO_USER_NO, std::string(texts::kDemoNickname), djPowerSum, 10000.0,
            std::string(kDemoDjClass), std::nullopt };
        snapshots.insertOrAssign(button, Snapshot { std::move(scores), std::move(djClass), std::nullopt, queriedAt });
    }
    return snapshots;
}

} // namespace djmax
