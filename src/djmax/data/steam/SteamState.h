#pragma once

#include "djmax/data/steam/SteamCache.h"
#include "djmax/data/steam/SteamIndex.h"
#include "djmax/data/steam/SteamPass.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace djmax {

/// What the Steam store publishes for the screens. Only `index`, `metadataAt`, `passState`,
/// `quotes` and `completed` are ever stored.
struct SteamState {
    std::optional<SteamIndex> index;
    /// When a home refresh last completed; 0 for never.
    std::int64_t metadataAt = 0;
    /// "recent", "unconfirmed", "gap" or "available".
    std::string passState = PASS_STATE_RECENT;
    bool homeBusy = false;
    /// The user text of the last failed home refresh.
    std::optional<std::string> homeError;
    SteamRegionQuotes quotes;
    std::map<std::string, std::int64_t> completed;
    /// The region whose prices are being refreshed.
    std::optional<std::string> busyRegion;
    /// Per region, the user text of its last price failure.
    std::map<std::string, std::string> errors;
    /// The seasons shipped with the app.
    std::vector<SteamPass> passes;

    [[nodiscard]] bool operator==(const SteamState&) const = default;
};

} // namespace djmax
