#pragma once

#include "osu/ui/presentation/ArtworkPictures.h"
#include "osu/ui/presentation/ArtworkService.h"
#include "osu/ui/scores/ScoresController.h"

#include "osu/online/DefaultVeyraHttp.h"
#include "osu/online/OfficialImages.h"
#include "osu/online/OsuApi.h"
#include "osu/online/OsuCloudAuth.h"
#include "osu/online/OsuCloudRequest.h"
#include "osu/online/OsuOnline.h"
#include "osu/online/OsuScoreCache.h"
#include "osu/online/OsuStorage.h"
#include "osu/online/VeyraApi.h"
#include "osu/online/VeyraOnline.h"
#include "osu/online/VeyraStore.h"

#include "ui/design/KeyedListModel.h"
#include "ui/design/TransientMessages.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"
#include "ui/room/RoomView.h"

#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "core/json/Parser.h"
#include "support/FakeOsuApi.h"
#include "support/FakeOsuAssets.h"
#include "support/FakeVeyra.h"
#include "support/InMemoryKeychainStore.h"
#include "support/LoopbackClient.h"
#include "support/ScopedDataHome.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace osu::ui::testing {

/// The account service's osu! relay answered from memory: the account is linked to the site's
/// player 7, and each API read is the site's own answer.
class MemoryRelay final : public osu::online::OsuCloudRequest {
public:
    explicit MemoryRelay(testing_support::FakeOsuApi& site)
        : site_(site)
    {
    }

    [[nodiscard]] core::json::Value request(
        std::string_view path, std::string_view, const std::optional<core::json::Value>& body) const override
    {
        if (path == "/v1/osu/status") {
            const std::string user = site_.answer("/users/7/osu?key=id").body;
            return core::json::parse(R"({"available":true,"linked":true,"revision":"rev-1","user":)" + user + "}");
        }
        if (path == "/v1/osu/api" && body) {
            const core::json::Value* read = body->find("path");
            const testing_support::FakeOsuApi::Answer answer = site_.answer(read != nullptr ? read->asString() : "");
            return core::json::parse(R"({"status":)" + std::to_string(answer.status) + R"(,"data":)"
                + (answer.body.empty() ? std::string("null") : answer.body) + "}");
        }
        return core::json::Value::object();
    }

private:
    testing_support::FakeOsuApi& site_;
};

/// A transport for the direct route, which these pages never take.
class NoTransport final : public osu::online::OsuHttp {
public:
    osu::online::OsuHttpResponse request(
        std::string_view, const std::optional<std::string>&, const std::optional<osu::online::OsuForm>&) override
    {
        return { 500, "", 0 };
    }
};

/// The scores screen's world on a Qt Main: the official view of a data space of its own, linked
/// through the memory relay to the fake site's player 7 (whose covers the fake asset host serves),
/// the room's view with its moves recorded, and the controller over them.
class ScoresHarness {
public:
    ScoresHarness()
    {
        site.fillDemo(assets.origin(), assets.origin());
        for (const char* avatar : { "/7", "/8" }) {
            const core::Bytes png = testing_support::FakeOsuAssets::picture(64, 64, 0xFFE0A030);
            assets.server().reply(
                "GET", avatar, { 200, { { "Content-Type", "image/png" } }, std::string(png.begin(), png.end()) });
        }
        // The demo's covers, each in a colour of its own.
        for (std::int64_t set = 900; set < 905; ++set) {
            assets.addCover(set, 0xFF203040u + static_cast<std::uint32_t>(set - 900) * 0x00301020u);
        }
        auto storage = std::make_shared<osu::online::DesktopOsuStorage>("", keychain, "test.scorvane");
        online = std::make_shared<osu::online::OsuOnline>(osu::online::OsuOnline::Parts {
            std::make_shared<osu::online::OsuApi>(std::make_shared<NoTransport>(), core::systemClock()), storage,
            storage, std::make_shared<osu::online::OsuScoreCache>(storage->directory()), "", nullptr, true,
            std::make_shared<MemoryRelay>(site), scope, core::systemClock(), OsuSite(site.origin()), {} });
    }

