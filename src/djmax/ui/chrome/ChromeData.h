#pragma once

#include "core/async/StateFlow.h"
#include "core/async/Subscription.h"
#include "djmax/data/AppData.h"
#include "djmax/data/steam/SteamState.h"
#include "djmax/domain/RecommendationEvent.h"
#include "djmax/domain/Snapshot.h"
#include "djmax/ui/chrome/HomeItems.h"
#include "djmax/ui/chrome/LibraryIndex.h"
#include "djmax/ui/chrome/RecentSearches.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {
class Scope;
}

namespace djmax {
struct Catalog;
}

namespace djmax::ui {

/// What the room's pages show, as the room hands it over: the catalog, the stored snapshots,
/// the Steam state and the preferences the chrome reads. Set from C++ on the main thread; the
/// page lists rebuild on changed(). It also keeps the recent searches and saves them, one save
/// at a time, on a worker.
class ChromeData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList recentSearches READ recentSearches NOTIFY recentSearchesChanged FINAL)
    Q_PROPERTY(bool hasCatalog READ hasCatalog NOTIFY changed FINAL)

public:
    using Clock = std::function<std::int64_t()>;

    explicit ChromeData(QObject* parent = nullptr);
    ~ChromeData() override;

    /// Follows the repository's published data from its current value on, on the Main dispatcher.
    void follow(const core::StateFlow<AppData>& flow);
    /// Takes what the pages show of `data`; parts equal to what is held are not taken again.
    void setAppData(const AppData& data);
    /// Follows the player's Steam state; `region` is the price region shown.
    void followSteam(const core::StateFlow<SteamState>& flow, std::string region);

    void setCatalog(std::shared_ptr<const Catalog> catalog);
    void setSnapshots(std::map<std::int32_t, Snapshot> snapshots);
    void setEvents(std::vector<RecommendationEvent> events);
    void setSteam(SteamState steam, std::string region);
    /// The record refresh's state: running, and the last failure's text.
    void setRecordStatus(bool busy, std::optional<std::string> error);
    void setHomeRefresh(std::optional<HomeRefreshResult> result);
    void setClock(Clock clock);
    /// The recent searches the preferences published.
    void setRecentSearches(std::vector<std::string> recent);
    /// Where a save goes: the data space's preference file. Runs on a worker.
    void setRecentSearchWriter(RecentSearchLog::Writer writer);

    [[nodiscard]] bool hasCatalog() const { return library_.loaded(); }
    [[nodiscard]] const LibraryIndex& library() const { return library_; }
    [[nodiscard]] const std::map<std::int32_t, Snapshot>& snapshots() const { return snapshots_; }
    [[nodiscard]] const Snapshot* snapshot(std::int32_t mode) const;
    [[nodiscard]] const std::vector<RecommendationEvent>& events() const { return events_; }
    [[nodiscard]] const SteamState& steam() const { return steam_; }
    [[nodiscard]] const std::string& region() const { return region_; }
    [[nodiscard]] bool busy() const { return busy_; }
    [[nodiscard]] const std::optional<std::string>& error() const { return error_; }
    [[nodiscard]] const std::optional<HomeRefreshResult>& homeRefresh() const { return homeRefresh_; }
    [[nodiscard]] std::int64_t now() const;
    [[nodiscard]] QStringList recentSearches() const;

    /// Enter in the search field: saves a query that is not blank.
    Q_INVOKABLE void submitSearch(const QString& query);
    Q_INVOKABLE void clearRecentSearches();

Q_SIGNALS:
    void changed();
    void recentSearchesChanged();

private:
    void runSave(std::function<void(RecentSearchLog&)> save);

    LibraryIndex library_;
    std::map<std::int32_t, Snapshot> snapshots_;
    std::vector<RecommendationEvent> events_;
    SteamState steam_;
    std::string region_ = "cn";
    bool busy_ = false;
    std::optional<std::string> error_;
    std::optional<HomeRefreshResult> homeRefresh_;
    Clock clock_;
    std::shared_ptr<RecentSearchLog::Writer> writer_;
    std::shared_ptr<RecentSearchLog> recent_;
    std::unique_ptr<core::Scope> scope_;
    std::optional<Shared<Catalog>> catalogHolder_;
    std::map<std::int32_t, Shared<Snapshot>> snapshotHolders_;
    core::Subscription dataSubscription_;
    core::Subscription steamSubscription_;
};

} // namespace djmax::ui
