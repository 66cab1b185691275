#include "app/DjmaxApplication.h"

#include "app/AuthorAvatarAddress.h"
#include "app/ExportSetup.h"
#include "app/ImageLoaders.h"
#include "app/UserGameGraph.h"
#include "core/AuthorAvatarStore.h"
#include "core/DesktopAppUpdates.h"
#include "core/Failure.h"
#include "core/SecureRandom.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "djmax/data/ArchiveApi.h"
#include "djmax/data/Repository.h"
#include "djmax/ui/b100/B100Export.h"

#include <utility>

namespace app {

DjmaxApplication::DjmaxApplication(Environment environment)
    : environment_(std::move(environment))
    , scope_(environment_.onFailure, environment_.clock)
    , updates_(core::DesktopAppUpdates::fromBuild(scope_))
{
}

// The process never ends the application scope; a test that drops the application ends it here.
DjmaxApplication::~DjmaxApplication() = default;

core::AuthorAvatarStore& DjmaxApplication::authorAvatar()
{
    std::call_once(authorAvatarOnce_, [this] {
        authorAvatar_ = core::AuthorAvatarStore::inAppData(
            std::string(AUTHOR_AVATAR_URL), core::avatarHttpClient(), environment_.clock, "author-avatar");
    });
    return *authorAvatar_;
}

void DjmaxApplication::start()
{
    if (started_) {
        return;
    }
    started_ = true;
    environment_.imageLoaders.setFactory(environment_.newImageLoader);
    // Images exported in an earlier run are not kept for ever. Tidying is best effort: folders that
    // cannot be found or read now are tidied at the next start.
    try {
        scope_.launch(
            core::Dispatchers::io(), [folders = ui::ExportFolders::standard(), b100 = djmax::ui::b100ShareDirectory()] {
                sweepExportFolders(folders, b100);
            });
    } catch (const core::Failure&) {
    }
}

std::shared_ptr<UserGameGraph> DjmaxApplication::userGames(const std::string& uid, const std::string& storageId)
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
            // No Steam store exists yet, so the space has none to build.
            return std::make_unique<djmax::Repository>(
                scope, environment_.archiveApi(), environment_.keychain, environment_.resources,
                [] { return std::shared_ptr<djmax::SteamStore>(); }, storageId);
        });
    {
        std::lock_guard lock(currentMutex_);
        currentGraph_ = graph;
    }
    graph->repository().start();
    return graph;
}

void DjmaxApplication::closeGames(const std::optional<std::string>& expectedUid)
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

std::shared_ptr<UserGameGraph> DjmaxApplication::currentGraph() const
{
    std::lock_guard lock(currentMutex_);
    return currentGraph_;
}

void DjmaxApplication::closeGamesLocked()
{
    std::shared_ptr<UserGameGraph> closing;
    {
        std::lock_guard lock(currentMutex_);
        closing = std::exchange(currentGraph_, nullptr);
    }
    if (closing != nullptr) {
        closing->close();
    }
}

} // namespace app
