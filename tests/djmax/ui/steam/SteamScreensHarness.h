#pragma once

#include "djmax/data/steam/SteamStoreHarness.h"
#include "djmax/ui/steam/SteamScreens.h"

#include "djmax/ui/context/RecordingLinks.h"

#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/JoinedScope.h"
#include "support/Reply.h"
#include "support/qt/MainBarrier.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace djmax::ui::testing {

/// How long a wait on an answer of the loopback services may take before the test gives up: long,
/// since a TLS handshake under a sanitizer on a loaded machine takes seconds; a passing test waits
/// only as long as the answer takes.
inline constexpr std::chrono::seconds kServicePatience { 60 };

/// The Steam screens over a store on loopback fakes, with Main on the test's Qt loop, a room that
/// records where it was sent and a preference that records the stored region.
struct SteamScreensHarness {
    SteamScreensHarness()
    {
        store.shipPasses(
            R"([{"season":12,"startDate":"2025-07-01","endDate":"2025-12-31","announcement":"https://store.steam.example/news/12"}])");
        store.shipIndex(5, true);
        // The store blocks its callers and refuses Main.
        std::thread([this] { store.build().initialize(); }).join();
    }

    /// The screens' fetches and the pages' loads run on workers over the store, in the graph's
    /// scope: as the player graph does when it closes, it is joined before the store goes.
    ~SteamScreensHarness() { closeGraph(); }
    SteamScreensHarness(const SteamScreensHarness&) = delete;
    SteamScreensHarness& operator=(const SteamScreensHarness&) = delete;

    /// Cancels what runs in the graph's scope and waits until it has ended.
    void closeGraph() { graph.join(); }

    [[nodiscard]] std::unique_ptr<SteamScreens> make(std::string region = "",
        const core::StateFlow<std::int64_t>* openRequests = nullptr, std::function<void()> refreshHome = {})
    {
        // The harness owns the store; the screens hold it without taking it over.
        std::shared_ptr<SteamStore> shared(store.store.get(), [](SteamStore*) {});
        SteamScreens::Services services { shared, &links, "https://store.steam.example", { "img.steam.example" },
            { "store.steam.example" }, [this] { return store.world.clock.wallMillis(); }, std::move(region),
            [this](const std::string& picked) { pickedRegions.push_back(picked); },
            [this](const QString& route) { routes.push_back(route.toStdString()); }, openRequests, &graph.scope() };
        services.refreshHome = std::move(refreshHome);
        auto screens = std::make_unique<SteamScreens>(std::move(services));
        // The store's current state also arrives through the subscription; it lands before a test
        // shows states of its own.
        EXPECT_TRUE(testing_support::drainMain());
        return screens;
    }

    /// One price reply per shipped product and region.
    void price(const std::string& region, const std::string& currency) { store.priceAll(5, region, currency); }

    /// A history reply for `appId` in "cn" of one price an hour ago.
    void serveHistory(std::int32_t appId, const std::string& price, std::int32_t discount = 0)
    {
        store.history.setReply(appId, "cn",
            testing_support::jsonReply(200,
                test::historyReply(
                    { test::historyPrice(store.world.clock.wallMillis() / 1000 - 3600, price, discount) })));
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    test::SteamStoreHarness store;
    RecordingLinks links;
    /// Stands in for the player graph's scope.
    testing_support::JoinedScope graph;
    std::vector<std::string> pickedRegions;
    std::vector<std::string> routes;
};

} // namespace djmax::ui::testing
