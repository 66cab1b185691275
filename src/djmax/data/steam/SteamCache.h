#pragma once

#include "djmax/data/steam/SteamIndex.h"
#include "djmax/data/steam/SteamQuote.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace djmax {

/// Quotes by region code, then by app id.
using SteamRegionQuotes = std::map<std::string, std::map<std::int32_t, SteamQuote>>;

/// The season's state as the home refresh leaves it.
inline constexpr const char* PASS_STATE_RECENT = "recent";
inline constexpr const char* PASS_STATE_UNCONFIRMED = "unconfirmed";
inline constexpr const char* PASS_STATE_GAP = "gap";
inline constexpr const char* PASS_STATE_AVAILABLE = "available";

/// The only format number of the cache document.
inline constexpr std::int32_t STEAM_CACHE_SCHEMA = 1;

/// The content of the cache document "steam-store.json". Every key is optional, so "{}" is a cache
/// holding the defaults.
struct SteamCache {
    std::int32_t schema = STEAM_CACHE_SCHEMA;
    std::optional<SteamIndex> index;
    /// When a home refresh last completed; 0 for never.
    std::int64_t metadataAt = 0;
    std::string passState = PASS_STATE_RECENT;
    SteamRegionQuotes quotes;
    /// Per region, when a price refresh last obtained at least one quote.
    std::map<std::string, std::int64_t> completed;

    [[nodiscard]] bool operator==(const SteamCache&) const = default;
};

} // namespace djmax
