#include "app/Application.h"

#include "account/AccountBinding.h"
#include "account/AccountHttp.h"
#include "account/AccountService.h"
#include "account/ServiceNotices.h"
#include "account/SessionVault.h"
#include "account/community/PublicAliases.h"
#include "app/AuthorAvatarAddress.h"
#include "app/ExportSetup.h"
#include "app/UserGameGraph.h"
#include "core/AppDirectories.h"
#include "core/ApplicationIdentity.h"
#include "core/AuthorAvatarStore.h"
#include "core/DesktopAppUpdates.h"
#include "core/Failure.h"
#include "core/SecureRandom.h"
#include "core/ServiceOrigin.h"
#include "core/UserDefaults.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/OffMain.h"
#include "core/text/Zone.h"
#include "djmax/data/ArchiveApi.h"
#include "djmax/data/Repository.h"
#include "djmax/data/steam/PassNotificationDelegate.h"
#include "djmax/data/steam/SteamStore.h"
#include "djmax/ui/b100/B100Export.h"
#include "djmax/ui/share/QqAvatars.h"
#include "osu/engine/OsuSession.h"
#include "osu/online/OsuOnlineStack.h"
#include "ui/cards/page/CardBackgroundFiles.h"
#include "ui/images/ImageLoaders.h"

#include <exception>
#include <utility>

