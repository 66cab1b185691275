/*
 * Renders AppData as text and swaps a player's records for generated demo ones, leaving the
 * catalog, favourites and preferences as they were.
 */
#include "djmax/data/AppData.h"

#include "core/record/TextForm.h"
#include "djmax/domain/DemoData.h"

#include <utility>

namespace djmax {
namespace {

std::string snapshotsText(const std::map<std::int32_t, Shared<Snapshot>>& snapshots)
{
    std::string text = "{";
    for (const auto& [button, snapshot] : snapshots) {
        // A size of 1 means that only the brace is there, so the first entry gets no separator:
        // "{4=…, 5=…}", and "{}" for an empty map.
        text += text.size() == 1 ? "" : ", ";
        core::TextForm::append(text, button);
        text += '=';
        text += snapshot->toString();
    }
    return text + "}";
}

} // namespace

std::string AppData::toString() const
{
    return core::TextForm("AppData")
        .field("catalog", catalog)
        .field("snapshots", snapshotsText(snapshots))
        .field("histories", histories)
        .field("events", events)
        .field("favorites", favorites)
        .field("preferences", preferences)
        .field("busy", busy)
        .field("error", error)
        .field("catalogError", catalogError)
        .field("changes", changes)
        .field("initialized", initialized)
        .field("resources", resources)
        .field("resourceVersion", resourceVersion)
        .field("radar", radar)
        .str();
}

AppData withDemoData(AppData data, std::int64_t nowMillis)
{
    if (!data.catalog) {
        return data;
    }
    std::map<std::int32_t, Shared<Snapshot>> snapshots;
    std::vector<CurveSnapshot> histories;
    for (const auto& [button, snapshot] : demoSnapshots(**data.catalog, nowMillis)) {
        // Each demo snapshot yields both its history point and its map entry, so the two
        // collections describe the same records.
        histories.push_back(Snapshot::toCurveSnapshot(snapshot));
        snapshots.emplace(button, snapshot);
    }
    data.snapshots = std::move(snapshots);
    data.histories = std::move(histories);
    // Drops what belonged to the replaced records; catalogError stays, since the catalog is kept.
    data.events.clear();
    data.busy = false;
    data.error.reset();
    return data;
}

} // namespace djmax
