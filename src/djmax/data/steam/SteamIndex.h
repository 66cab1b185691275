#pragma once

#include "djmax/data/steam/SteamProduct.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace djmax {

/// The product index: the game's products, its season pass product and the known CLEAR PASS season.
/// Refreshes replace `products` and `pass`; the rest comes only from a document.
struct SteamIndex {
    std::int64_t checkedAt = 0;
    std::vector<SteamProduct> products;
    std::optional<SteamProduct> pass;
    /// The known CLEAR PASS season, 0 for none.
    std::int32_t season = 0;
    std::string announcement;

    [[nodiscard]] bool operator==(const SteamIndex&) const = default;
};

} // namespace djmax
