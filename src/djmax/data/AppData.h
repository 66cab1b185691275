#pragma once

#include "djmax/data/FavoriteEntity.h"
#include "djmax/data/Preferences.h"
#include "djmax/data/ResourceData.h"
#include "djmax/data/Shared.h"

#include "djmax/domain/Catalog.h"
#include "djmax/domain/CatalogChange.h"
#include "djmax/domain/CurveSnapshot.h"
#include "djmax/domain/RadarData.h"
#include "djmax/domain/RecommendationEvent.h"
#include "djmax/domain/Snapshot.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace djmax {

/// Everything the DJMAX screens show of one data space, published as one value by Repository.
struct AppData {
    std::optional<Shared<Catalog>> catalog;
    /// The latest snapshot per key mode.
    std::map<std::int32_t, Shared<Snapshot>> snapshots;
    /// The player's history, oldest query first.
    Shared<std::vector<CurveSnapshot>> histories;
    std::vector<RecommendationEvent> events;
    std::vector<FavoriteEntity> favorites;
    Preferences preferences;
    /// A record refresh runs.
    bool busy = false;
    /// The text of the last failed record refresh (or of a start that could not read everything).
    std::optional<std::string> error;
    std::optional<std::string> catalogError;
    /// Catalog change rows, oldest first.
    Shared<std::vector<CatalogChange>> changes;
    /// Start has published the stored state.
    bool initialized = false;
    Shared<ResourceData> resources;
    std::int64_t resourceVersion = 0;
    Shared<RadarData> radar;

    [[nodiscard]] bool operator==(const AppData&) const = default;
    /// "AppData(catalog=…, snapshots={4=…}, …, radar=…)", every field in declaration order.
    [[nodiscard]] std::string toString() const;
};

/// `data` in demo mode: one demo snapshot per key mode built from its catalog at `nowMillis`, one
/// history point per snapshot, no events, not busy and no error. Without a catalog, `data` as it is.
/// CPU-heavy for a large catalog.
[[nodiscard]] AppData withDemoData(AppData data, std::int64_t nowMillis);

} // namespace djmax
