// Repository: start-up and the followers that keep the published state in step with the files.

#include "djmax/data/DataTexts.h"

#include "djmax/data/Repository.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/CatalogEnvelope.h"
#include "djmax/data/ShippedCatalog.h"
#include "djmax/data/ShippedRadar.h"
#include "djmax/data/StoredRecords.h"

#include "djmax/domain/DemoData.h"

#include "core/AppDirectories.h"
#include "core/async/Clock.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/json/Codec.h"
#include "core/text/Utf8.h"
#include "core/text/Whitespace.h"

#include <exception>
#include <filesystem>
#include <optional>

namespace djmax {
namespace {

/// What start publishes when part of the stored data could not be read; the files stay as they are.

/// Runs `read`, or notes its failure in `failed` and gives `fallback`; cancellation goes through.
template <class Read, class T> T orFallback(bool& failed, Read&& read, T fallback)
{
    try {
        return read();
    } catch (const std::exception&) {
        failed = true;
        return fallback;
    }
}

/// Deletes the file of the legacy avatar preference, but only an "avatar-" file directly in the
/// application-support directory: the preference is not trusted to name anything else.
void deleteLegacyAvatar(const std::string& avatar)
{
    const std::filesystem::path path(avatar);
    if (!path.has_parent_path() || !path.filename().string().starts_with("avatar-")) {
        return;
    }
    const std::filesystem::path support(core::systemDirectory(core::kApplicationSupportDirectory));
    if (path.parent_path().lexically_normal() != support.lexically_normal()) {
        return;
    }
    std::filesystem::remove(path);
}

CatalogEnvelope loadCatalogEnvelope(const core::AtomicDataFile& file, const ResourceRoot& resources)
{
    try {
        const core::Bytes bytes = file.read();
        return core::json::decode(core::text::toValidUtf8(core::textOf(bytes)), decodeCatalogEnvelope);
    } catch (const std::exception&) {
        // A missing or broken document is no news: the shipped catalog stands in until a refresh.
        return CatalogEnvelope { shippedCatalog(resources), {} };
    }
}

std::vector<Snapshot> demoSnapshotList(const Catalog& catalog, std::int64_t nowMillis)
{
    std::vector<Snapshot> snapshots;
    for (const auto& [button, snapshot] : demoSnapshots(catalog, nowMillis)) {
        snapshots.push_back(snapshot);
    }
    return snapshots;
}

} // namespace

void Repository::start()
{
    if (started_.exchange(true)) {
        return;
    }
    parts_.scope.launch(core::Dispatchers::io(), [this] { load(); });
}

void Repository::load()
{
    bool failed = false;
    const Preferences preferences = orFallback(
        failed, [this] { return parts_.prefs.flow().receive(); }, Preferences {});

    if (!core::text::isBlank(preferences.avatar)) {
        try {
            deleteLegacyAvatar(preferences.avatar);
            parts_.prefs.clearLegacyAvatar();
        } catch (const std::exception&) {
            // The cleanup is a courtesy; a later start tries again.
        }
    }

    std::optional<CatalogEnvelope> envelope = orFallback(
        failed, [this] { return std::optional(loadCatalogEnvelope(parts_.catalogFile, parts_.resources)); },
        std::optional<CatalogEnvelope>());

    const std::int64_t userNo = preferences.userNo;
    const bool player = !preferences.demoMode && userNo >= 1;
    std::vector<Snapshot> snapshots;
    std::vector<CurveSnapshot> histories;
    std::vector<RecommendationEvent> events;
    if (preferences.demoMode && envelope) {
        snapshots = demoSnapshotList(envelope->catalog, parts_.clock.wallMillis());
        for (const Snapshot& snapshot : snapshots) {
            histories.push_back(Snapshot::toCurveSnapshot(snapshot));
        }
    } else if (player) {
        snapshots = orFallback(
            failed, [&] { return decodeSnapshots(parts_.dao.snapshots(userNo)); }, snapshots);
        histories = orFallback(
            failed, [&] { return decodeHistory(parts_.dao.history(userNo)); }, histories);
        events = orFallback(
            failed, [&] { return parts_.dao.events(userNo); }, events);
    }
    const ResourceSelection resources = parts_.resourceStore.load();
    // A broken shipped radar is published empty and reported with the rest of what failed.
    RadarData radar = orFallback(
        failed, [this] { return loadShippedRadar(parts_.resources); }, RadarData {});

    AppData data;
    if (envelope) {
        data.catalog = std::move(envelope->catalog);
        data.changes = std::move(envelope->changes);
    }
    data.snapshots = byKeyMode(std::move(snapshots));
    data.histories = std::move(histories);
    data.events = std::move(events);
    data.preferences = preferences;
    if (failed) {
        data.error = std::string(texts::kStartReadFailed);
    }
    data.initialized = true;
    data.resources = resources.data;
    data.resourceVersion = resources.resourceVersion;
    data.radar = std::move(radar);

    // A player change made as soon as the state shows must find the first refresh already running, so
    // that it cancels it; otherwise the refresh could bring back the player or the demo it replaced.
    core::FairMutex::Guard playerChanges(parts_.playerLock);
    parts_.data.set(std::move(data));
    follow();
    parts_.scope.launch(core::Dispatchers::io(), [this] { catalog_.refresh(); });
    refresher_.refresh(false);
}

// Subscriptions rather than collecting tasks: a follower waits for changes without holding one of
// the I/O threads for the life of the repository.
void Repository::follow()
{
    std::lock_guard lock(followMutex_);
    if (parts_.isClosed()) {
        return;
    }
    preferencesFeed_ = parts_.prefs.subscribe(followers_, [this](const Preferences& next) { onPreferences(next); });
    favoritesFeed_ = parts_.dao.favorites().subscribe(
        followers_, [this](const std::vector<FavoriteEntity>& next) { onFavorites(next); });
}

void Repository::onPreferences(const Preferences& next)
{
    // Demo mode is published only by the operations that enter and leave it.
    parts_.data.update([&](AppData data) {
        const bool demoMode = data.preferences.demoMode;
        data.preferences = next;
        data.preferences.demoMode = demoMode;
        return data;
    });
}

void Repository::onFavorites(const std::vector<FavoriteEntity>& next)
{
    parts_.data.update([&](AppData data) {
        data.favorites = next;
        return data;
    });
}

} // namespace djmax
