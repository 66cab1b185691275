#pragma once

#include "djmax/data/steam/SteamQuote.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace djmax {

/// A first source of quotes that answers many apps of one region at once.
class SteamPriceFeed {
public:
    virtual ~SteamPriceFeed() = default;

    /// The quotes of the requested `ids` that the source has for `region`, judged at the wall time
    /// `now`; may be empty. Blocks its worker thread; ends with the task's Cancelled.
    [[nodiscard]] virtual SteamQuoteMap prices(
        std::span<const std::int32_t> ids, std::string_view region, std::int64_t now)
        = 0;
};

} // namespace djmax
