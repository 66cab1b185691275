#pragma once

#include "osu/ui/common/OsuFullscreenStage.h"
#include "osu/ui/preview/PreviewController.h"

#include "osu/preview/PreviewState.h"

#include "core/UserDefaults.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "fixtures/osu/FakePreviewStorage.h"
#include "support/ScopedDataHome.h"
#include "support/TempDir.h"
#include "support/qt/MainBarrier.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/KeyedListModel.h"
#include "ui/platform/ExternalLinks.h"
#include "ui/room/RoomView.h"
#include "ui/room/ScreenMemory.h"

#include <QStringList>
#include <QVariantMap>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace osu::ui::testing {

/// Links that remember what they were asked to open, and fail when told.
class RecordingLinks final : public ::ui::ExternalLinks {
public:
    void open(const std::string& url, std::function<void()> onFailure) override { openBrowser(url, onFailure); }
    void openBrowser(const std::string& url, std::function<void()> onFailure) override
    {
        opened.push_back(url);
        if (fails && onFailure) {
            onFailure();
        }
    }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    void showMessage(const std::string&) override { }

    std::vector<std::string> opened;
    bool fails = false;
};

/// The preview page's controller over a real preview state with a store in memory and settings in
/// a file of its own, Main on the Qt loop, and a room view that moves where it is asked.
class PreviewScreenHarness {
public:
    explicit PreviewScreenHarness(bool withDefaults = false)
    {
        if (withDefaults) {
            defaults = std::make_shared<core::UserDefaults>((dir / "user-defaults.json").string());
        }
        view.setPlace({ QStringLiteral("preview"), 2, false, true });
        make();
    }

    // The screen's tasks read the storage, the defaults and the folder below: they end before those go.
    ~PreviewScreenHarness()
    {
        controller.reset();
        installed.reset();
        scope.cancelAndJoin();
    }
    PreviewScreenHarness(const PreviewScreenHarness&) = delete;
    PreviewScreenHarness& operator=(const PreviewScreenHarness&) = delete;

    void make()
    {
        preview::PreviewPlatform platform;
        platform.storage = storage;
        platform.defaults = defaults;
        platform.siteOrigin = siteOrigin;
        controller = std::make_unique<PreviewController>(PreviewController::Services { platform, core::systemClock(),
            scope, [this](std::exception_ptr failure) { unexpected.push_back(failure); }, links, nullptr, &view, &stage,
            &memory });
        static_cast<void>(testing_support::pumpUntil([this] { return controller->ready(); }));
    }

    [[nodiscard]] preview::PreviewState& state() const { return *controller->state(); }

    /// A page that attached and loaded, whose commands reach `commands`.
    void attachPage()
    {
        state().attach(kView);
        state().installCommandSink(kView, [this](const std::string& command) { commands.push_back(command); });
    }

    /// The set on the stage and its page loaded with `difficulties` (JSON array text).
    void loadSet(const std::string& difficulties
        = R"([{"index":0,"label":"4K Easy","mode":3,"beatmapId":11},{"index":1,"label":"Hard","mode":0,"beatmapId":12}])")
    {
        state().applyDocument(preview::PreviewDocument { "谱包 5.osz", "/tmp/set-5.osz" }, false, 5);
        attachPage();
        state().receive(R"({"type":"loaded","scene":)" + std::to_string(state().scene().value())
            + R"(,"duration":200000,"difficulties":)" + difficulties + "}");
        commands.clear();
        settle();
    }

    /// Runs the Qt loop until the flows' hand-offs and the controller's queued refresh have run.
    static void settle()
    {
        static_cast<void>(testing_support::drainMain());
        static_cast<void>(testing_support::drainMain());
    }

    [[nodiscard]] QStringList keys() const
    {
        QStringList list;
        for (const design::KeyedItem& item : controller->items()->items()) {
            list.append(item.key);
        }
        return list;
    }

    [[nodiscard]] QVariantMap payload(const QString& key) const
    {
        for (const design::KeyedItem& item : controller->items()->items()) {
            if (item.key == key) {
                return item.payload.toMap();
            }
        }
        return {};
    }

    static inline const int kViewObject = 0;
    static constexpr const void* kView = &kViewObject;

    core::QtMainDispatcher main;
    std::optional<core::ScopedMainDispatcher> installed { std::in_place, main };
    testing_support::ScopedDataHome home;
    testing_support::TempDir dir;
    core::Scope scope { [](std::exception_ptr) {} };
    /// The room's memory, which outlives each controller made.
    ::ui::room::ScreenMemory memory;
    /// The site the app reaches, whose set pages the room's entries fill in.
    std::string siteOrigin = "https://osu.ppy.sh";
    std::shared_ptr<testing_support::FakePreviewStorage> storage
        = std::make_shared<testing_support::FakePreviewStorage>();
    std::shared_ptr<core::UserDefaults> defaults;
    RecordingLinks links;
    ::ui::room::RoomView view { ::ui::room::RoomView::Moves { [this](const QString& to) {
                                                                 view.setPlace({ to, 2, false, true });
                                                             },
        [] {}, [](int) {}, {} } };
    /// What the room hears of the fullscreen stage.
    OsuFullscreenStage stage;
    std::vector<std::exception_ptr> unexpected;
    std::vector<std::string> commands;
    std::unique_ptr<PreviewController> controller;
};

} // namespace osu::ui::testing
