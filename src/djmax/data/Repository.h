#pragma once

#include "djmax/data/AppData.h"
#include "djmax/data/ArchiveApi.h"
#include "djmax/data/BackupService.h"
#include "djmax/data/CatalogRefresher.h"
#include "djmax/data/DjmaxBackupDocument.h"
#include "djmax/data/PlayerSwitch.h"
#include "djmax/data/PreferenceStore.h"
#include "djmax/data/RecordRefresher.h"
#include "djmax/data/RepositoryParts.h"

#include "djmax/domain/Recommendation.h"
#include "djmax/domain/Song.h"
#include "djmax/domain/Supplement.h"

#include "core/async/Deferred.h"
#include "core/async/EventFlow.h"
#include "core/async/ScopeDispatcher.h"
#include "core/async/StateFlow.h"
#include "core/async/Subscription.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class KeychainStore;
class Scope;
} // namespace core

namespace djmax {

class ResourceRoot;
/// The data space's Steam store, defined with the Steam store data.
class SteamStore;

/// Builds the data space's Steam store from the graph's Steam client and price feed; called once,
/// on the first read of Repository::steam.
using SteamStoreFactory = std::function<std::shared_ptr<SteamStore>()>;

/// The DJMAX module's one object per data space: it owns the space's database, preferences and
/// token, reads the shared catalog and resources, publishes everything as one AppData, and carries
/// every operation that changes it. It is the façade over the parts that do the work: the record
/// refresher, the catalog refresher, the backup service and the player switch; start-up, the
/// followers of the files, favourites and recommendation events are its own.
///
/// Threads: the constructor, start, close and refresh may run anywhere and never block for long;
/// every other operation blocks its caller, so it runs in a task on a worker thread, never on Main,
/// and is cancelled through that task. Background work runs in `scope`, which its owner cancels and
/// joins before the repository is destroyed. Changes of the published state are compare-and-set
/// updates of the whole value, so concurrent writers of different fields never lose each other's work.
/// Once closed, its operations fail with InvalidState and refresh does nothing.
class Repository {
public:
    /// Opens nothing yet: names the space's database, preference file, token item and the shared
    /// documents, and reads the shipped resource document. Throws InvalidArgument for a storage id
    /// that is neither empty nor a lower-case UUID text, and when the shipped resources cannot be read.
    /// `keychain` and `resources` must outlive the repository; its tasks run in `scope` and wait on
    /// the scope's clock, which also dates what it stores.
    Repository(core::Scope& scope, ArchiveApi api, core::KeychainStore& keychain, const ResourceRoot& resources,
        SteamStoreFactory steam, std::string storageId);
    ~Repository();
    Repository(const Repository&) = delete;
    Repository& operator=(const Repository&) = delete;

    [[nodiscard]] const core::StateFlow<AppData>& data() const { return parts_.data; }
    /// One-shot texts for the transient message bar; room for 4 undelivered ones, later ones dropped.
    [[nodiscard]] const core::EventFlow<std::string>& messages() const { return parts_.messages; }
    [[nodiscard]] PreferenceStore& prefs() { return parts_.prefs; }
    [[nodiscard]] const std::string& storageId() const { return parts_.storageId; }
    /// The space's Steam store, built on the first call; the same object afterwards.
    [[nodiscard]] std::shared_ptr<SteamStore> steam();
    /// The supplements of the published resources.
    [[nodiscard]] core::OrderedMap<std::string, Supplement> supplements() const;
    [[nodiscard]] const core::StateFlow<std::optional<ConfirmedPlayer>>& confirmedName() const
    {
        return parts_.confirmed;
    }

    /// Once: loads the stored and shipped data in the background, publishes it with `initialized`,
    /// keeps preferences and favourites in step, refreshes the catalog and runs an automatic record
    /// refresh. A part that cannot be read is published empty, with an `error` text; files are kept.
    void start();
    /// Makes every running request stale, so none of them publishes any more, stops following the
    /// preferences and favourites (waiting for an update in progress), then closes the database.
    void close();
    [[nodiscard]] bool isClosed() const { return parts_.isClosed(); }

