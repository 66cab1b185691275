#pragma once

#include "djmax/data/steam/SteamIndex.h"
#include "djmax/data/steam/SteamPass.h"
#include "djmax/data/steam/SteamProduct.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace djmax {
class ResourceRoot;
}

namespace demo {

/// A price in one region, in hundredths of its currency.
struct DemoPrice {
    std::string currency;
    std::int64_t regular = 0;
    /// Percent off the regular price; 0 when not on sale.
    std::int32_t discount = 0;

    /// The price paid: the regular price less the discount, rounded down to the currency's step.
    [[nodiscard]] std::int64_t paid() const;
    /// The same price with another discount.
    [[nodiscard]] DemoPrice withDiscount(std::int32_t percent) const;
    /// The store's "price_overview" object of this price.
    [[nodiscard]] std::string overviewJson() const;
};

/// What the demo's Steam services sell: the index and seasons the app ships (read where the app reads
/// them), each product with a regular price per region, deals that differ between regions and two
/// gaps on purpose. The music packs, newest first: the newest is new and dear; the second is 40 % off
/// everywhere; the third 30 % off in Japan and the US; the fourth has no store price in Korea, only
/// the price-history service's; the fifth is half price in mainland China, Hong Kong and Taiwan. In
/// Taiwan nobody prices the newest pack at all.
class DemoSteamCatalog {
public:
    /// Throws when a shipped file cannot be read or decoded.
    explicit DemoSteamCatalog(const djmax::ResourceRoot& resources);

    [[nodiscard]] const djmax::SteamIndex& index() const { return index_; }
    [[nodiscard]] const std::vector<djmax::SteamPass>& passes() const { return passes_; }
    /// Every product the store lists: the index's products, then its season pass.
    [[nodiscard]] const std::vector<djmax::SteamProduct>& products() const { return products_; }
    /// The shipped season of the known CLEAR PASS season; none when the seasons do not list it.
    [[nodiscard]] std::optional<djmax::SteamPass> knownSeason() const;

    /// The store's price of `appId` in `region`; none where the store lists none.
    [[nodiscard]] std::optional<DemoPrice> storePrice(std::int32_t appId, std::string_view region) const;
    /// The price the price-history service has followed for `appId` in `region`, with the store's
    /// discount of today; none where the service knows nothing.
    [[nodiscard]] std::optional<DemoPrice> historyPrice(std::int32_t appId, std::string_view region) const;

private:
    /// The place of `appId` among the music packs, newest first; none for another product.
    [[nodiscard]] std::optional<std::size_t> packPlace(std::int32_t appId) const;
    [[nodiscard]] std::optional<DemoPrice> listedPrice(std::int32_t appId, std::string_view region) const;

    djmax::SteamIndex index_;
    std::vector<djmax::SteamPass> passes_;
    std::vector<djmax::SteamProduct> products_;
    std::vector<std::int32_t> packs_;
};

} // namespace demo
