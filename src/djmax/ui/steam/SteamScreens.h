#pragma once

#include "djmax/data/steam/SteamState.h"
#include "djmax/ui/steam/SteamItemPayloads.h"

#include "core/async/Scope.h"
#include "core/async/StateFlow.h"
#include "core/async/Subscription.h"
#include "ui/design/KeyedListModel.h"
#include "ui/room/ScreenWork.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace design {
class TransientMessages;
}

namespace djmax {
class SteamStore;
}

namespace ui {
class ExternalLinks;
}

namespace djmax::ui {

/// The Steam store screens of one data space: the Steam items of the home list, the DLC deals list
/// and the CLEAR PASS season list, rebuilt from every state the store publishes, and the pages' own
/// choices (region, search text, order, the pack of the price-history page, the page the season
/// list returns to). Screens never change pages themselves: every move goes through `go`, which
/// the DJMAX room supplies. Main thread only.
class SteamScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The DJMAX room makes the Steam screens with the data space's store.")
    Q_PROPERTY(design::KeyedListModel* homeItems READ homeItems CONSTANT FINAL)
    Q_PROPERTY(design::KeyedListModel* dealsItems READ dealsItems CONSTANT FINAL)
    Q_PROPERTY(design::KeyedListModel* passItems READ passItems CONSTANT FINAL)
    Q_PROPERTY(QString region READ region NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QString query READ query NOTIFY choicesChanged FINAL)
    Q_PROPERTY(bool newestFirst READ newestFirst NOTIFY choicesChanged FINAL)
    Q_PROPERTY(int appId READ appId NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QString passOrigin READ passOrigin NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QStringList regionLabels READ regionLabels CONSTANT FINAL)
    Q_PROPERTY(bool homeRefreshing READ homeRefreshing NOTIFY stateChanged FINAL)
    /// The latest-packs carousel's page, kept for the whole home page so it survives the list.
    Q_PROPERTY(int carouselPage READ carouselPage WRITE setCarouselPage NOTIFY carouselPageChanged FINAL)
    /// The room's page in view and whether the window is shown: the deals page fetches prices while
    /// both say so.
    Q_PROPERTY(QString route READ route WRITE setRoute NOTIFY routeChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)

public:
    struct Services {
        std::shared_ptr<SteamStore> store;
        /// Where store pages and announcements open; none leaves them closed.
        ::ui::ExternalLinks* links = nullptr;
        /// The store's web origin, for its application pages.
        std::string storeOrigin;
        std::vector<std::string> imageHosts;
        std::vector<std::string> linkHosts;
        std::function<std::int64_t()> now;
        /// The room's region when the screens are made (anything but a region code reads as "cn");
        /// later ones arrive through setRegion.
        std::string region;
        /// The user picked a region (shown at once): the owner stores it.
        std::function<void(const std::string&)> pickRegion;
        /// Moves the room to a page: "steam", "steam-passes", "steam-detail" or back to "home".
        std::function<void(const QString&)> go;
        /// How many times a CLEAR PASS reminder was opened; every value above 0 opens the season
        /// list, the one already there when the screens are made included. May be null.
        const core::StateFlow<std::int64_t>* openRequests = nullptr;
        /// The player graph's scope, which is joined before the store goes: the screens' fetches and
        /// the loads of the pages over them run in children of it. Required with a store. A failed
        /// load posts to `messages` in the Steam pages' words (an unexpected one also to `report`).
        core::Scope* tasks = nullptr;
        design::TransientMessages* messages = nullptr;
        core::Scope::FailureHandler report;
        /// The room's refresh of its home (the account host's, where there is one); without it a
        /// pull refreshes the store alone.
        std::function<void()> refreshHome;
    };

    explicit SteamScreens(Services services, QObject* parent = nullptr);
    ~SteamScreens() override;

