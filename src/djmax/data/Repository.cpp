/*
 * Wires the parts of one data space together and forwards its operations to them. The parts share
 * one state object and hold references to it, so it is constructed before them and destroyed after
 * them. Closing first makes running requests stale, then stops the followers, and closes the
 * database last.
 */
#include "djmax/data/Repository.h"

#include "djmax/data/AppDatabase.h"

#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"

#include <utility>

namespace djmax {

// Members are built in the order of their declaration in the class, not of this list. The shared
// parts must stay declared ahead of the helpers that refer to them, and the refresher ahead of the
// player switch.
Repository::Repository(core::Scope& scope, ArchiveApi api, core::KeychainStore& keychain, const ResourceRoot& resources,
    SteamStoreFactory steam, std::string storageId)
    : parts_(scope, std::move(api), keychain, resources, std::move(storageId))
    , refresher_(parts_)
    , catalog_(parts_)
    , backups_(parts_)
    , player_(parts_, refresher_)
    , steamFactory_(std::move(steam))
    , followers_(scope, core::Dispatchers::io())
{
}

Repository::~Repository() = default;

std::shared_ptr<SteamStore> Repository::steam()
{
    // Concurrent first callers wait for a single construction. If the factory throws, the flag
    // stays unset and the next call tries again.
    std::call_once(steamOnce_, [this] { steam_ = steamFactory_(); });
    return steam_;
}

core::OrderedMap<std::string, Supplement> Repository::supplements() const
{
    // Returned by value, so the caller's map is unaffected by later publications.
    return parts_.data.value().resources->supplements;
}

void Repository::close()
{
    // A request still on its way must find its ticket stale rather than write to a closed database.
    parts_.requestGate.advance();
    {
        std::lock_guard lock(followMutex_);
        // Set under the same mutex as the cancellations, so code holding it sees either an open
        // repository or one whose feeds have ended.
        parts_.closed = true;
        preferencesFeed_.cancel();
        favoritesFeed_.cancel();
    }
    parts_.database->close();
}

void Repository::configure(std::string_view method, const std::optional<std::string>& value)
{
    player_.configure(method, value);
}

void Repository::refresh(bool manual)
{
    refresher_.refresh(manual);
}

core::Deferred<AppData> Repository::startRefresh(
    bool manual, std::vector<std::int32_t> buttons, Preferences preferences, std::optional<std::int64_t> expected)
{
    return refresher_.start(manual, std::move(buttons), std::move(preferences), expected);
}

void Repository::exitDemo()
{
    player_.exitDemo();
}

AppData Repository::refreshForExport(std::int64_t user, std::int32_t button, bool demo)
{
    return refresher_.refreshForExport(user, button, demo);
}

std::optional<std::int64_t> Repository::confirmedBackupPlayer() const
{
    return backups_.confirmedPlayer();
}

std::vector<DjmaxBackupDocument> Repository::backupDocuments(std::int64_t player)
{
    return backups_.documents(player);
}

std::int32_t Repository::restoreBackup(std::int64_t player, std::span<const DjmaxBackupDocument> documents)
{
    return backups_.restore(player, documents);
}

} // namespace djmax
