#pragma once

#include "djmax/data/steam/SteamProduct.h"

#include "core/json/Forward.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace djmax {

/// The game's own store app id; every product accepted is one of its downloadable products.
inline constexpr std::int32_t STEAM_GAME_APP_ID = 960170;

/// `known` refreshed from the application-details answer of `appId`: the answer must describe a
/// successful "dlc" of the game with that app id. Name, release date and image come from it (the
/// image only over https from one of `imageHosts`); code, aliases and kind stay. Throws
/// InvalidState("missing product") without a member for the id, InvalidArgument("Failed
/// requirement.") for a broken condition, and JsonError for a missing key or a value of the wrong
/// kind. A date that does not parse is simply empty.
[[nodiscard]] SteamProduct parseSteamProduct(std::int32_t appId, const core::json::Value& answer,
    const SteamProduct& known, const std::vector<std::string>& imageHosts);

/// A store release date ("9 Mar, 2023") as "2023-03-09"; empty when it is not such a real date.
[[nodiscard]] std::string parseReleaseDate(std::string_view text);

} // namespace djmax
