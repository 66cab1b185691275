#include "djmax/data/Repository.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/AppDatabase.h"
#include "djmax/data/DataSpace.h"
#include "djmax/data/StorageId.h"

#include "games/RegisteredGames.h"

#include "core/AppDirectories.h"
#include "core/Failure.h"
#include "core/async/Scope.h"

#include <utility>

namespace djmax {
namespace {

std::unique_ptr<AppDatabase> openDatabase(std::string_view storageId)
{
    core::require(isValidStorageId(storageId));
    return createDatabase(storageId);
}

} // namespace

Repository::Repository(core::Scope& scope, ArchiveApi api, core::KeychainStore& keychain, const ResourceRoot& resources,
    SteamStoreFactory steam, std::string storageId)
    : scope_(scope)
    , clock_(scope.clock())
    , api_(std::move(api))
    , storageId_(std::move(storageId))
    , resources_(resources)
    , database_(openDatabase(storageId_))
    , dao_(database_->dao())
    , prefs_(storageId_)
    , steamFactory_(std::move(steam))
    , tokenVault_(keychain, storageId_)
    , catalogFile_(core::appDataPath("catalog.json"))
    , resourceStore_(ResourceStore::forApp(resources))
    , requestGate_(games::djmaxGame().id())
{
}

Repository::~Repository() = default;

std::shared_ptr<SteamStore> Repository::steam()
{
    std::call_once(steamOnce_, [this] { steam_ = steamFactory_(); });
    return steam_;
}

core::OrderedMap<std::string, Supplement> Repository::supplements() const
{
    return dataState_.value().resources->supplements;
}

void Repository::close()
{
    // A request still on its way must find its ticket stale rather than write to a closed database.
    requestGate_.advance();
    database_->close();
}

std::optional<std::int64_t> Repository::confirmedBackupPlayer() const
{
    const AppData data = dataState_.value();
    if (!data.initialized || data.preferences.demoMode || data.preferences.userNo < 1) {
        return std::nullopt;
    }
    const std::optional<ConfirmedPlayer> confirmed = confirmedState_.value();
    if (!confirmed || confirmed->userNo != data.preferences.userNo) {
        return std::nullopt;
    }
    return data.preferences.userNo;
}

} // namespace djmax
