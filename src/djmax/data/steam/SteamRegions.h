#pragma once

#include "djmax/data/steam/SteamDataTexts.h"

#include <array>
#include <optional>
#include <string_view>

namespace djmax {

/// One of the six store regions: the store's lower-case country code, its label and its currency.
struct SteamRegion {
    std::string_view code;
    std::string_view label;
    std::string_view currency;
};

/// The regions in their fixed order; every walk over them follows it.
inline constexpr std::array<SteamRegion, 6> STEAM_REGIONS {
    SteamRegion { "cn", texts::kRegionCn, "CNY" },
    SteamRegion { "hk", texts::kRegionHk, "HKD" },
    SteamRegion { "tw", texts::kRegionTw, "TWD" },
    SteamRegion { "jp", texts::kRegionJp, "JPY" },
    SteamRegion { "kr", texts::kRegionKr, "KRW" },
    SteamRegion { "us", texts::kRegionUs, "USD" },
};

/// The region used when none valid is stored.
inline constexpr std::string_view DEFAULT_STEAM_REGION = "cn";

/// Whether `code` is one of the six region codes, exactly.
[[nodiscard]] bool isSteamRegion(std::string_view code) noexcept;

/// The currency code of region `code`; none for a code outside the table.
[[nodiscard]] std::optional<std::string_view> steamCurrency(std::string_view code) noexcept;

/// The label of region `code`; none for a code outside the table.
[[nodiscard]] std::optional<std::string_view> steamRegionLabel(std::string_view code) noexcept;

/// `stored` when it is a region code, else the default region.
[[nodiscard]] std::string_view steamRegionOrDefault(std::string_view stored) noexcept;

} // namespace djmax
