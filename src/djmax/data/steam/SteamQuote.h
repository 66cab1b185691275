#pragma once

#include "core/record/OrderedMap.h"

#include <cstdint>
#include <string>

namespace djmax {

/// A quote stays fresh for this long after it was last confirmed.
inline constexpr std::int64_t QUOTE_FRESH_MS = 3'600'000;

/// One price of one product in one region. Amounts are hundredths of the currency unit for every
/// currency (1,980 yen is 198000); instants are wall-clock milliseconds.
struct SteamQuote {
    std::string currency;
    /// Before discount.
    std::int64_t initial = 0;
    /// To pay now.
    std::int64_t final = 0;
    /// Whole percent, 0 for none.
    std::int32_t discount = 0;
    /// The store's own text of the price before discount; empty when it gave none. The screens write
    /// the amounts themselves (formatSteamPrice); the texts are kept as the store and the cache give them.
    std::string originalText;
    /// The store's own text of the price to pay.
    std::string priceText;
    /// When this price was last confirmed.
    std::int64_t checkedAt = 0;
    /// Where it came from: "steam", "steam-managed", "steam-zoz" or "heybox" (a reference price).
    std::string source = "steam";
    /// When the source observed it.
    std::int64_t observedAt = 0;

    /// 0 ≤ now − checkedAt < one hour; a checkedAt in the future is not fresh.
    [[nodiscard]] bool fresh(std::int64_t now) const;

    [[nodiscard]] bool operator==(const SteamQuote&) const = default;
};

/// Quotes by app id, in the order they were taken.
using SteamQuoteMap = core::OrderedMap<std::int32_t, SteamQuote>;

} // namespace djmax
