#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace djmax {

/// The hosts of the Steam image network that product images may come from, as the build sets them:
/// shared content, content delivery and store images, each on its two delivery networks.
[[nodiscard]] std::vector<std::string> defaultSteamImageHosts();

/// The hosts of the store and community pages that announcement links may open, as the build sets them.
[[nodiscard]] std::vector<std::string> defaultSteamLinkHosts();

/// Whether `address` parses as an address whose scheme is exactly "https", whose host is one of
/// `hosts`, exactly, and whose port (if any) fits 16 bits. Anything else is neither fetched nor
/// opened.
[[nodiscard]] bool isAllowedSteamAddress(std::string_view address, const std::vector<std::string>& hosts);

} // namespace djmax
