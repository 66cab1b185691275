#include "app/Application.h"

#include "AppTestEnvironment.h"

#include "app/UserGameGraph.h"
#include "core/AppDirectories.h"
#include "core/UserDefaults.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/text/IsoInstant.h"
#include "djmax/data/FakeResourceRoot.h"
#include "djmax/data/Repository.h"
#include "djmax/data/steam/PassReminder.h"
#include "djmax/data/steam/SteamProductList.h"
#include "djmax/data/steam/SteamStore.h"
#include "djmax/data/steam/desktop/DesktopNotificationCenter.h"
#include "support/FakePriceFeed.h"
#include "support/FakePriceHistory.h"
#include "support/FakeSteamNews.h"
#include "support/FakeSteamStore.h"
#include "support/TestClock.h"
#include "support/qt/FakeNotificationServer.h"
#include "support/qt/PrivateSessionBus.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace app {
namespace {

/// The Steam services of a test run on 127.0.0.1, handed to the application as its endpoints.
struct SteamServicesOnLoopback {
    testing_support::FakeSteamStore store;
    testing_support::FakeSteamNews news;
    testing_support::FakePriceHistory history;
    testing_support::FakePriceFeed feed;

    [[nodiscard]] djmax::SteamEndpoints endpoints() const
    {
        return djmax::SteamEndpoints { store.base(), news.base(), history.base(), feed.managedUrl(), feed.fallbackUrl(),
            { "127.0.0.1" } };
    }
};

/// Runs `body` on a worker, as the DJMAX room's tasks do, and waits for it.
template <class Body> auto onWorker(Body body)
{
    core::Scope callers([](std::exception_ptr) {});
    return callers.async(core::Dispatchers::io(), std::move(body)).await();
}

TEST(SteamWiring, TheStoreDataLoadsCachesAndSurvivesARestart)
{
    testing::AppTestEnvironment surroundings;
    SteamServicesOnLoopback services;
    Application::Environment environment = surroundings.environment();
    environment.steam
        = [&] { return djmax::steamServices(services.endpoints(), core::systemClock(), testing_support::trustTestCa); };

    djmax::SteamRegionQuotes quotes;
    {
        Application application(environment);
        const auto graph = onWorker([&] { return application.userGames("guest", ""); });
        const std::shared_ptr<djmax::SteamStore> store = graph->repository().steam();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(graph->repository().steam(), store);
        onWorker([&] {
            store->initialize();
            const djmax::SteamState loaded = store->state().value();
            for (const djmax::SteamProduct& product : loaded.index->products) {
                services.store.setApp(product.appId, "cn",
                    R"({"success":true,"data":{"price_overview":{"currency":"CNY","initial":1980,"final":1980,"discount_percent":0,"final_formatted":"¥ 19.80"}}})");
            }
            store->home(true);
            store->prices("cn", true, false);
            return true;
        });
        const djmax::SteamState state = store->state().value();
        EXPECT_EQ(state.homeError, std::nullopt);
        EXPECT_EQ(state.errors.count("cn"), 0U);
        EXPECT_GT(state.metadataAt, 0);
        EXPECT_EQ(state.quotes.at("cn").size(), djmax::steamProducts(state.index->products, "", true).size());
        EXPECT_GE(services.news.requestCount(), 1U);
        quotes = state.quotes;
        onWorker([&] {
            application.closeGames("guest");
            return true;
        });
    }
    EXPECT_TRUE(std::filesystem::exists(core::appDataPath("steam-store.json")));

    Application restarted(environment);
    const auto graph = onWorker([&] { return restarted.userGames("guest", ""); });
    const std::shared_ptr<djmax::SteamStore> store = graph->repository().steam();
    onWorker([&] {
        store->initialize();
        return true;
    });
    EXPECT_EQ(store->state().value().quotes, quotes);
    onWorker([&] {
        restarted.closeGames("guest");
        return true;
    });
    EXPECT_EQ(surroundings.escaped, 0);
}

/// Sets the device's zone (TZ) while it lives.
class DeviceZone {
public:
    explicit DeviceZone(const char* zone)
    {
        if (const char* current = std::getenv("TZ")) {
            saved_ = current;
        }
        ::setenv("TZ", zone, 1);
    }
    ~DeviceZone()
    {
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
    }
    DeviceZone(const DeviceZone&) = delete;
    DeviceZone& operator=(const DeviceZone&) = delete;

private:
    std::optional<std::string> saved_;
};

TEST(SteamWiring, AReminderFiresOnTheDesktopAndItsClickAsksForTheClearPassPage)
{
    const DeviceZone seoul("Asia/Seoul");
    testing::AppTestEnvironment surroundings;
    testing_support::PrivateSessionBus bus;
    ASSERT_TRUE(bus.running());
    testing_support::FakeNotificationServer server(bus.connect(QStringLiteral("server")), true);
    ASSERT_TRUE(server.registered());
    testing_support::TestClock clock(core::text::parseIsoInstant("2025-03-28T11:00:00+09:00")->epochMillis());
    const auto center = std::make_shared<djmax::DesktopNotificationCenter>(
        bus.connect(QStringLiteral("app")), clock, [] { return *core::text::Zone::named("Asia/Seoul"); },
        QStringLiteral("Scorvane"));
    djmax::FakeResourceRoot seasons;
    seasons.put(
        "steam-passes.json", R"([{"season":12,"startDate":"2025-01-01","endDate":"2025-03-31","announcement":"a"}])");
    core::UserDefaults(core::appDataPath("user-defaults.json")).setBool(djmax::REMINDERS_ENABLED_KEY, true);

    Application::Environment environment = surroundings.environment();
    Application application(Application::Environment { clock, environment.onFailure, environment.imageLoaders,
        environment.newImageLoader, environment.keychain, seasons, environment.archiveApi, environment.accountHttp,
        environment.steam, center, surroundings.main });
    application.start();
    // Past 10:00 on a reminder day and not shown yet: caught up a second after the plan.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return center->pending().size() == 4; }))
        << application.reminders().planFailure().value_or("planned");
    EXPECT_EQ(application.passOpenRequests().value(), 0);
    clock.advanceBy(1000);
    center->deliverDue();
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !server.shown.isEmpty(); }));
    // A round trip on the bus after the service's answer, so the center knows the notification.
    bool answered = false;
    center->settings([&](auto) { answered = true; });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return answered; }));
    server.click(server.shown.front().id);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return application.passOpenRequests().value() == 1; }));
}

} // namespace
} // namespace app
