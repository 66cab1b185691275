#pragma once

#include "djmax/data/steam/SteamQuote.h"

#include "core/json/Forward.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace djmax {

/// The quotes of an application-details answer (an object keyed by app id in decimal) for `ids` in
/// `region`, in the order of `ids`: one per id whose member is successful and holds a consistent
/// "price_overview" in the region's currency, checked and observed at `now`, source "steam". Every
/// other id is left out; nothing is thrown.
[[nodiscard]] SteamQuoteMap parseSteamQuotes(
    const core::json::Value& answer, std::span<const std::int32_t> ids, std::string_view region, std::int64_t now);

} // namespace djmax
