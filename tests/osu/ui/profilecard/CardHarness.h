#pragma once

#include "osu/ui/profilecard/OsuCardController.h"
#include "osu/ui/profilecard/OsuCardModel.h"

#include "osu/online/OfficialImages.h"
#include "osu/online/OsuApi.h"
#include "osu/online/OsuCloudRequest.h"
#include "osu/online/OsuOnline.h"
#include "osu/online/OsuScoreCache.h"
#include "osu/online/OsuStorage.h"
#include "osu/online/VeyraApi.h"
#include "osu/online/VeyraHttp.h"
#include "osu/online/VeyraOnline.h"
#include "osu/online/VeyraStore.h"

#include "ui/design/KeyedListModel.h"
#include "ui/export/desktop/DesktopB100Platform.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"
#include "ui/room/RoomView.h"
#include "ui/room/ScreenMemory.h"

#include "core/SystemMemory.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "core/json/Parser.h"
#include "support/FakeOsuApi.h"
#include "support/FakeOsuAssets.h"
#include "support/InMemoryKeychainStore.h"
#include "support/LoopbackClient.h"
#include "support/ScopedDataHome.h"
#include "support/TempDir.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"

#include <QFile>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace osu::ui::testing {

/// The account service's osu! relay answered from memory: the account is linked to the site's
/// player 7, and each API read is the site's own answer. Reads of beatmaps wait while they are held.
class CardRelay final : public osu::online::OsuCloudRequest {
public:
    explicit CardRelay(testing_support::FakeOsuApi& site)
        : site_(site)
    {
    }

    [[nodiscard]] core::json::Value request(
        std::string_view path, std::string_view, const std::optional<core::json::Value>& body) const override
    {
        if (path == "/v1/osu/status") {
            const std::string user = site_.answer("/users/7/osu?key=id").body;
            return core::json::parse(
                R"({"available":true,"linked":true,"revision":")" + revision() + R"(","user":)" + user + "}");
        }
        if (path == "/v1/osu/api" && body) {
            const core::json::Value* read = body->find("path");
            const std::string api(read != nullptr ? read->asString() : std::string_view());
            if (api.starts_with("/beatmaps/") || api.starts_with(heldPrefix())) {
                wait(api);
            }
            const testing_support::FakeOsuApi::Answer answer = site_.answer(api);
            return core::json::parse(R"({"status":)" + std::to_string(answer.status) + R"(,"data":)"
                + (answer.body.empty() ? std::string("null") : answer.body) + "}");
        }
        return core::json::Value::object();
    }

    /// Reads of paths starting with `prefix` (every beatmap read, whatever it is) wait until released.
    void hold(std::string prefix = "/beatmaps/")
    {
        const std::lock_guard lock(mutex_);
        held_ = std::move(prefix);
    }
    void release()
    {
        {
            const std::lock_guard lock(mutex_);
            held_.reset();
        }
        changed_.notify_all();
    }
    /// The authorisation's revision the status reports; another one renews the authorisation.
    void setRevision(std::string revision)
    {
        const std::lock_guard lock(mutex_);
        revision_ = std::move(revision);
    }
    [[nodiscard]] std::string revision() const
    {
        const std::lock_guard lock(mutex_);
        return revision_;
    }

    /// How many reads wait now.
    [[nodiscard]] int waiting() const
    {
        const std::lock_guard lock(mutex_);
        return waiting_;
    }

private:
    [[nodiscard]] std::string heldPrefix() const
    {
        const std::lock_guard lock(mutex_);
        return held_.value_or("\x01");
    }

    void wait(const std::string& api) const
    {
        std::unique_lock lock(mutex_);
        if (!held_ || !api.starts_with(*held_)) {
            return;
        }
        ++waiting_;
        changed_.notify_all();
        const bool released
            = changed_.wait(lock, core::currentStopToken(), [&] { return !held_ || !api.starts_with(*held_); });
        --waiting_;
        if (!released) {
            lock.unlock();
            // The kind of cancellation the task's context gives: a time-out inside a time limit.
            core::ensureActive();
            throw core::Cancelled();
        }
    }

