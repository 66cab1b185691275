#pragma once

#include "djmax/data/steam/SteamPriceHistory.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace djmax {

/// A discount period of a history: from its first discounted point to the first point without
/// discount after it, with its lowest amount and largest discount.
struct SteamSale {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t lowest = 0;
    std::int32_t discount = 0;

    [[nodiscard]] bool operator==(const SteamSale&) const = default;
};

/// What the price-history chart draws: the three calendar months (UTC) before `end`, opened by the
/// price in force at `start`, and the latest sale that had ended by `end`.
struct SteamHistoryWindow {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::vector<SteamPricePoint> points;
    std::optional<SteamSale> previousSale;

    [[nodiscard]] bool operator==(const SteamHistoryWindow&) const = default;
};

/// The window of `history` made at `end`. Points after `end` take no part.
[[nodiscard]] SteamHistoryWindow steamHistoryWindow(const SteamPriceHistory& history, std::int64_t end);

} // namespace djmax
