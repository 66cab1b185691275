#pragma once

#include "account/hub/FortuneStores.h"
#include "app/HomeStartupGate.h"
#include "core/async/Dispatchers.h"
#include "core/async/FairMutex.h"
#include "core/async/Scope.h"
#include "core/async/ScopeDispatcher.h"
#include "core/async/StateFlow.h"
#include "core/async/Subscription.h"
#include "djmax/data/steam/PassReminder.h"
#include "djmax/data/steam/SteamServices.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace account {
class AccountBinding;
class AccountHttp;
class AccountService;
class ServiceNotices;
} // namespace account

namespace account::community {
class PublicAliases;
}

namespace core {
class AuthorAvatarStore;
class Clock;
class DesktopAppUpdates;
class Dispatcher;
class KeychainStore;
class UserDefaults;
} // namespace core

namespace djmax {
class ArchiveApi;
class NotificationCenter;
class PassNotificationDelegate;
class ResourceRoot;
class SteamStore;
} // namespace djmax

namespace djmax::ui {
class QqAvatars;
}

namespace images {
class ImageLoader;
class ImageLoaders;
} // namespace images

namespace osu::engine {
class OsuSession;
}

namespace app {

class UserGameGraph;

/// The process-wide shell of both games: it creates every long-lived service once, in a fixed
/// order (the DJMAX data and the osu! session among them), and owns the graph of the player whose
/// data is open. Built by MainViewController on its first call and kept for the life of the process.
class Application {
public:
    /// What the application is built from: the clock its scopes wait on, where failures that
    /// escape a task go, the process-wide image loader registry, the secret store and the shipped
    /// files. All of them outlive the application.
    struct Environment {
        core::Clock& clock;
        core::Scope::FailureHandler onFailure;
        images::ImageLoaders& imageLoaders;
        /// Builds the app's image loader on first use (newImageLoader in the app).
        std::function<std::shared_ptr<images::ImageLoader>()> newImageLoader;
        core::KeychainStore& keychain;
        const djmax::ResourceRoot& resources;
        /// A record-archive client of its own for each graph.
        std::function<djmax::ArchiveApi()> archiveApi;
        /// A transport to the account service with a client of its own, for each of its users.
        std::function<account::AccountHttp()> accountHttp;
        /// A Steam client and price feed of its own for each graph.
        std::function<djmax::SteamServices()> steam;
        /// The desktop's notifications, for the CLEAR PASS reminders.
        std::shared_ptr<djmax::NotificationCenter> notifications;
        /// Main, where the reminder planner runs.
        core::Dispatcher& main;
    };

    /// Builds the members in their order: the start-up gate, the application scope, the author
    /// avatar (its store only on first use), the account service, the public alias dictionary, the
    /// account binding, the update checker in the application scope and the service notices.
    /// Touches no network.
    explicit Application(Environment environment);
    /// Ends the application's tasks, then closes the open graph, and waits for both, on any thread.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs once; later calls do nothing. Registers the image loader factory (InvalidState when an
    /// image loader was already built without it; `started` stays set then), gives the osu! session
    /// its online stack (none, reported, with a malformed official-site override), starts the service
    /// notices, launches the restore of the stored session, binds the capability store to whoever
    /// is signed in from then on, hands the reminders' clicks to the notification center and plans
    /// the reminders. Returns at once: the network and the disk are read by tasks. Main thread only.
    void start();
    [[nodiscard]] bool started() const { return started_; }

    /// The graph for `uid` and `storageId`, reusing the current one when both match, else closing it
    /// and building a new one. Worker thread only: it waits for the graph lock and for the old
    /// graph's tasks. Cancellable while it waits for the lock and right after closing the old graph.
    [[nodiscard]] std::shared_ptr<UserGameGraph> userGames(const std::string& uid, const std::string& storageId);

    /// Closes the current graph when its uid equals `expectedUid`; with no current graph, an absent
    /// `expectedUid` still resets the per-account state. Runs to its end even when the caller is
    /// cancelled. Worker thread only.
    void closeGames(const std::optional<std::string>& expectedUid);

    /// The graph in use, if any; for the account hub's reads on Main.
    [[nodiscard]] std::shared_ptr<UserGameGraph> currentGraph() const;

