/*
 * Turns the store's published state and the pages' own choices into three keyed lists. State comes
 * in on the main thread through apply, which replaces the copy in state_ and rebuilds the lists
 * from it. Loads go the other way: load sends them to a worker in scope_, and nothing is returned
 * from them here. Deal prices are asked for only while the window is active and the route is
 * "steam", so route, activity, region and refresh changes all pass through fetchDealPrices.
 */
#include "djmax/ui/steam/SteamScreens.h"

#include "djmax/ui/steam/SteamTexts.h"

#include "djmax/data/steam/SteamRegions.h"
#include "djmax/data/steam/SteamStore.h"
#include "djmax/ui/steam/SteamDealsItems.h"
#include "djmax/ui/steam/SteamFailures.h"
#include "djmax/ui/steam/SteamHomeItems.h"
#include "djmax/ui/steam/SteamPassItems.h"
#include "djmax/ui/steam/SteamScreenTexts.h"

#include "core/Failure.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/design/PlatformUi.h"
#include "ui/platform/ExternalLinks.h"
#include "ui/room/ScreenWork.h"

#include <QPointer>

namespace djmax::ui {

// region_ and scope_ are initialised from services_, not from the moved-out parameter, so
// services_ has to stay declared before both of them.
SteamScreens::SteamScreens(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , region_(steamRegionOrDefault(services_.region))
    , scope_(services_.tasks != nullptr ? services_.tasks->child() : design::PlatformUi::scopeFor(*this))
{
    // A fetch that outlived the graph would read a store that is gone.
    core::require(!services_.store || services_.tasks != nullptr);
    // With a fallback clock in place, context() can call now without testing it.
    if (!services_.now) {
        services_.now = [] { return std::int64_t { 0 }; };
    }
    // Set up but not started: setActive(true) starts the timer, and each tick rebuilds the home
    // list alone.
    minute_.setInterval(60'000);
    connect(&minute_, &QTimer::timeout, this,
        [this] { home_.apply(djmax::ui::homeItems(state_, region_, context(), homeResult_)); });
    if (services_.store) {
        // Applied directly, so the lists are already filled when the constructor returns, before
        // the subscription delivers anything.
        apply(services_.store->state().value());
        following_ = services_.store->state().subscribe(
            core::Dispatchers::main(), [self = QPointer<SteamScreens>(this)](const SteamState& state) {
                if (self != nullptr) {
                    self->apply(state);
                }
            });
    } else {
        // Without a store the lists are built once from the default state_.
        rebuild();
    }
    if (services_.openRequests != nullptr) {
        openRequests_ = services_.openRequests->subscribe(
            core::Dispatchers::main(), [self = QPointer<SteamScreens>(this)](std::int64_t count) {
                // A count of 0 means no reminder was opened. The signal goes out before the move
                // so that the room can set up what lies under the season list first.
                if (self != nullptr && count > 0) {
                    Q_EMIT self->passesRequested();
                    self->go(QStringLiteral("steam-passes"));
                }
            });
    }
}

// QPointer is cleared only in the QObject destructor, after this class's members are destroyed, so
// the subscriptions are cancelled here rather than left to the null checks in their callbacks.
SteamScreens::~SteamScreens()
{
    following_.cancel();
    openRequests_.cancel();
}

// Labels keep the order of STEAM_REGIONS, because a label's position is the index that
// chooseRegion expects.
QStringList SteamScreens::regionLabels()
{
    QStringList labels;
    for (const SteamRegion& region : STEAM_REGIONS) {
        labels.append(QString::fromUtf8(region.label.data(), static_cast<qsizetype>(region.label.size())));
    }
    return labels;
}

SteamScreenContext SteamScreens::context() const
{
    return { services_.now(), services_.imageHosts, services_.linkHosts };
}

void SteamScreens::apply(const SteamState& state)
{
    state_ = state;
    rebuild();
    Q_EMIT stateChanged();
}

void SteamScreens::rebuild()
{
    // One reading of the clock serves both the home and the season list, so their countdowns
    // agree.
    const SteamScreenContext now = context();
    home_.apply(djmax::ui::homeItems(state_, region_, now, homeResult_));
    passes_.apply(steamPassItems(state_, now));
    rebuildDeals();
}

// Host refresh and result are handled separately: a new work moves the signal connection, a new
// result rebuilds the home list. The closing stateChanged makes QML read homeRefreshing again even
// if only the work changed.
void SteamScreens::setHomeRefresh(::ui::room::ScreenWork* work, std::optional<std::string> result)
{
    if (work == hostRefresh_ && result == homeResult_) {
        return;
    }
    if (work != hostRefresh_) {
        if (hostRefresh_ != nullptr) {
            // Drops the old work's connections to this object; otherwise its busy changes would
            // still be announced here.
            disconnect(hostRefresh_, nullptr, this, nullptr);
        }
        hostRefresh_ = work;
        if (work != nullptr) {
            connect(work, &::ui::room::ScreenWork::busyChanged, this, &SteamScreens::stateChanged);
        }
    }
    if (result != homeResult_) {
        homeResult_ = std::move(result);
        home_.apply(djmax::ui::homeItems(state_, region_, context(), homeResult_));
    }
    Q_EMIT stateChanged();
}

bool SteamScreens::homeRefreshing() const
{
    // hostRefresh_ is a QPointer, so a work destroyed elsewhere reads as null and counts as not
    // busy.
    return state_.homeBusy || (hostRefresh_ != nullptr && hostRefresh_->busy());
}

// Separate from rebuild because the search text and sort order affect this list only.
void SteamScreens::rebuildDeals()
{
    deals_.apply(steamDealsItems(state_, { region_, query_, newestFirst_ }, context()));
}

void SteamScreens::setCarouselPage(int page)
{
    if (carouselPage_ == page) {
        return;
    }
    carouselPage_ = page;
    Q_EMIT carouselPageChanged();
}

void SteamScreens::setRoute(const QString& route)
{
    if (route_ == route) {
        return;
    }
    route_ = route;
    Q_EMIT routeChanged();
    // Runs after the signal and returns at once unless the new route is the deals page.
    fetchDealPrices(false);
}

void SteamScreens::setActive(bool active)
{
    if (active_ == active) {
        return;
    }
    active_ = active;
    Q_EMIT activeChanged();
    if (active_) {
        // Back on screen: the countdown and the season labels catch up at once.
        rebuild();
        minute_.start();
    } else {
        minute_.stop();
    }
    fetchDealPrices(false);
}

// Callers here pass false; forcing comes from the two counters. A refresh raises dealsRefreshes_
// from 0 to 1 while handledRefreshes_ is 0, so the next fetch is forced; it then sets both to 1
// and later fetches are not. A request made while the page is hidden stops at the first check and
// stays pending until the page shows.
void SteamScreens::fetchDealPrices(bool force)
{
    if (!services_.store || !active_ || route_ != QStringLiteral("steam")) {
        return;
    }
    // Only the refresh button forces; showing the page or changing the region asks for stale prices.
    const bool forced = force || dealsRefreshes_ != handledRefreshes_;
    handledRefreshes_ = dealsRefreshes_;
    // The region is captured by value because the body runs on a worker while the main thread may
    // change region_.
    load([region = region_, forced](SteamStore& store) { store.prices(region, forced, false); });
}

// The body runs off the main thread, so it must capture values and not touch this object's
// members.
void SteamScreens::load(std::function<void(SteamStore&)> body)
{
    if (!services_.store) {
        return;
    }
    // The task holds its own shared pointer, which keeps the store alive until the body ends.
    auto run = [store = services_.store, body = std::move(body)] { body(*store); };
    if (services_.messages != nullptr) {
        ::ui::room::launchAndForget(scope_, *services_.messages, steamFailureTexts(), services_.report, std::move(run));
    } else {
        (void)scope_.launch(core::Dispatchers::io(), std::move(run));
    }
}

void SteamScreens::go(const QString& route)
{
    if (services_.go) {
        services_.go(route);
    }
}

void SteamScreens::openHomePasses()
{
    // Set before the move, so that backFromPasses returns to the home page and not to the deals.
    passOrigin_ = QStringLiteral("home");
    Q_EMIT choicesChanged();
    go(QStringLiteral("steam-passes"));
}

void SteamScreens::openDeals()
{
    go(QStringLiteral("steam"));
}

void SteamScreens::refreshHome()
{
    if (services_.refreshHome) {
        services_.refreshHome();
        return;
    }
    retryStore();
}

void SteamScreens::retryStore()
{
    // Both calls share one task: prices are asked for after home returns, and not if it throws.
    load([region = region_](SteamStore& store) {
        store.home(true);
        store.prices(region, false, true);
    });
}

void SteamScreens::chooseRegion(int index)
{
    // Rejects -1 as well as the table's size; the sign is tested before the cast to an unsigned
    // type.
    if (index < 0 || static_cast<std::size_t>(index) >= STEAM_REGIONS.size()) {
        return;
    }
    const std::string picked(STEAM_REGIONS[static_cast<std::size_t>(index)].code);
    setRegion(picked);
    // Stored even when it is the one shown: until the preferences are read, "cn" is only a default.
    if (services_.pickRegion) {
        services_.pickRegion(picked);
    }
}

void SteamScreens::setRegion(const std::string& code)
{
    // Normalised before comparing, so an unknown code while "cn" is shown changes nothing.
    const std::string region(steamRegionOrDefault(code));
    if (region == region_) {
        return;
    }
    region_ = region;
    Q_EMIT choicesChanged();
    rebuild();
    fetchDealPrices(false);
}

void SteamScreens::setQuery(const QString& query)
{
    query_ = query.toStdString();
    Q_EMIT choicesChanged();
    rebuildDeals();
}

void SteamScreens::setNewestFirst(bool newestFirst)
{
    newestFirst_ = newestFirst;
    Q_EMIT choicesChanged();
    rebuildDeals();
}

void SteamScreens::refreshDeals()
{
    ++dealsRefreshes_;
    fetchDealPrices(false);
}

void SteamScreens::openPasses()
{
    passOrigin_ = QStringLiteral("steam");
    Q_EMIT choicesChanged();
    go(QStringLiteral("steam-passes"));
}

void SteamScreens::openPriceHistory(int appId)
{
    appId_ = appId;
    Q_EMIT choicesChanged();
    go(QStringLiteral("steam-detail"));
}

void SteamScreens::backFromPasses()
{
    go(passOrigin_);
}

void SteamScreens::openStorePage(int appId)
{
    // Without links the failure is signalled before this call returns; otherwise it may arrive
    // later, hence the guarded pointer.
    if (services_.links == nullptr) {
        Q_EMIT storePageFailed();
        return;
    }
    services_.links->openBrowser(
        steamStorePageAddress(services_.storeOrigin, appId), [self = QPointer<SteamScreens>(this)] {
            if (self != nullptr) {
                Q_EMIT self->storePageFailed();
            }
        });
}

void SteamScreens::openAnnouncement(const QString& address)
{
    // Silent, since the failure message is itself shown through links.
    if (services_.links == nullptr) {
        return;
    }
    ::ui::ExternalLinks* links = services_.links;
    const auto allowed = allowedSteamAddress(address.toStdString(), services_.linkHosts);
    if (!allowed) {
        links->showMessage(SteamTexts::announcementFailed().toStdString());
        return;
    }
    // Opens the address returned by the check, not the raw input. The callback captures links
    // alone, so it does not need these screens, but links must still exist when it runs.
    links->openBrowser(*allowed, [links] { links->showMessage(SteamTexts::announcementFailed().toStdString()); });
}

} // namespace djmax::ui
