#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace djmax::ui {

/// The store's names of the game's packs begin with the game's name; the screens leave it out.
inline constexpr std::string_view PACK_NAME_PREFIX = "DJMAX RESPECT V - ";

/// `name` without a leading "DJMAX RESPECT V - " (exact, case-sensitive); unchanged otherwise.
[[nodiscard]] std::string steamPackTitle(std::string_view name);

/// The store page of app `appId`: `storeOrigin` (with or without a final "/"), "/app/", the id in
/// decimal with its sign, "/".
[[nodiscard]] std::string steamStorePageAddress(std::string_view storeOrigin, std::int32_t appId);

/// `address` when it is an https address on one of `hosts`, else none: addresses that come from
/// data (artwork, announcements) never reach the image loader or the browser otherwise.
[[nodiscard]] std::optional<std::string> allowedSteamAddress(
    std::string_view address, const std::vector<std::string>& hosts);

/// The label of region `code`; the code itself for one outside the table.
[[nodiscard]] std::string steamRegionText(std::string_view code);

} // namespace djmax::ui