    [[nodiscard]] HomeStartupGate& homeStartup() { return homeStartup_; }
    /// Never cancelled; its tasks run on Main in its immediate form.
    [[nodiscard]] core::Scope& scope() { return scope_; }
    /// The author's avatar, cached in "author-avatar" of the application-support directory; made
    /// with its HTTP client on first use, from any thread, once.
    [[nodiscard]] core::AuthorAvatarStore& authorAvatar();
    /// The players' QQ avatars ("profile-avatar/<number>" of the application-support directory), with
    /// their HTTP client; made on first use, from any thread, once. Shared with the exports and image
    /// loads that read them, which may still run when the application has gone.
    [[nodiscard]] std::shared_ptr<djmax::ui::QqAvatars> qqAvatars();
    /// The osu! module's holder for the run: the toolbox of whoever is signed in, renewed when the
    /// graph closes, and the online stack, whose view closes with the graph. Main thread only.
    [[nodiscard]] osu::engine::OsuSession& osuSession() { return *osuSession_; }
    [[nodiscard]] const djmax::ResourceRoot& resources() const { return environment_.resources; }
    /// Where failures that escape a task go.
    [[nodiscard]] const core::Scope::FailureHandler& failureHandler() const { return environment_.onFailure; }
    /// The process's image loader registry.
    [[nodiscard]] images::ImageLoaders& imageLoaders() { return environment_.imageLoaders; }
    [[nodiscard]] core::DesktopAppUpdates& updates() { return *updates_; }
    [[nodiscard]] account::AccountService& accountService() { return *accountService_; }
    /// The secret store of the app.
    [[nodiscard]] core::KeychainStore& keychain() { return environment_.keychain; }
    [[nodiscard]] account::AccountBinding& binding() { return *binding_; }
    /// The public song-alias dictionary of the process, cached in "djmax-public-aliases.json" of the
    /// application-support directory and asked for over a transport of its own, without a token.
    [[nodiscard]] account::community::PublicAliases& publicAliases() { return *publicAliases_; }
    [[nodiscard]] account::ServiceNotices& notices() { return *notices_; }
    /// The current owner's daily-fortune store, shared by the rooms' card and the home refresh; the
    /// records lie in "daily-fortune" of the private data directory.
    [[nodiscard]] account::hub::FortuneStores& fortunes() { return fortunes_; }
    /// The CLEAR PASS reminders, kept in "user-defaults.json" of the application-support directory.
    [[nodiscard]] const djmax::PassReminder& reminders() const { return reminders_; }
    /// The app's one user-defaults file ("user-defaults.json"), shared by whoever keeps a key in it.
    [[nodiscard]] const std::shared_ptr<core::UserDefaults>& userDefaults() const { return defaults_; }
    /// How many times a reminder was opened since the process started; the DJMAX room opens the
    /// CLEAR PASS page on every rise.
    [[nodiscard]] const core::StateFlow<std::int64_t>& passOpenRequests() const;

private:
    void closeGamesLocked();
    /// Builds the data space's Steam store over the graph's own Steam client and price feed.
    [[nodiscard]] std::function<std::shared_ptr<djmax::SteamStore>()> steamStoreFactory();

    Environment environment_;
    HomeStartupGate homeStartup_;
    core::Scope scope_;
    std::once_flag authorAvatarOnce_;
    std::unique_ptr<core::AuthorAvatarStore> authorAvatar_;
    std::once_flag qqAvatarsOnce_;
    std::shared_ptr<djmax::ui::QqAvatars> qqAvatars_;
    std::unique_ptr<account::AccountService> accountService_;
    std::unique_ptr<account::community::PublicAliases> publicAliases_;
    std::unique_ptr<account::AccountBinding> binding_;
    std::unique_ptr<core::DesktopAppUpdates> updates_;
    std::unique_ptr<account::ServiceNotices> notices_;
    account::hub::FortuneStores fortunes_;
    // The capability binding's calls are tasks of the scope, so ending it waits for one under way.
    core::ScopeDispatcher signedInCalls_ { scope_, core::Dispatchers::io() };
    core::Subscription signedIn_;
    std::shared_ptr<core::UserDefaults> defaults_;
    std::shared_ptr<djmax::PassNotificationDelegate> passDelegate_;
    djmax::PassReminder reminders_;
    core::FairMutex graphLock_;
    // Written under graphLock_, read on Main: the pointer itself needs its own guard.
    mutable std::mutex currentMutex_;
    std::shared_ptr<UserGameGraph> currentGraph_;
    // Shared with the reset that closing a graph posts to Main.
    std::shared_ptr<osu::engine::OsuSession> osuSession_;
    bool started_ = false;
};

} // namespace app