    testing_support::FakeOsuApi& site_;
    mutable std::mutex mutex_;
    mutable std::condition_variable_any changed_;
    std::optional<std::string> held_;
    std::string revision_ = "rev-1";
    mutable int waiting_ = 0;
};

/// A transport for the direct route, which the card never takes.
class NoTransport final : public osu::online::OsuHttp {
public:
    osu::online::OsuHttpResponse request(
        std::string_view, const std::optional<std::string>&, const std::optional<osu::online::OsuForm>&) override
    {
        return { 500, "", 0 };
    }
};

/// A private server that is never asked: the card only looks at whether it is the score source.
class NoVeyraTransport final : public osu::online::VeyraHttp {
public:
    osu::online::OsuHttpResponse get(std::string_view) override
    {
        throw std::runtime_error("the card never asks the private server");
    }
};

[[nodiscard]] inline std::string readSourceResource(std::string_view path)
{
    QFile file(QStringLiteral(SCORVANE_SOURCE_DIR "/resources/") + QString::fromUtf8(path.data(), path.size()));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("missing resource");
    }
    return file.readAll().toStdString();
}

/// The card's world on a Qt Main: the official view of a data space of its own, linked through the
/// memory relay to the fake site's player 7 (45 best osu!mania scores, one osu! score, none in the
/// other modes; covers and avatars on the fake asset host), the room's view, the real export
/// platform over folders of the test, and the controller. With `testClock` the card's lookups and
/// renders wait on a test clock the test moves; with `privateServer` a private server's view is
/// attached, unlinked, so that it can be chosen as the score source.
class CardHarness {
public:
    explicit CardHarness(bool testClock = false, bool privateServer = false)
        : cardScope([](std::exception_ptr) {}, testClock ? static_cast<core::Clock&>(clock) : core::systemClock())
    {
        site.fillDemo(assets.origin(), assets.origin());
        for (const char* avatar : { "/7", "/8" }) {
            const core::Bytes png = testing_support::FakeOsuAssets::picture(64, 64, 0xFFE0A030);
            assets.server().reply(
                "GET", avatar, { 200, { { "Content-Type", "image/png" } }, std::string(png.begin(), png.end()) });
        }
        for (std::int64_t set = 900; set < 905; ++set) {
            assets.addCover(set, 0xFF203040u + static_cast<std::uint32_t>(set - 900) * 0x00301020u);
        }
        auto storage = std::make_shared<osu::online::DesktopOsuStorage>("", keychain, "test.scorvane");
        std::shared_ptr<osu::online::VeyraOnline> veyra;
        if (privateServer) {
            veyra = std::make_shared<osu::online::VeyraOnline>(osu::online::VeyraOnline::Parts {
                std::make_shared<osu::online::VeyraApi>(std::make_shared<NoVeyraTransport>(), core::systemClock(),
                    osu::online::VeyraApi::Hosts { "https://a.veyra.example", "https://assets.veyra.example",
                        osu::online::VeyraProfileSites { "veyra.example", -1, "veyra-mirror.example", -1 } }),
                std::make_shared<osu::online::VeyraStore>(""), onlineScope, core::systemClock(),
                [](std::exception_ptr) {} });
        }
        online = std::make_shared<osu::online::OsuOnline>(osu::online::OsuOnline::Parts {
            std::make_shared<osu::online::OsuApi>(std::make_shared<NoTransport>(), core::systemClock()), storage,
            storage, std::make_shared<osu::online::OsuScoreCache>(storage->directory()), "", std::move(veyra), true,
            relay, onlineScope, core::systemClock(), OsuSite(site.origin()), {} });
        exports.loadImage = [](const std::string&, QSize) -> QImage { throw std::runtime_error("unused"); };
        exports.memoryBytes = [] { return std::uint64_t(8) << 30; };
        exports.folders = { temp / "Pictures", temp / "shared", temp / "tmp" };
        exports.reveal = [](const std::filesystem::path&) { return false; };
    }

