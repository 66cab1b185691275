#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace osu {

/// The private osu! server veyra as the app reaches it: the API host and its alternate (tried when
/// the first fails), the host its avatars lie on, and its two web sites, whose profile links the
/// link panel reads. Each is an https origin ("https://host[:port]", no path).
struct VeyraSite {
    std::string apiOrigin;
    std::string alternateApiOrigin;
    std::string avatarOrigin;
    std::string siteOrigin;
    std::string alternateSiteOrigin;

    /// The build's origins (the SCORVANE_VEYRA_*_ORIGIN cache variables).
    [[nodiscard]] static VeyraSite built();
    /// Each origin from its environment variable where one is set (SCORVANE_VEYRA_API_ORIGIN,
    /// SCORVANE_VEYRA_ALTERNATE_API_ORIGIN, SCORVANE_VEYRA_AVATAR_ORIGIN, SCORVANE_VEYRA_SITE_ORIGIN,
    /// SCORVANE_VEYRA_ALTERNATE_SITE_ORIGIN), else the build's; a malformed one throws
    /// InvalidArgument naming it.
    [[nodiscard]] static VeyraSite fromEnvironment();

    friend bool operator==(const VeyraSite&, const VeyraSite&) = default;
};

/// The UIDs that veyra gives its players: 3 to 2,147,483,647.
inline constexpr std::int64_t kVeyraLowestUid = 3;
inline constexpr std::int64_t kVeyraHighestUid = 2'147'483'647;

/// The host of an https origin, without its port: "veyra.invalid".
[[nodiscard]] std::string originHost(std::string_view origin);
/// The port an https origin names, −1 when it names none.
[[nodiscard]] std::int32_t originPort(std::string_view origin);

/// "tarnWick-vey-ra/1 (+<the app's download page>)".
[[nodiscard]] std::string_view veyraUserAgent();

} // namespace osu
