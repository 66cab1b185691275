#pragma once

#include "djmax/data/steam/SteamQuote.h"

#include <cstdint>
#include <optional>
#include <string>

namespace djmax::ui {

/// A store price checked this long ago or longer carries the "缓存" line.
inline constexpr std::int64_t PRICE_TAG_CACHED_MS = 3'600'000;

/// What one price tag shows. Without a quote only `placeholder` is drawn; with one, the price box
/// (`discount` and `original` only for a discounted price) and the optional `source` line.
struct SteamPriceTagText {
    bool priced = false;
    /// "获取价格中" or "价格暂不可用".
    std::string placeholder;
    /// "-35%"; empty without a discount.
    std::string discount;
    std::string original;
    std::string price;
    /// "参考 · …" for a reference price, "缓存 · …" for a store price checked an hour ago or more
    /// (or in the future), empty otherwise.
    std::string source;
    /// What a screen reader says of the price box.
    std::string description;

    [[nodiscard]] bool operator==(const SteamPriceTagText&) const = default;
};

/// The tag of `quote` at `now`; `loading` only matters without a quote.
[[nodiscard]] SteamPriceTagText steamPriceTagText(
    const std::optional<SteamQuote>& quote, bool loading, std::int64_t now);

/// "MM-dd HH:mm" of `at` in the device's zone, or "尚未获取" for 0 and below.
[[nodiscard]] std::string steamCheckedText(std::int64_t at);

} // namespace djmax::ui
