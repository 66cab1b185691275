#include "DemoSteamCatalog.h"

#include "DemoJson.h"

#include "djmax/data/ResourceRoot.h"
#include "djmax/data/steam/SteamProductList.h"
#include "djmax/data/steam/SteamRecordsJson.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/Bytes.h"
#include "core/json/Parser.h"

#include <algorithm>
#include <array>

namespace demo {

namespace {

/// A standard music pack's regular price in each region and the step prices there are rounded to.
struct RegionPricing {
    std::string_view region;
    std::int64_t pack;
    std::int64_t step;
};

constexpr std::array<RegionPricing, 6> kPricing { RegionPricing { "cn", 5800, 1 }, RegionPricing { "hk", 9200, 1 },
    RegionPricing { "tw", 36000, 100 }, RegionPricing { "jp", 172000, 100 }, RegionPricing { "kr", 1650000, 100 },
    RegionPricing { "us", 1199, 1 } };

// Percent of a standard pack's price, by place among the music packs (newest first); the
// soundtrack and the season pass cost less.
constexpr std::array<std::int64_t, 5> kPackShare { 150, 120, 120, 100, 100 };
constexpr std::int64_t kOtherShare = 60;
// The newest pack has no price at all in Taiwan; the fourth only the price-history service's in Korea.
constexpr std::size_t kNewest = 0;
constexpr std::size_t kHistoryOnly = 3;

const RegionPricing* pricingOf(std::string_view region)
{
    const auto found = std::find_if(
        kPricing.begin(), kPricing.end(), [&](const RegionPricing& each) { return each.region == region; });
    return found != kPricing.end() ? &*found : nullptr;
}

std::int64_t stepOf(std::string_view currency)
{
    for (const djmax::SteamRegion& region : djmax::STEAM_REGIONS) {
        if (region.currency == currency) {
            return pricingOf(region.code)->step;
        }
    }
    return 1;
}

/// How the store writes a price of the currency: its sign, and whether it shows cents.
struct PriceLook {
    std::string_view currency;
    std::string_view sign;
    bool cents;
};

constexpr std::array<PriceLook, 6> kLooks { PriceLook { "CNY", "¥ ", true }, PriceLook { "HKD", "HK$ ", true },
    PriceLook { "TWD", "NT$ ", false }, PriceLook { "JPY", "¥ ", false }, PriceLook { "KRW", "₩ ", false },
    PriceLook { "USD", "$", true } };

/// "¥ 1,720", "HK$ 92.00": the store's own text of a price, which the app keeps and writes anew from the amounts.
std::string storeText(std::int64_t amount, std::string_view currency)
{
    const auto look
        = std::find_if(kLooks.begin(), kLooks.end(), [&](const PriceLook& each) { return each.currency == currency; });
    const bool cents = look == kLooks.end() || look->cents;
    const std::string units = std::to_string(amount / 100);
    std::string grouped;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (i > 0 && (units.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += units[i];
    }
    if (cents) {
        const std::int64_t rest = amount % 100;
        grouped += rest < 10 ? ".0" : ".";
        grouped += std::to_string(rest);
    }
    return (look != kLooks.end() ? std::string(look->sign) : std::string(currency) + " ") + grouped;
}

std::int32_t dealOf(std::size_t place, std::string_view region)
{
    switch (place) {
    case 1:
        return 40;
    case 2:
        return region == "jp" || region == "us" ? 30 : 0;
    case 4:
        return region == "cn" || region == "hk" || region == "tw" ? 50 : 0;
    default:
        return 0;
    }
}

} // namespace

std::int64_t DemoPrice::paid() const
{
    const std::int64_t step = stepOf(currency);
    return regular * (100 - discount) / 100 / step * step;
}

DemoPrice DemoPrice::withDiscount(std::int32_t percent) const
{
    return DemoPrice { currency, regular, percent };
}

std::string DemoPrice::overviewJson() const
{
    // The store leaves the original price's text empty when nothing is off.
    const std::string original = discount > 0 ? storeText(regular, currency) : std::string();
    return R"({"currency":)" + jsonText(currency) + R"(,"initial":)" + std::to_string(regular) + R"(,"final":)"
        + std::to_string(paid()) + R"(,"discount_percent":)" + std::to_string(discount) + R"(,"initial_formatted":)"
        + jsonText(original) + R"(,"final_formatted":)" + jsonText(storeText(paid(), currency)) + "}";
}

DemoSteamCatalog::DemoSteamCatalog(const djmax::ResourceRoot& resources)
    : index_(djmax::decodeSteamIndex(core::json::parse(core::textOf(resources.read("steam-products.json")))))
    , passes_(djmax::decodeSteamPasses(core::textOf(resources.read("steam-passes.json"))))
{
    products_ = index_.products;
    if (index_.pass) {
        products_.push_back(*index_.pass);
    }
    for (const djmax::SteamProduct& pack : djmax::steamProducts(index_.products, "", true)) {
        packs_.push_back(pack.appId);
    }
}

std::optional<djmax::SteamPass> DemoSteamCatalog::knownSeason() const
{
    const auto found = std::find_if(
        passes_.begin(), passes_.end(), [&](const djmax::SteamPass& pass) { return pass.season == index_.season; });
    return found != passes_.end() ? std::optional(*found) : std::nullopt;
}

std::optional<std::size_t> DemoSteamCatalog::packPlace(std::int32_t appId) const
{
    const auto found = std::find(packs_.begin(), packs_.end(), appId);
    return found != packs_.end() ? std::optional(static_cast<std::size_t>(found - packs_.begin())) : std::nullopt;
}

std::optional<DemoPrice> DemoSteamCatalog::listedPrice(std::int32_t appId, std::string_view region) const
{
    const RegionPricing* pricing = pricingOf(region);
    const bool sold = std::any_of(
        products_.begin(), products_.end(), [&](const djmax::SteamProduct& product) { return product.appId == appId; });
    if (pricing == nullptr || !sold) {
        return std::nullopt;
    }
    const std::optional<std::size_t> place = packPlace(appId);
    const std::int64_t share = place && *place < kPackShare.size() ? kPackShare[*place] : kOtherShare;
    const std::int64_t regular = (pricing->pack * share / 100 + pricing->step / 2) / pricing->step * pricing->step;
    return DemoPrice { std::string(*djmax::steamCurrency(region)), regular, place ? dealOf(*place, region) : 0 };
}

std::optional<DemoPrice> DemoSteamCatalog::storePrice(std::int32_t appId, std::string_view region) const
{
    const std::optional<std::size_t> place = packPlace(appId);
    if ((place == kHistoryOnly && region == "kr") || (place == kNewest && region == "tw")) {
        return std::nullopt;
    }
    return listedPrice(appId, region);
}

std::optional<DemoPrice> DemoSteamCatalog::historyPrice(std::int32_t appId, std::string_view region) const
{
    if (packPlace(appId) == kNewest && region == "tw") {
        return std::nullopt;
    }
    return listedPrice(appId, region);
}

} // namespace demo