    /// Sets the queried player: `method` "nickname" or "token" with `value` (trimmed), or any other
    /// method with neither. The reserved demo nickname enters demo mode instead. Clears the previous
    /// player's records and starts a manual refresh. Throws MissingValue for a missing value (and for
    /// demo mode without a catalog), and the secret store's and preference file's failures.
    void configure(std::string_view method, const std::optional<std::string>& value);

    /// Starts a record refresh of the configured player unless one runs; a manual one reports its
    /// outcome as a message. Never blocks and never throws.
    void refresh(bool manual);

    /// Launches a refresh of `buttons` for `preferences`'s player, expecting player `expected` when
    /// given. The result is the published state after success, an ArchiveException with the failure
    /// text, or a cancellation (also when the player changed meanwhile).
    core::Deferred<AppData> startRefresh(
        bool manual, std::vector<std::int32_t> buttons, Preferences preferences, std::optional<std::int64_t> expected);

    /// Leaves demo mode: publishes the configured player's stored records and starts an automatic
    /// refresh.
    void exitDemo();

    /// Refreshes key mode `button` of player `user` right before an export prepared for that player
    /// (or rebuilds the demo data when `demo`), and returns the published state. Throws InvalidArgument
    /// "键数无效", "查分玩家已变化，请返回成绩页重新生成" or "请先配置查分玩家", and the refresh's
    /// ArchiveException.
    [[nodiscard]] AppData refreshForExport(std::int64_t user, std::int32_t button, bool demo);

    /// The player a backup may run for now: the configured player once a refresh confirmed it,
    /// outside demo mode and after start. Any thread.
    [[nodiscard]] std::optional<std::int64_t> confirmedBackupPlayer() const;

    /// Every stored record of `player` as backup documents: history oldest first, then snapshots.
    /// Throws InvalidArgument("请先确认同一查分玩家") unless `player` is the confirmed backup player.
    [[nodiscard]] std::vector<DjmaxBackupDocument> backupDocuments(std::int64_t player);

    /// Merges `documents` into `player`'s stored records in one transaction, publishes the result
    /// while the player stays current, and returns how many conflicts kept the local record. Throws
    /// InvalidArgument("查分玩家已变化") unless `player` is the confirmed backup player, and the
    /// merge's failures; nothing is written then.
    std::int32_t restoreBackup(std::int64_t player, std::span<const DjmaxBackupDocument> documents);

    /// Adds `song` to the favourites, or removes it when it is one.
    void favorite(const Song& song);

    /// Logs that recommendation `r` of key mode `button` was shown (or skipped); a showing of the same
    /// chart within ten minutes is logged once. Throws MissingValue for a record without DJ POWER,
    /// highest DJ POWER or NEW group when a new event is needed.
    void shown(std::int32_t button, const Recommendation& r, bool skipped);

private:
    // Start.
    void load();
    /// Keeps the published preferences and favourites in step with the files, unless closed.
    void follow();
    void onPreferences(const Preferences& next);
    void onFavorites(const std::vector<FavoriteEntity>& next);

    RepositoryParts parts_;
    RecordRefresher refresher_;
    CatalogRefresher catalog_;
    BackupService backups_;
    PlayerSwitch player_;

    SteamStoreFactory steamFactory_;
    std::once_flag steamOnce_;
    std::shared_ptr<SteamStore> steam_;
    // start may race itself from several threads; exactly one of them launches the load.
    std::atomic<bool> started_ { false };

    // The followers' calls are tasks of the scope; declared before the subscriptions, which end first.
    core::ScopeDispatcher followers_;
    std::mutex followMutex_;
    core::Subscription preferencesFeed_;
    core::Subscription favoritesFeed_;
};

} // namespace djmax
