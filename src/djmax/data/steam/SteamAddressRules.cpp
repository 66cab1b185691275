#include "djmax/data/steam/SteamAddressRules.h"

#include "core/UriParser.h"

#include <algorithm>

namespace djmax {

std::vector<std::string> defaultSteamImageHosts()
{
    return { "shared.akamai.steamstatic.com", "shared.fastly.steamstatic.com", "cdn.akamai.steamstatic.com",
        "cdn.fastly.steamstatic.com", "store.akamai.steamstatic.com", "store.fastly.steamstatic.com" };
}

std::vector<std::string> defaultSteamLinkHosts()
{
    return { "store.steampowered.com", "steamcommunity.com" };
}

bool isAllowedSteamAddress(std::string_view address, const std::vector<std::string>& hosts)
{
    const auto parts = core::parseUri(address);
    if (!parts || parts->scheme != "https" || !parts->host) {
        return false;
    }
    return std::find(hosts.begin(), hosts.end(), *parts->host) != hosts.end();
}

} // namespace djmax
