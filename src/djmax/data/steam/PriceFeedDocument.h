#pragma once

#include "djmax/data/steam/SteamQuote.h"

#include "core/json/Forward.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace djmax {

/// Most quote entries a region of a price document may hold.
inline constexpr std::size_t PRICE_DOCUMENT_MAX_QUOTES = 1000;

/// The quotes of the requested `ids` in `region` from a price document (schema 1, source
/// "steam-appdetails"), checked strictly at the wall time `now`: its generation within the last
/// day (or 5 minutes ahead), the region's observation under an hour old, every region key known,
/// every app id once. Each quote is checked and observed when the region was observed, source
/// "steam". Empty when the document has no object for the region. Throws InvalidArgument
/// ("Failed requirement.", "价格缓存字段不兼容"), NumberFormatError for a number that is none, and
/// JsonError for a missing key or a value of the wrong shape.
[[nodiscard]] SteamQuoteMap parsePriceDocument(
    const core::json::Value& root, std::span<const std::int32_t> ids, std::string_view region, std::int64_t now);

} // namespace djmax
