#include "djmax/data/steam/SteamAddressRules.h"

#include "djmax/data/steam/SteamBuild.h"

#include "core/UriParser.h"

#include <algorithm>

namespace djmax {

std::vector<std::string> defaultSteamImageHosts()
{
    return { build::kSteamImageHosts.begin(), build::kSteamImageHosts.end() };
}

std::vector<std::string> defaultSteamLinkHosts()
{
    return { build::kSteamLinkHosts.begin(), build::kSteamLinkHosts.end() };
}

bool isAllowedSteamAddress(std::string_view address, const std::vector<std::string>& hosts)
{
    const auto parts = core::parseUri(address);
    // A port past 16 bits reads as a number but names no port: the transport refuses such an address.
    if (!parts || parts->scheme != "https" || !parts->host || parts->port > 65'535) {
        return false;
    }
    return std::find(hosts.begin(), hosts.end(), *parts->host) != hosts.end();
}

} // namespace djmax
