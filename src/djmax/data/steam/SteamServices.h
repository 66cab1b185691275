#pragma once

#include "core/HttpClientConfig.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {
class Clock;
}

namespace djmax {

class SteamApi;
class SteamPriceFeed;

/// Where the Steam data comes from: the build's origins, or a test's loopback servers.
struct SteamEndpoints {
    /// The roots of the Steam store, the Steam Web API and the price-history service, each ending in "/".
    std::string storeBase;
    std::string newsBase;
    std::string historyBase;
    /// The maker's price document and its fallback file.
    std::string managedPricesUrl;
    std::string fallbackPricesUrl;
    /// The hosts product images may come from.
    std::vector<std::string> imageHosts;

    /// The origins, addresses and hosts this build was configured with, each origin replaced by its
    /// run-time override when one is set (see core::serviceOrigin).
    [[nodiscard]] static SteamEndpoints fromBuild();
};

/// What one per-player graph talks to the Steam services with.
struct SteamServices {
    std::shared_ptr<const SteamApi> api;
    std::shared_ptr<SteamPriceFeed> feed;
    std::vector<std::string> imageHosts;
};

/// A new Steam client and price feed for `endpoints`, each over a client of its own settings;
/// `configure` adds to both (a test's certificate authority). The feed spaces its attempts on `clock`.
[[nodiscard]] SteamServices steamServices(const SteamEndpoints& endpoints, core::Clock& clock,
    const std::function<void(core::HttpClientConfig&)>& configure = {});

} // namespace djmax
