#include "djmax/ui/steam/SteamRoom.h"

#include "djmax/ui/context/DjmaxRoomContext.h"
#include "djmax/ui/context/DjmaxRoomView.h"
#include "djmax/ui/context/RoomBackend.h"
#include "djmax/ui/context/RoomTabs.h"
#include "djmax/ui/steam/DjmaxHomeContent.h"
#include "djmax/ui/steam/SteamFailures.h"
#include "djmax/ui/steam/SteamScreens.h"

#include "djmax/data/AppData.h"
#include "djmax/data/steam/SteamAddressRules.h"
#include "djmax/data/steam/SteamServices.h"
#include "djmax/data/steam/SteamStore.h"

#include "ui/room/ScreenWork.h"

#include "core/async/Clock.h"

#include <utility>

namespace djmax::ui {

SteamRoom::Endpoints SteamRoom::Endpoints::fromBuild()
{
    const SteamEndpoints endpoints = SteamEndpoints::fromBuild();
    std::string origin = endpoints.storeBase;
    while (!origin.empty() && origin.back() == '/') {
        origin.pop_back();
    }
    return { std::move(origin), endpoints.imageHosts, defaultSteamLinkHosts() };
}

SteamRoom::SteamRoom(DjmaxRoomContext& context, Endpoints endpoints)
    : QObject(&context.room)
    , context_(context)
    , store_(context.backend->steam())
    , scope_(context.scope.child())
{
    const AppData& data = context.djmax.data();
    SteamScreens::Services services;
    services.store = store_;
    services.links = &context.links;
    services.storeOrigin = std::move(endpoints.storeOrigin);
    services.imageHosts = std::move(endpoints.imageHosts);
    services.linkHosts = std::move(endpoints.linkHosts);
    services.now = [&clock = context.clock] { return clock.wallMillis(); };
    // Until the stored preferences are read the pages show "cn"; then the stored choice.
    regionTaken_ = data.initialized;
    services.region = data.initialized ? data.preferences.steamRegion : std::string("cn");
    services.pickRegion = [this](const std::string& region) {
        context_.backend->storeSteamRegion(region);
        follow();
    };
    services.go = [this](const QString& route) {
        // The season list is opened with the screens' origin, so the room's back returns there too.
        if (route == QStringLiteral("steam-passes")) {
            context_.djmax.openPasses(screens_->passOrigin());
        } else {
            context_.djmax.go(route);
        }
    };
    // A pull is the room's home refresh: the store's part and the account host's checks together.
    services.refreshHome = [this] { context_.djmax.refreshHome(); };
    services.tasks = &context.scope;
    services.messages = &context.messages;
    services.report = context.report;
    screens_ = new SteamScreens(std::move(services), this);

    context.djmax.setHome(DjmaxRoomView::HomeHooks {
        [this] { return store_ != nullptr ? djmaxHomeContent(store_, screens_->regionCode()) : HomeRefreshBlock(); },
        [this] {
            ++homeReloads_;
            follow();
        },
    });
    connect(&context.djmax, &DjmaxRoomView::changed, this, &SteamRoom::follow);
    connect(&context.djmax, &DjmaxRoomView::dataChanged, this, &SteamRoom::follow);
    connect(&context.djmax, &DjmaxRoomView::homeRefreshChanged, this,
        [this] { screens_->setHomeRefresh(context_.djmax.homeRefresh(), context_.djmax.homeResult()); });
    screens_->setHomeRefresh(context.djmax.homeRefresh(), context.djmax.homeResult());
    load([](SteamStore& store) { store.initialize(); });
    follow();
}

SteamRoom::~SteamRoom()
{
    context_.djmax.setHome({});
}

void SteamRoom::load(std::function<void(SteamStore&)> body)
{
    if (store_ == nullptr) {
        return;
    }
    ::ui::room::launchAndForget(scope_, context_.messages, steamFailureTexts(), context_.report,
        [store = store_, body = std::move(body)] { body(*store); });
}

void SteamRoom::follow()
{
    const DjmaxRoomView& view = context_.djmax;
    const AppData& data = view.data();
    if (!regionTaken_ && data.initialized) {
        regionTaken_ = true;
        screens_->setRegion(data.preferences.steamRegion);
    }
    screens_->setRoute(view.route());
    screens_->setActive(view.foreground());
    // The home's data loads while the home shows, again for another region or a forced reload.
    const bool homeShown = view.djmaxPlace().game == "djmax" && view.route() == QStringLiteral("home")
        && view.tab() == tabs::HOME && view.foreground();
    const std::string homeKey = homeShown ? screens_->regionCode() + "|" + std::to_string(homeReloads_) : std::string();
    if (homeKey == homeKey_) {
        return;
    }
    homeKey_ = homeKey;
    if (homeKey.empty()) {
        return;
    }
    const bool force = homeReloads_ != homeReloadsSeen_;
    homeReloadsSeen_ = homeReloads_;
    load([force](SteamStore& store) { store.home(force); });
    load([force, region = screens_->regionCode()](SteamStore& store) { store.prices(region, force, true); });
}

} // namespace djmax::ui