    /// The official view made again with the private server's view beside it, on `veyraSite`
    /// with the demo's data; nothing of it is linked or chosen.
    void addPrivateServer()
    {
        veyraSite.emplace();
        veyraSite->fillDemo();
        online->close();
        auto transport = std::make_shared<osu::online::DefaultVeyraHttp>(
            core::platformHttpClient([](core::HttpClientConfig& config) { testing_support::trustTestCa(config); }),
            std::vector<osu::online::VeyraHost> { { veyraSite->origin(), false } });
        auto api = std::make_shared<osu::online::VeyraApi>(transport, core::systemClock(),
            osu::online::VeyraApi::Hosts { "https://a.veyra.example", assets.origin(),
                osu::online::VeyraProfileSites { "veyra.example", -1, "veyra-mirror.example", -1 } });
        auto privateView = std::make_shared<osu::online::VeyraOnline>(osu::online::VeyraOnline::Parts {
            api, std::make_shared<osu::online::VeyraStore>(""), scope, core::systemClock(), {} });
        auto storage = std::make_shared<osu::online::DesktopOsuStorage>("", keychain, "test.scorvane");
        online = std::make_shared<osu::online::OsuOnline>(osu::online::OsuOnline::Parts {
            std::make_shared<osu::online::OsuApi>(std::make_shared<NoTransport>(), core::systemClock()), storage,
            storage, std::make_shared<osu::online::OsuScoreCache>(storage->directory()), "", privateView, true,
            std::make_shared<MemoryRelay>(site), scope, core::systemClock(), OsuSite(site.origin()), {} });
    }

    ~ScoresHarness()
    {
        controller.reset();
        if (online) {
            online->close();
        }
        std::thread([this] { scope.cancelAndJoin(); }).join();
    }

    void build()
    {
        auto* artwork = new ArtworkService({ scope, loaders, hosts, pictures, nullptr });
        ScoresController::Services services { online, view, messages, artwork, nullptr,
            { site.origin(), "https://veyra.test" },
            [this](const osu::online::OsuMap& map, const std::string& mods) {
                // As the room does: the analysis page, then the download.
                view.go(QStringLiteral("analysis"));
                analysed.emplace_back(map.id, mods);
            },
            selection, scope, [this](const OsuScoresShown& now) { told.push_back(now); }, [this] { return settled; },
            [this](const QRectF& card) { sharedCard = card; } };
        controller = std::make_unique<ScoresController>(std::move(services));
    }

    /// The room shows the scores tab in the foreground.
    void showTab() { view.setPlace({ QStringLiteral("home"), 1, false, true }); }

    [[nodiscard]] QStringList keys() const
    {
        QStringList list;
        for (const design::KeyedItem& item : controller->items()->items()) {
            list.append(item.key);
        }
        return list;
    }

    [[nodiscard]] int rows() const
    {
        int count = 0;
        for (const design::KeyedItem& item : controller->items()->items()) {
            count += item.kind == QStringLiteral("score") ? 1 : 0;
        }
        return count;
    }

    [[nodiscard]] const design::KeyedItem* item(const QString& key) const
    {
        for (const design::KeyedItem& entry : controller->items()->items()) {
            if (entry.key == key) {
                return &entry;
            }
        }
        return nullptr;
    }

    /// The payload of the row at `index`.
    [[nodiscard]] QVariantMap row(int index) const
    {
        int seen = 0;
        for (const design::KeyedItem& entry : controller->items()->items()) {
            if (entry.kind == QStringLiteral("score") && seen++ == index) {
                return entry.payload.toMap();
            }
        }
        return {};
    }

    bool until(const std::function<bool()>& done) { return testing_support::pumpUntil(done, std::chrono::seconds(20)); }

    /// The view is ready, configured and its refresh has ended with `count` rows.
    bool loadedRows(int count)
    {
        return until([&] {
            const osu::online::OsuScoresView& shown = online->current();
            return shown.ready().value() && !shown.loading().value() && rows() == count;
        });
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    testing_support::ScopedDataHome home;
    testing_support::InMemoryKeychainStore keychain;
    testing_support::FakeOsuAssets assets;
    testing_support::FakeOsuApi site;
    std::optional<testing_support::FakeVeyra> veyraSite;
    osu::online::OfficialImages hosts { OsuSite(site.origin()), { assets.origin(), assets.origin() } };
    images::ImageLoaders loaders { [] {
        images::ImageLoaderConfig config;
        config.makeClient = [] { return testing_support::loopbackClient(); };
        return std::make_shared<images::ImageLoader>(std::move(config));
    } };
    core::Scope scope { [](std::exception_ptr) {} };
    std::shared_ptr<osu::online::OsuOnline> online;
    QStringList routes;
    QVariantMap lastArguments;
    ::ui::room::RoomView view { ::ui::room::RoomView::Moves { [this](const QString& route) {
                                                                 routes.append(route);
                                                                 lastArguments = view.arguments();
                                                             },
        [this] { routes.append(QStringLiteral("<back>")); }, {}, {} } };
    design::TransientMessages messages;
    /// The ids of the maps handed to the analysis (none for a map without one), with the mods of
    /// their scores.
    std::vector<std::pair<std::optional<std::int64_t>, std::string>> analysed;
    /// Where the room would keep the open score, what it would hear of the tab, and whether its
    /// pages stand still.
    OsuSelectedScore selection;
    std::vector<OsuScoresShown> told;
    bool settled = true;
    QRectF sharedCard;
    /// Where saved artwork goes; none fails every save.
    std::shared_ptr<ArtworkPictures> pictures;
    std::unique_ptr<ScoresController> controller;
};

} // namespace osu::ui::testing
