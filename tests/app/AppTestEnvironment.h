#pragma once

#include "account/AccountHttp.h"
#include "app/Application.h"
#include "core/HttpClient.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "djmax/data/ArchiveApi.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/data/steam/SteamServices.h"
#include "djmax/data/steam/desktop/DesktopNotificationCenter.h"
#include "support/FakeAccountService.h"
#include "support/InMemoryKeychainStore.h"
#include "support/LoopbackClient.h"
#include "support/LoopbackServer.h"
#include "support/ScopedDataHome.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"

#include <QCoreApplication>
#include <QEvent>

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace app::testing {

/// The id of the account that tests sign in with.
inline const std::string kAlice = "a11ce000-0000-4000-8000-000000000001";

inline std::shared_ptr<images::ImageLoader> emptyLoader()
{
    return std::make_shared<images::ImageLoader>(images::ImageLoaderConfig {});
}

/// What the application is built from in tests: private home folders, a secret store in memory,
/// the shipped files, a record archive, an account service and Steam services on 127.0.0.1 that
/// know nothing, no notification service, and a Main of the test's Qt loop that is not installed.
struct AppTestEnvironment {
    testing_support::ScopedDataHome home;
    testing_support::LoopbackServer archive { testing_support::Transport::Https };
    testing_support::FakeAccountService accountService;
    testing_support::InMemoryKeychainStore keychain;
    djmax::DirectoryResourceRoot resources { djmax::DirectoryResourceRoot::defaultDirectory() };
    images::ImageLoaders loaders { &emptyLoader };
    core::QtMainDispatcher main;
    std::shared_ptr<djmax::NotificationCenter> notifications = std::make_shared<djmax::DesktopNotificationCenter>(
        QDBusConnection(QStringLiteral("no-bus")), core::systemClock(), [] { return core::text::Zone::utc(); },
        QStringLiteral("Scorvane"));
    std::atomic<int> escaped { 0 };
    std::atomic<int> imageFactoryCalls { 0 };

    AppTestEnvironment() = default;
    AppTestEnvironment(const AppTestEnvironment&) = delete;
    AppTestEnvironment& operator=(const AppTestEnvironment&) = delete;
    // The notification center answers on the Qt loop, and a reminder's plan goes on to `main`: what
    // the center still owes is answered while `main` is there, never in a later test.
    ~AppTestEnvironment() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

    [[nodiscard]] Application::Environment environment()
    {
        return Application::Environment { core::systemClock(), [this](std::exception_ptr) { ++escaped; }, loaders,
            [this] {
                ++imageFactoryCalls;
                return emptyLoader();
            },
            keychain, resources,
            [this] { return djmax::ArchiveApi(testing_support::loopbackClient(), archive.url("/")); },
            [this] {
                return account::AccountHttp(
                    account::accountHttpClient(&testing_support::trustTestCa), accountService.origin());
            },
            [this] {
                return djmax::steamServices(steamEndpoints(), core::systemClock(), testing_support::trustTestCa);
            },
            notifications, main };
    }

    /// Every Steam service at the record archive's server, which answers 404.
    [[nodiscard]] djmax::SteamEndpoints steamEndpoints() const
    {
        return djmax::SteamEndpoints { archive.url("/"), archive.url("/"), archive.url("/"), archive.url("/prices"),
            archive.url("/prices-v1.json"), {} };
    }
};

} // namespace app::testing
