#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace djmax {

/// The product kind that the product list shows.
inline constexpr const char* STEAM_KIND_MUSIC = "music";

/// One downloadable product of the game in the store.
struct SteamProduct {
    std::int32_t appId = 0;
    std::string name;
    /// "yyyy-MM-dd"; empty when the store gives no date or it is not released yet.
    std::string releaseDate;
    /// Address of the header image; empty when there is none.
    std::string image;
    /// Short code of the pack ("VL").
    std::string code;
    /// Further names the product search finds it by.
    std::vector<std::string> aliases;
    /// "music" for a music pack; the product list shows only those.
    std::string kind = STEAM_KIND_MUSIC;

    [[nodiscard]] bool operator==(const SteamProduct&) const = default;
};

} // namespace djmax
