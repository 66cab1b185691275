#pragma once

#include "djmax/data/steam/SteamQuote.h"

#include "core/json/Forward.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace djmax {

/// Most points a history holds, and most entries read from a reply.
inline constexpr std::size_t HISTORY_MAX_POINTS = 10'000;
/// Earliest observation a reply may hold: 2009-01-01T00:00:00Z.
inline constexpr std::int64_t HISTORY_EARLIEST_AT = 1'230'768'000'000;
/// Largest amount a history holds, in hundredths.
inline constexpr std::int64_t HISTORY_MAX_AMOUNT = 1'000'000'000'000;
/// A history's newest point serves as a reference price for this long.
inline constexpr std::int64_t RECENT_QUOTE_MS = 129'600'000;

/// One observed price: when, how much (hundredths) and the discount in percent.
struct SteamPricePoint {
    std::int64_t at = 0;
    std::int64_t amount = 0;
    std::int32_t discount = 0;

    [[nodiscard]] bool operator==(const SteamPricePoint&) const = default;
};

/// The price history of one product in one region: points ascending by time, none at the same
/// time, 1 to 10000 of them.
struct SteamPriceHistory {
    std::int32_t appId = 0;
    std::string region;
    std::string currency;
    std::vector<SteamPricePoint> points;
    /// When the history was fetched (wall clock).
    std::int64_t checkedAt = 0;
    /// The service's lowest recorded price, kept only when not above the lowest point.
    std::optional<std::int64_t> sourceLow;

    [[nodiscard]] bool operator==(const SteamPriceHistory&) const = default;
};

/// "<appId>-<region>", the key of a history in memory and on disk.
[[nodiscard]] std::string historyKey(std::int32_t appId, std::string_view region);

/// The history as its cache file holds it, compact.
[[nodiscard]] std::string steamPriceHistoryJson(const SteamPriceHistory& history);
/// A cache file read; JsonError when it does not decode. Nothing is checked beyond the JSON form.
[[nodiscard]] SteamPriceHistory parseSteamPriceHistory(std::string_view json);

/// The price in currency units that `element` holds (a number, or a text holding one), as an exact
/// amount in hundredths within 0–1e12; none for anything else, finer than a hundredth included
/// ("29.9" is 2990, "0.010" is 1, "29.999" is none).
[[nodiscard]] std::optional<std::int64_t> parseHistoryAmount(const core::json::Value* element);

/// The reply of the price-history service for app `id` in `region` as a history checked at `now`.
/// Throws InvalidArgument("Failed requirement.") for a status other than "ok", more than 10000
/// prices, any invalid price, none at all or two different prices at one time; InvalidState("missing
/// prices") without a prices array; JsonError where the reply has the wrong shape.
[[nodiscard]] SteamPriceHistory parseSteamHistory(
    const core::json::Value& reply, std::int32_t id, std::string_view region, std::int64_t now);

/// A reference price from the newest point, credited to "heybox", when that point is neither in
/// the future nor older than 36 hours at `now`; none otherwise.
[[nodiscard]] std::optional<SteamQuote> recentQuote(const SteamPriceHistory& history, std::int64_t now);

} // namespace djmax
