#pragma once

#include "ReminderFixtures.h"
#include "SteamFixtures.h"

#include "djmax/data/steam/ManagedSteamPriceFeed.h"
#include "djmax/data/steam/SteamAddressRules.h"
#include "djmax/data/steam/SteamStore.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "support/FakePriceFeed.h"
#include "support/FakePriceHistory.h"
#include "support/FakeSteamNews.h"
#include "support/FakeSteamStore.h"
#include "support/ScopedDataHome.h"

#include <memory>
#include <string>
#include <vector>

namespace djmax::test {

/// 2025-10-01T03:00:00Z, noon in Seoul.
inline constexpr std::int64_t kStoreNow = 1'759'287'600'000;
inline constexpr std::int64_t kMinute = 60'000;
inline constexpr std::int64_t kHourMs = 3'600'000;

/// A shipped product `appId`, released on day `day` of 2024 (newer ids are newer products).
inline std::string shippedProduct(std::int32_t appId, int day = 1, const std::string& kind = "music")
{
    const std::string date = "2024-" + std::string(day < 10 ? "01-0" : "01-") + std::to_string(day);
    return "{\"appId\":" + std::to_string(appId) + ",\"name\":\"Pack " + std::to_string(appId) + "\",\"releaseDate\":\""
        + date + "\",\"kind\":\"" + kind + "\"}";
}

/// A Steam store over loopback fakes of its services, in a private home, with its own shipped files.
class SteamStoreHarness {
public:
    SteamStoreHarness()
    {
        shipPasses(R"([{"season":12,"startDate":"2025-07-01","endDate":"2025-12-31","announcement":"a"}])");
        shipIndex(5, true);
    }

    /// Ships an index of `count` music products (ids 101…, newest last) and, when asked, a pass product.
    void shipIndex(int count, bool pass, std::int64_t checkedAt = 1000, std::int32_t season = 12)
    {
        std::string index = "{\"checkedAt\":";
        index += std::to_string(checkedAt);
        index += ",\"products\":[";
        for (int i = 1; i <= count; ++i) {
            index += i == 1 ? "" : ",";
            index += shippedProduct(100 + i, i);
        }
        index += "]";
        if (pass) {
            index += R"(,"pass":{"appId":900,"name":"CLEAR PASS","kind":"pass"})";
        }
        resources.put("steam-products.json", index + ",\"season\":" + std::to_string(season) + "}");
    }

    void shipPasses(const std::string& passes)
    {
        resources.put("steam-passes.json", passes);
        world.resources.put("steam-passes.json", passes);
    }

    /// A new store over the same files and services.
    SteamStore& build(bool withFeed = false)
    {
        feed = withFeed ? std::make_shared<ManagedSteamPriceFeed>(steamFeedHttpClient(testing_support::trustTestCa),
                   world.clock, prices.managedUrl(), prices.fallbackUrl())
                        : nullptr;
        store = std::make_unique<SteamStore>(
            SteamStore::Collaborators { steamApiAt(steam.base(), news.base(), history.base()), feed, world.clock,
                resources, world.reminder(main), defaultSteamImageHosts() });
        return *store;
    }

    /// Prices every shipped product in `region` at the store's answer.
    void priceAll(int count, const std::string& region = "cn", const std::string& currency = "CNY")
    {
        for (int i = 1; i <= count; ++i) {
            steam.setApp(100 + i, region, priceMember(currency, 1980, 1980, 0));
        }
    }

    void writeCache(const std::string& text)
    {
        core::AtomicDataFile(core::appDataPath("steam-store.json")).write(core::bytesOf(text));
    }

    [[nodiscard]] SteamState state() const { return store->state().value(); }

    testing_support::ScopedDataHome home;
    ReminderWorld world { kStoreNow };
    InlineDispatcher main;
    FakeResourceRoot resources;
    testing_support::FakeSteamStore steam;
    testing_support::FakeSteamNews news;
    testing_support::FakePriceHistory history;
    testing_support::FakePriceFeed prices;
    std::shared_ptr<ManagedSteamPriceFeed> feed;
    std::unique_ptr<SteamStore> store;
};

} // namespace djmax::test