    ~CardHarness()
    {
        relay->release();
        controller.reset();
        online->close();
        std::thread([this] {
            cardScope.cancelAndJoin();
            onlineScope.cancelAndJoin();
        }).join();
    }

    void build()
    {
        OsuCardPictureServices pictures { &hosts,
            [this](const std::string& url) {
                {
                    const std::lock_guard lock(requestedMutex);
                    requested.push_back(url);
                }
                const QByteArray bytes = loaders.get()->bytes(url);
                return core::Bytes(bytes.begin(), bytes.end());
            },
            &readSourceResource };
        OsuCardController::Services services { online, view, cardScope, [](std::exception_ptr) {},
            [this](
                ::ui::B100PlatformOptions options) { return ::ui::rememberB100Platform(exports, std::move(options)); },
            std::move(pictures),
            [this](cards::CardBackground::OnPicked onPicked) { pendingPick = std::move(onPicked); },
            temp / "card-backgrounds", "guest", [] { return 0; }, &memory };
        controller = std::make_unique<OsuCardController>(std::move(services));
    }

    /// The official view has started and is linked.
    bool linked()
    {
        return until([&] { return online->loaded() && online->configured().value() && online->ready().value(); });
    }

    /// The room shows the card page.
    void showCard() { view.setPlace({ QStringLiteral("profile-card"), 2, false, true }); }
    void leaveCard() { view.setPlace({ QStringLiteral("home"), 2, false, true }); }

    bool until(const std::function<bool()>& done) { return testing_support::pumpUntil(done, std::chrono::seconds(20)); }

    /// The card's data is in and no lookup runs.
    bool settled()
    {
        return until(
            [&] { return !controller->fetchLoading() && !controller->bidLoading() && controller->card().ready; });
    }

    [[nodiscard]] QStringList keys() const
    {
        QStringList list;
        for (const design::KeyedItem& item : controller->items()->items()) {
            list.append(item.key);
        }
        return list;
    }

    [[nodiscard]] QVariantMap controls() const
    {
        for (const design::KeyedItem& item : controller->items()->items()) {
            if (item.kind == QStringLiteral("controls")) {
                return item.payload.toMap();
            }
        }
        return {};
    }

    [[nodiscard]] std::vector<std::string> requestedUrls()
    {
        const std::lock_guard lock(requestedMutex);
        return requested;
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    testing_support::ScopedDataHome home;
    testing_support::TempDir temp;
    testing_support::InMemoryKeychainStore keychain;
    testing_support::FakeOsuAssets assets;
    testing_support::FakeOsuApi site;
    std::shared_ptr<CardRelay> relay = std::make_shared<CardRelay>(site);
    osu::online::OfficialImages hosts { OsuSite(site.origin()), { assets.origin(), assets.origin() } };
    images::ImageLoaders loaders { [] {
        images::ImageLoaderConfig config;
        config.makeClient = [] { return testing_support::loopbackClient(); };
        return std::make_shared<images::ImageLoader>(std::move(config));
    } };
    testing_support::TestClock clock;
    core::Scope onlineScope { [](std::exception_ptr) {} };
    core::Scope cardScope;
    std::shared_ptr<osu::online::OsuOnline> online;
    ::ui::DesktopExportServices exports;
    ::ui::room::RoomView view { ::ui::room::RoomView::Moves { [](const QString&) {}, [] {}, {}, {} } };
    ::ui::room::ScreenMemory memory;
    cards::CardBackground::OnPicked pendingPick;
    std::mutex requestedMutex;
    std::vector<std::string> requested;
    std::unique_ptr<OsuCardController> controller;
};

} // namespace osu::ui::testing
