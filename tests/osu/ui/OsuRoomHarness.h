#pragma once

#include "osu/ui/about/OsuAboutScreen.h"
#include "osu/ui/mine/OsuMineScreen.h"
#include "osu/ui/root/OsuRoomController.h"
#include "osu/ui/root/OsuRoomSessions.h"
#include "osu/ui/tools/OsuToolsScreen.h"

#include "osu/engine/BeatmapAnalyser.h"
#include "osu/engine/OsuToolbox.h"

#include "core/async/Latch.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/StateFlow.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "djmax/data/BundledText.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/TransientMessages.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"
#include "ui/platform/ExternalLinks.h"
#include "ui/room/RoomPages.h"
#include "ui/room/ScreenWork.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace osu::ui::testing {

/// Links that only remember what they were asked to open.
class RecordingLinks final : public ::ui::ExternalLinks {
public:
    void open(const std::string& url, std::function<void()>) override { opened.push_back(url); }
    void openBrowser(const std::string& url, std::function<void()>) override { opened.push_back(url); }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    void showMessage(const std::string&) override { }

    std::vector<std::string> opened;
};

/// The osu! room's surroundings in a test: Main on the Qt loop, a test clock, a scope whose tasks
/// the harness joins, the shipped files, and the host's side recorded (sections reported, home
/// marks, refreshes asked for, the sign-in target handed over once) with a home refresh that runs
/// while the test holds it.
class OsuRoomHarness {
public:
    using Screens = std::vector<std::shared_ptr<const ::ui::room::RoomScreen<OsuRoomContext>>>;

    OsuRoomHarness()
        : screens_ { std::make_shared<OsuToolsScreen>(), std::make_shared<OsuMineScreen>(),
            std::make_shared<OsuAboutScreen>() }
    {
        auto pages = std::make_shared<::ui::room::RoomPages>(::ui::room::RoomPage {});
        for (const auto& screen : screens_) {
            screen->fillPages(*pages);
        }
        pages_ = std::move(pages);
    }

    ~OsuRoomHarness()
    {
        room.reset();
        // The screens' tasks end before what they use goes; their ends reach Main as it is pumped.
        auto joined = std::async(std::launch::async, [this] { scope.cancelAndJoin(); });
        (void)testing_support::pumpUntil(
            [&] { return joined.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; });
        joined.wait();
    }

    OsuRoomHarness(const OsuRoomHarness&) = delete;
    OsuRoomHarness& operator=(const OsuRoomHarness&) = delete;

    /// Makes the room (a guest's unless `guest` is false) as the host would, starting on `section`.
    OsuRoomController& open(bool guest = true, std::int64_t section = 6)
    {
        OsuRoomController::Services services { scope, clock, design::TransientMessages::shared(), links, loaders,
            [this](std::exception_ptr) { ++escaped; }, guest, "", &profile, toolbox, nullptr,
            [](std::string_view path) { return djmax::bundledText(resources(), path); }, analyser };
        OsuRoomController::Options options;
        options.sessionKey = sessionKey;
        options.pages = pages_;
        options.screens = screens_;
        options.sessions = sessions;
        options.startSection = section;
        options.onSection = [this](int code) { sections.push_back(code); };
        options.takeLoginTarget = [this]() -> std::optional<LoginTarget> {
            if (targetHandled || !target) {
                return std::nullopt;
            }
            targetHandled = true;
            return target;
        };
        options.markHome = [this](bool showing) { homeMarks.push_back(showing); };
        options.enterFirstHome = [this] { ++firstHomes; };
        options.refreshHome = [this] { ++refreshes; };
        options.homeRefresh = &homeRefresh;
        room = std::make_unique<OsuRoomController>(std::move(services), std::move(options));
        return *room;
    }

    /// The host's refresh of the homes runs until endHomeRefresh.
    void holdHomeRefresh()
    {
        auto gate = std::make_shared<core::Latch>();
        homeGate_ = gate;
        homeRefresh.start([gate] { gate->wait(); }, [] {});
    }

    void endHomeRefresh()
    {
        if (homeGate_ != nullptr) {
            homeGate_->set();
        }
        (void)testing_support::pumpUntil([&] { return !homeRefresh.busy(); });
    }

    [[nodiscard]] static const djmax::DirectoryResourceRoot& resources()
    {
        static const djmax::DirectoryResourceRoot root(djmax::DirectoryResourceRoot::defaultDirectory());
        return root;
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    testing_support::TestClock clock;
    core::Scope scope { [this](std::exception_ptr) { ++escaped; }, clock };
    RecordingLinks links;
    images::ImageLoaders loaders { [] { return std::make_shared<images::ImageLoader>(images::ImageLoaderConfig {}); } };
    core::StateFlow<OsuLocalProfile> profile { OsuLocalProfile { "DJMAX 玩家", "" } };
    std::shared_ptr<OsuRoomSessions> sessions = std::make_shared<OsuRoomSessions>();
    /// The opening of the player graph the room is made for.
    std::string sessionKey = "graph-1";
    /// The analysis tool and engine the room is made with; none by default.
    std::shared_ptr<engine::OsuToolbox> toolbox;
    std::shared_ptr<engine::BeatmapAnalyser> analyser;
    std::optional<LoginTarget> target;
    bool targetHandled = false;
    std::vector<int> sections;
    std::vector<bool> homeMarks;
    int firstHomes = 0;
    int refreshes = 0;
    std::atomic<int> escaped { 0 };
    ::ui::room::ScreenWork homeRefresh { scope, {}, [this](std::exception_ptr) { ++escaped; } };
    std::unique_ptr<OsuRoomController> room;

private:
    std::shared_ptr<core::Latch> homeGate_;
    Screens screens_;
    std::shared_ptr<const ::ui::room::RoomPages> pages_;
};

} // namespace osu::ui::testing
