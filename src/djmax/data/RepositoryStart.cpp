// Repository: start-up and the collectors that keep the published state in step with the files.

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
constexpr const char* kStartReadFailed = "部分本机资料读取失败，本机数据已保留";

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
    scope_.launch(core::Dispatchers::io(), [this] { load(); });
}

void Repository::load()
{
    bool failed = false;
    const Preferences preferences = orFallback(
        failed, [this] { return prefs_.flow().receive(); }, Preferences {});

    if (!core::text::isBlank(preferences.avatar)) {
        try {
            deleteLegacyAvatar(preferences.avatar);
            prefs_.clearLegacyAvatar();
        } catch (const std::exception&) {
            // The cleanup is a courtesy; a later start tries again.
        }
    }

    std::optional<CatalogEnvelope> envelope = orFallback(
        failed, [this] { return std::optional(loadCatalogEnvelope(catalogFile_, resources_)); },
        std::optional<CatalogEnvelope>());

    const std::int64_t userNo = preferences.userNo;
    const bool player = !preferences.demoMode && userNo >= 1;
    std::vector<Snapshot> snapshots;
    std::vector<CurveSnapshot> histories;
    std::vector<RecommendationEvent> events;
    if (preferences.demoMode && envelope) {
        snapshots = demoSnapshotList(envelope->catalog, clock_.wallMillis());
        for (const Snapshot& snapshot : snapshots) {
            histories.push_back(Snapshot::toCurveSnapshot(snapshot));
        }
    } else if (player) {
        snapshots = orFallback(
            failed, [&] { return decodeSnapshots(dao_.snapshots(userNo)); }, snapshots);
        histories = orFallback(
            failed, [&] { return decodeHistory(dao_.history(userNo)); }, histories);
        events = orFallback(
            failed, [&] { return dao_.events(userNo); }, events);
    }
    const ResourceSelection resources = resourceStore_.load();
    RadarData radar = loadShippedRadar(resources_);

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
        data.error = kStartReadFailed;
    }
    data.initialized = true;
    data.resources = resources.data;
    data.resourceVersion = resources.resourceVersion;
    data.radar = std::move(radar);

    // A player change made as soon as the state shows must find the first refresh already running, so
    // that it cancels it; otherwise the refresh could bring back the player or the demo it replaced.
    core::FairMutex::Guard playerChanges(playerLock_);
    dataState_.set(std::move(data));
    scope_.launch(core::Dispatchers::io(), [this] { collectPreferences(); });
    scope_.launch(core::Dispatchers::io(), [this] { collectFavorites(); });
    scope_.launch(core::Dispatchers::io(), [this] { refreshCatalog(); });
    refresh(false);
}

void Repository::collectPreferences()
{
    PreferenceStore::Collector preferences = prefs_.flow();
    for (;;) {
        Preferences next = preferences.receive();
        // Demo mode is published only by the operations that enter and leave it.
        dataState_.update([&](AppData data) {
            const bool demoMode = data.preferences.demoMode;
            data.preferences = next;
            data.preferences.demoMode = demoMode;
            return data;
        });
    }
}

void Repository::collectFavorites()
{
    auto favorites = dao_.favorites().collect();
    for (;;) {
        std::vector<FavoriteEntity> next = favorites.receive();
        dataState_.update([&](AppData data) {
            data.favorites = next;
            return data;
        });
    }
}

} // namespace djmax
