/*
 * Turns the build's settings into addresses, and addresses into clients. fromBuild() fills a
 * SteamEndpoints; steamServices() takes that, or one put together by hand, and builds the store
 * client and the price feed from it. The image hosts are only passed along.
 */
#include "djmax/data/steam/SteamServices.h"

#include "core/ServiceOrigin.h"
#include "djmax/data/steam/ManagedSteamPriceFeed.h"
#include "djmax/data/steam/SteamAddressRules.h"
#include "djmax/data/steam/SteamApi.h"
#include "djmax/data/steam/SteamBuild.h"

namespace djmax {

SteamEndpoints SteamEndpoints::fromBuild()
{
    SteamEndpoints endpoints;
    endpoints.storeBase = core::serviceOrigin("STEAM_STORE", build::kSteamStoreOrigin) + "/";
    endpoints.newsBase = core::serviceOrigin("STEAM_API", build::kSteamApiOrigin) + "/";
    endpoints.historyBase = core::serviceOrigin("PRICE_HISTORY", build::kPriceHistoryOrigin) + "/";
    endpoints.managedPricesUrl
        = core::serviceOrigin("PRICE_FEED", build::kPriceFeedOrigin) + std::string(MANAGED_PRICES_PATH);
    // Taken whole from the build, without core::serviceOrigin: a run-time override of PRICE_FEED
    // moves the managed document and leaves this address as it is.
    endpoints.fallbackPricesUrl = std::string(build::kPriceFallbackUrl);
    endpoints.imageHosts = defaultSteamImageHosts();
    return endpoints;
}

SteamServices steamServices(
    const SteamEndpoints& endpoints, core::Clock& clock, const std::function<void(core::HttpClientConfig&)>& configure)
{
    SteamServices services;
    services.api = std::make_shared<SteamApi>(
        steamHttpClient(configure), endpoints.storeBase, endpoints.newsBase, endpoints.historyBase);
    services.feed = std::make_shared<ManagedSteamPriceFeed>(
        steamFeedHttpClient(configure), clock, endpoints.managedPricesUrl, endpoints.fallbackPricesUrl);
    services.imageHosts = endpoints.imageHosts;
    return services;
}

} // namespace djmax
