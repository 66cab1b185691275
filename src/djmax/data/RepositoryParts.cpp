/*
 * Builds the state that one data space's repository works on, from a checked storage id to the
 * open database, and refuses work once it is closed.
 */
#include "djmax/data/RepositoryParts.h"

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
    // Stops an invalid id before a database is created under it.
    core::require(isValidStorageId(storageId));
    return createDatabase(storageId);
}

} // namespace

// Members are initialised in the header's order: storageId before the database and stores that use
// it, the database before dao.
RepositoryParts::RepositoryParts(core::Scope& tasks, ArchiveApi archive, core::KeychainStore& keychain,
    const ResourceRoot& shipped, std::string space)
    : scope(tasks)
    , clock(tasks.clock())
    , api(std::move(archive))
    , storageId(std::move(space))
    , resources(shipped)
    , database(openDatabase(storageId))
    , dao(database->dao())
    , prefs(storageId)
    , tokenVault(keychain, storageId)
    , catalogFile(core::appDataPath("catalog.json"))
    , resourceStore(ResourceStore::forApp(shipped))
    , requestGate(games::djmaxGame().id())
{
}

// Defined here because the header only forward-declares AppDatabase.
RepositoryParts::~RepositoryParts() = default;

void RepositoryParts::checkOpen() const
{
    core::check(!closed.load());
}

} // namespace djmax