namespace app {

namespace {

// The dictionary's cache lies in the private data folder; where that cannot be made now, the same
// path, whose folder the first write makes.
std::string publicAliasesPath()
{
    try {
        return core::appDataDirectory() + "/djmax-public-aliases.json";
    } catch (const core::Failure&) {
        return core::appDataPath("private/djmax-public-aliases.json");
    }
}

} // namespace

Application::Application(Environment environment)
    : environment_(std::move(environment))
    , scope_(environment_.onFailure, environment_.clock)
    , accountService_(std::make_unique<account::AccountService>(environment_.accountHttp(),
          account::SessionVault::forApp(environment_.keychain), environment_.keychain, environment_.clock))
    , publicAliases_(std::make_unique<account::community::PublicAliases>(core::AtomicDataFile(publicAliasesPath()),
          account::community::PublicAliases::queryOver(
              std::make_shared<const account::AccountHttp>(environment_.accountHttp()))))
    , binding_(account::AccountBinding::forApp())
    , updates_(core::DesktopAppUpdates::fromBuild(scope_))
    , notices_(account::ServiceNotices::forApp(
          scope_, core::ApplicationIdentity::fromContext().versionCode, environment_.accountHttp()))
    , fortunes_([] { return core::appDataDirectory() + "/daily-fortune"; }, environment_.clock)
    , defaults_(std::make_shared<core::UserDefaults>(core::appDataPath("user-defaults.json")))
    , passDelegate_(
          std::make_shared<djmax::PassNotificationDelegate>(core::ApplicationIdentity::fromContext().packageName))
    , reminders_(djmax::PassReminder::Collaborators { environment_.clock, defaults_, environment_.notifications,
          environment_.resources, environment_.main, [] { return core::text::Zone::device(); },
          core::ApplicationIdentity::fromContext().packageName })
    , osuSession_(std::make_shared<osu::engine::OsuSession>(environment_.onFailure))
{
}

// The application's tasks and those of the open graph use the members and the environment, so they
// end before either goes: the scope's tasks, then the graph. The app ends the application on Main at
// exit, where nobody may join: a thread of its own waits there while Main waits for it. Nothing is on
// screen any more, and every wait of a task on Main is cancellable, so the two cannot wait on each other.
Application::~Application()
{
    signedIn_.cancel();
    scope_.cancel();
    core::runOffMain([this] {
        try {
            scope_.cancelAndJoin();
            core::FairMutex::Guard locked(graphLock_);
            closeGamesLocked();
        } catch (...) {
            environment_.onFailure(std::current_exception());
        }
    });
    // A reset posted to Main may keep the session beyond the application; the stack refers to the
    // application's scope and secret store.
    osuSession_->setOnline(nullptr);
}

core::AuthorAvatarStore& Application::authorAvatar()
{
    std::call_once(authorAvatarOnce_, [this] {
        authorAvatar_ = core::AuthorAvatarStore::inAppData(
            core::serviceOrigin("AVATAR", AUTHOR_AVATAR_ORIGIN) + std::string(AUTHOR_AVATAR_PATH),
            core::avatarHttpClient(), environment_.clock, "author-avatar");
    });
    return *authorAvatar_;
}

std::shared_ptr<djmax::ui::QqAvatars> Application::qqAvatars()
{
    std::call_once(qqAvatarsOnce_, [this] {
        qqAvatars_ = std::make_shared<djmax::ui::QqAvatars>(core::serviceOrigin("AVATAR", AUTHOR_AVATAR_ORIGIN),
            core::systemDirectory(core::kApplicationSupportDirectory), &core::avatarHttpClient, environment_.clock);
    });
    return qqAvatars_;
}

void Application::start()
{
    if (started_) {
        return;
    }
    started_ = true;
    environment_.imageLoaders.setFactory(environment_.newImageLoader);
    // The osu! room's online views are built in it for each data space; nothing is read before.
    try {
        osuSession_->setOnline(
            osu::online::OsuOnlineStack::forApp(environment_.keychain, scope_, environment_.onFailure));
    } catch (const std::exception&) {
        // A malformed official-site override: the osu! room goes without its online pages.
        environment_.onFailure(std::current_exception());
    }
    notices_->start();
    scope_.launch(core::Dispatchers::io(), [this] {
        try {
            accountService_->restore();
        } catch (const std::exception&) {
            // Only a secret store that refuses to delete the unusable session ends here; signed out
            // is published already, and signing in reports the store's own text.
        }
    });
    // The capability store follows whoever is signed in; its cache shows before the service answers.
    signedIn_ = accountService_->state().subscribe(signedInCalls_, [this](const account::AccountState& state) {
        if (state.checking) {
            return;
        }
        std::optional<std::string> owner;
        if (state.user) {
            owner = state.user->id;
        }
        scope_.launch(core::Dispatchers::io(), [this, owner] { accountService_->access().bind(owner); });
    });
    // Images exported in an earlier run are not kept for ever. Tidying is best effort: folders that
    // cannot be found or read now are tidied at the next start.
    try {
        scope_.launch(
            core::Dispatchers::io(), [folders = ui::ExportFolders::standard(), b100 = djmax::ui::b100ShareDirectory()] {
                sweepExportFolders(folders, b100);
            });
        // Card backgrounds whose record was replaced while the app was stopped go too; recent ones
        // may still be waiting for their record.
        scope_.launch(core::Dispatchers::io(), [] {
            try {
                cards::CardBackgroundFiles(cards::CardBackgroundFiles::standardFolder()).sweep(std::chrono::hours(1));
            } catch (const core::Failure&) {
                // No data directory now: the next start sweeps.
            }
        });
    } catch (const core::Failure&) {
    }
    // The delegate is in place before the first reminder is planned.
    environment_.notifications->setDelegate(passDelegate_);
    reminders_.schedule();
}

const core::StateFlow<std::int64_t>& Application::passOpenRequests() const
{
    return passDelegate_->openRequests();
}

std::shared_ptr<UserGameGraph> Application::userGames(const std::string& uid, const std::string& storageId)
{
    core::FairMutex::Guard locked(graphLock_);
    if (const auto current = currentGraph();
        current != nullptr && current->uid() == uid && current->repository().storageId() == storageId) {
        return current;
    }
    core::nonCancellable([this] { closeGamesLocked(); });
    core::ensureActive();

    auto graph = std::make_shared<UserGameGraph>(
        uid, core::randomUuid(), core::Scope(environment_.onFailure, environment_.clock), [&](core::Scope& scope) {
            return std::make_unique<djmax::Repository>(scope, environment_.archiveApi(), environment_.keychain,
                environment_.resources, steamStoreFactory(), storageId);
        });
    {
        std::lock_guard lock(currentMutex_);
        currentGraph_ = graph;
    }
    graph->repository().start();
    return graph;
}

std::function<std::shared_ptr<djmax::SteamStore>()> Application::steamStoreFactory()
{
    return [this, services = environment_.steam()] {
        return std::make_shared<djmax::SteamStore>(djmax::SteamStore::Collaborators {
            services.api, services.feed, environment_.clock, environment_.resources, reminders_, services.imageHosts });
    };
}

void Application::closeGames(const std::optional<std::string>& expectedUid)
{
    core::nonCancellable([&] {
        core::FairMutex::Guard locked(graphLock_);
        const auto current = currentGraph();
        const std::optional<std::string> currentUid
            = current != nullptr ? std::optional<std::string>(current->uid()) : std::nullopt;
        if (currentUid == expectedUid) {
            closeGamesLocked();
        }
    });
}

std::shared_ptr<UserGameGraph> Application::currentGraph() const
{
    std::lock_guard lock(currentMutex_);
    return currentGraph_;
}

void Application::closeGamesLocked()
{
    std::shared_ptr<UserGameGraph> closing;
    {
        std::lock_guard lock(currentMutex_);
        closing = std::exchange(currentGraph_, nullptr);
    }
    if (closing != nullptr) {
        closing->close();
        // The osu! toolbox belongs to the account whose graph closed: its job ends silently and a
        // new one takes its place, on Main where the toolbox lives.
        environment_.main.post([session = osuSession_] { session->closeAccount(); });
    }
}

} // namespace app