    [[nodiscard]] design::KeyedListModel* homeItems() { return &home_; }
    [[nodiscard]] design::KeyedListModel* dealsItems() { return &deals_; }
    [[nodiscard]] design::KeyedListModel* passItems() { return &passes_; }
    [[nodiscard]] QString region() const { return QString::fromStdString(region_); }
    [[nodiscard]] const std::string& regionCode() const { return region_; }
    /// Shows region `code` (anything but a region code reads as "cn") without storing it: the stored
    /// choice, once the player's preferences are read.
    void setRegion(const std::string& code);
    /// The host's refresh of the home (null where there is none), which the home shows as its own
    /// while it runs, and the result message of its last one, shown at the home's top.
    void setHomeRefresh(::ui::room::ScreenWork* work, std::optional<std::string> result);
    [[nodiscard]] QString query() const { return QString::fromStdString(query_); }
    [[nodiscard]] bool newestFirst() const { return newestFirst_; }
    [[nodiscard]] int appId() const { return appId_; }
    [[nodiscard]] QString passOrigin() const { return passOrigin_; }
    [[nodiscard]] static QStringList regionLabels();
    [[nodiscard]] bool homeRefreshing() const;
    [[nodiscard]] int carouselPage() const { return carouselPage_; }
    void setCarouselPage(int page);
    [[nodiscard]] QString route() const { return route_; }
    void setRoute(const QString& route);
    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool active);

    [[nodiscard]] const SteamState& state() const { return state_; }
    [[nodiscard]] const std::shared_ptr<SteamStore>& store() const { return services_.store; }
    [[nodiscard]] SteamScreenContext context() const;
    /// Where the pages over these screens run their tasks: a child of the player graph's scope.
    [[nodiscard]] core::Scope& tasks() { return scope_; }
    /// Where the unexpected failures of those tasks go.
    [[nodiscard]] const core::Scope::FailureHandler& report() const { return services_.report; }
    /// Rebuilds every list from `state`; each state the store publishes arrives here.
    void apply(const SteamState& state);

    /// The home list's actions.
    Q_INVOKABLE void openHomePasses();
    Q_INVOKABLE void openDeals();
    /// The pull on the home list: the room's home refresh, or without one the store's (retryStore).
    Q_INVOKABLE void refreshHome();
    /// The update-failed row's retry: the store's home and the region's prices again, forced.
    Q_INVOKABLE void retryStore();

    /// The deals page's actions; `index` counts in the region table.
    Q_INVOKABLE void chooseRegion(int index);
    Q_INVOKABLE void setQuery(const QString& query);
    Q_INVOKABLE void setNewestFirst(bool newestFirst);
    Q_INVOKABLE void refreshDeals();
    Q_INVOKABLE void openPasses();
    Q_INVOKABLE void openPriceHistory(int appId);
    /// Going back from the season list, to where it was opened from.
    Q_INVOKABLE void backFromPasses();

    /// Opens the store page of `appId`; false when no browser took it (the page shows its dialog).
    Q_INVOKABLE void openStorePage(int appId);
    /// Opens a season's announcement; an address that cannot be opened posts "无法打开公告".
    Q_INVOKABLE void openAnnouncement(const QString& address);

Q_SIGNALS:
    void choicesChanged();
    void stateChanged();
    void routeChanged();
    void carouselPageChanged();
    void activeChanged();
    /// A store page could not be opened: the page shows "无法打开商店".
    void storePageFailed();
    /// A reminder was opened: the room shows its DJMAX room and its Steam tab under the season list.
    void passesRequested();

private:
    void rebuild();
    void rebuildDeals();
    void fetchDealPrices(bool force);
    void go(const QString& route);
    /// Runs a load of the store on a worker; its failure becomes a message.
    void load(std::function<void(SteamStore&)> body);

    Services services_;
    design::KeyedListModel home_;
    design::KeyedListModel deals_;
    design::KeyedListModel passes_;
    SteamState state_;
    std::string region_;
    QPointer<::ui::room::ScreenWork> hostRefresh_;
    std::optional<std::string> homeResult_;
    std::string query_;
    bool newestFirst_ = true;
    int appId_ = 0;
    QString passOrigin_ = QStringLiteral("steam");
    QString route_;
    bool active_ = false;
    int carouselPage_ = 0;
    int dealsRefreshes_ = 0;
    int handledRefreshes_ = 0;
    /// Re-reads the clock for the season countdown once a minute while the window is shown.
    QTimer minute_;
    core::Scope scope_;
    core::Subscription following_;
    core::Subscription openRequests_;
};

} // namespace djmax::ui
