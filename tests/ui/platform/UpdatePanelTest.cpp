#include "ui/platform/UpdatePanelController.h"

#include "core/DesktopAppUpdates.h"
#include "core/ReleaseFeedFixture.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/harness/WidgetScene.h"
#include "ui/platform/ExternalLinks.h"
#include "ui/platform/LinkOpener.h"

#include <QQmlContext>
#include <QQuickWindow>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ui {
namespace {

using namespace std::chrono_literals;
using design::testing::bounds;
using design::testing::itemNamed;
using design::testing::itemsNamed;
using design::testing::OffscreenScene;
using design::testing::Shade;
using design::testing::textOf;
using testing_support::jsonReply;

constexpr const char* kPage = "https://scorvane.example/download";
constexpr const char* kBrowserFailed = "无法打开浏览器，请稍后重试";

/// Records the browser hand-offs; a refusing desktop calls every failure callback.
class RefusableLinks final : public ExternalLinks {
public:
    void open(const std::string& url, std::function<void()> onFailure) override { openBrowser(url, onFailure); }
    void openBrowser(const std::string& url, std::function<void()> onFailure) override
    {
        opened.push_back(url);
        if (refusing) {
            onFailure();
        }
    }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    void showMessage(const std::string&) override { }

    std::vector<std::string> opened;
    bool refusing = false;
};

/// An update checker that is not the desktop's own.
class OtherUpdater final : public core::AppUpdater {
public:
    [[nodiscard]] std::optional<std::string> browserUpdateUrl() const override { return std::nullopt; }
    [[nodiscard]] const core::ApplicationIdentity& identity() const override { return identity_; }
    [[nodiscard]] const core::StateFlow<core::UpdateState>& state() const override { return state_; }
    void dismissNotice() override { }

private:
    core::ApplicationIdentity identity_ { "net.scorvane.app", "1.0.0", 1 };
    core::StateFlow<core::UpdateState> state_ { core::UpdateState {} };
};

std::string document(std::string_view versionName, std::string_view notes)
{
    return R"({"schemaVersion":1,"platform":"ios","bundleId":"net.scorvane.app","versionName":")"
        + std::string(versionName) + R"(","versionCode":50,"releaseNotes":")" + std::string(notes) + R"("})";
}

class UpdatePanel : public ::testing::TestWithParam<Shade> {
protected:
    ~UpdatePanel() override
    {
        server.stop();
        // Joining is refused on Main, which this thread is.
        std::thread([this] { scope.cancelAndJoin(); }).join();
    }

    bool load(core::AppUpdater& updater, core::ReleaseSources pages)
    {
        controller = std::make_unique<UpdatePanelController>(updater, links, std::move(pages));
        scene.engine().rootContext()->setContextProperty(QStringLiteral("panel"), controller.get());
        return design::testing::loadWidget(scene,
            "import Scorvane.Platform\nColumn { UpdatePanel { controller: panel } }",
            design::testing::sceneTheme(GetParam()), { 400, 600 });
    }

    bool load() { return load(updates, core::loopbackSources(server)); }

    void serve(testing_support::Reply answer) { server.reply("GET", std::string(core::kZozPath), std::move(answer)); }

    bool checkUntil(const QString& status)
    {
        tap("updateCheck");
        return testing_support::pumpUntil(
            [&] { return controller->statusText() == status && !controller->checking(); });
    }

    void tap(const char* name, int index = 0)
    {
        QQuickItem* item = itemsNamed(scene, name).value(index);
        ASSERT_NE(item, nullptr) << name;
        QMetaObject::invokeMethod(item, "clicked");
    }

    [[nodiscard]] bool shown(const char* name) const
    {
        const QQuickItem* item = itemNamed(scene, name);
        return item != nullptr && item->isVisible();
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    testing_support::TempDir directory;
    std::string choiceFile = (directory / "ios-update-channel.txt").string();
    testing_support::LoopbackServer server { testing_support::Transport::Https };
    core::Scope scope { [](std::exception_ptr) {} };
    core::DesktopAppUpdates updates { scope, core::ApplicationIdentity { "net.scorvane.app", "1.4.2", 42 }, choiceFile,
        core::loopbackFeed(server) };
    RefusableLinks links;
    std::unique_ptr<UpdatePanelController> controller;
    OffscreenScene scene;
};

TEST_P(UpdatePanel, BeforeAnyCheckZozIsChosenAndNothingIsKnown)
{
    ASSERT_TRUE(load());
    EXPECT_TRUE(shown("app-update"));
    EXPECT_EQ(textOf(scene, "updateVersion"), QStringLiteral("当前 1.4.2 · 构建号 42"));
    const QList<QQuickItem*> chips = itemsNamed(scene, "choiceChip");
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0]->property("text").toString(), QStringLiteral("ZOZ"));
    EXPECT_TRUE(chips[0]->property("selected").toBool());
    EXPECT_EQ(chips[1]->property("text").toString(), QStringLiteral("GitHub"));
    EXPECT_FALSE(chips[1]->property("selected").toBool());
    EXPECT_EQ(textOf(scene, "updateStatusNote"), QStringLiteral("尚未完成检查"));
    EXPECT_TRUE(shown("updateStatusNote"));
    for (const char* hidden : { "updateStatusText", "updateProgress", "updateError", "updateMessage",
             "updateReleaseNotes", "updateOpen", "updateDownloadNote" }) {
        EXPECT_FALSE(shown(hidden)) << hidden;
    }
    // The chosen chip wears the ink colour on the theme's panel.
    const design::Palette palette = design::testing::sceneTheme(GetParam()).palette;
    EXPECT_EQ(chips[0]->property("border").value<QObject*>()->property("color").value<QColor>(),
        design::testing::qcolor(palette.ink));
    const QImage frame = scene.render();
    const QRectF panel = bounds(scene, "app-update");
    EXPECT_TRUE(design::testing::near(
        frame.pixel(int(panel.left()) + 6, int(panel.top()) + 40), design::testing::qcolor(palette.panel).rgb(), 2));
}

TEST_P(UpdatePanel, DuringACheckTheChoicesWaitUnderAProgressBar)
{
    serve(jsonReply(200, core::releaseDocument("1.5.0", 50)).afterDelay(60s));
    ASSERT_TRUE(load());
    tap("updateCheck");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return controller->checking(); }));
    EXPECT_EQ(textOf(scene, "updateStatusNote"), QStringLiteral("正在检查 ZOZ 发布版本…"));
    EXPECT_TRUE(shown("updateProgress"));
    EXPECT_GT(bounds(scene, "updateProgress").top(), bounds(scene, "updateStatusNote").bottom());
    for (QQuickItem* chip : itemsNamed(scene, "choiceChip")) {
        EXPECT_FALSE(chip->isEnabled());
    }
    EXPECT_FALSE(itemNamed(scene, "updateCheck")->isEnabled());
}

TEST_P(UpdatePanel, ANewerReleaseOffersTheDownloadPage)
{
    serve(jsonReply(200, core::releaseDocument("1.5.0", 50)));
    ASSERT_TRUE(load());
    ASSERT_TRUE(checkUntil(QStringLiteral("发现新版本 1.5.0")));
    EXPECT_TRUE(shown("updateStatusText"));
    EXPECT_FALSE(shown("updateStatusNote"));
    EXPECT_EQ(textOf(scene, "updateReleaseNotes"), QStringLiteral("notes"));
    EXPECT_TRUE(shown("updateOpen"));
    EXPECT_EQ(textOf(scene, "updateDownloadNote"), QStringLiteral("前往官网下载桌面版安装包。"));

    tap("updateOpen");
    EXPECT_EQ(links.opened, (std::vector<std::string> { kPage }));
    EXPECT_FALSE(shown("updateMessage"));
}

TEST_P(UpdatePanel, TheReleaseHistoryEndsThePanelInEveryState)
{
    serve(jsonReply(200, core::releaseDocument("1.5.0", 50)));
    ASSERT_TRUE(load());
    const auto last = [&](const char* above) {
        EXPECT_TRUE(shown("release-history-open")) << above;
        EXPECT_EQ(textOf(scene, "release-history-open"), QStringLiteral("更新日志"));
        EXPECT_GE(bounds(scene, "release-history-open").top(), bounds(scene, above).bottom()) << above;
        EXPECT_LE(bounds(scene, "release-history-open").bottom(), bounds(scene, "app-update").bottom());
    };
    last("updateCheck");
    ASSERT_TRUE(checkUntil(QStringLiteral("发现新版本 1.5.0")));
    last("updateDownloadNote");
    // Its feedback button opens the build's group through the panel's links.
    QQuickItem* button = itemNamed(scene, "release-history-open");
    EXPECT_EQ(button->property("feedbackLink").toString(), UpdatePanelController::feedbackLink());
    EXPECT_FALSE(UpdatePanelController::feedbackLink().isEmpty());
    EXPECT_EQ(button->property("links").value<QObject*>(), static_cast<QObject*>(controller->links()));
}

TEST_P(UpdatePanel, BlankReleaseNotesAreLeftOut)
{
    serve(jsonReply(200, document("1.5.0", " \\n\\t ")));
    ASSERT_TRUE(load());
    ASSERT_TRUE(checkUntil(QStringLiteral("发现新版本 1.5.0")));
    EXPECT_FALSE(shown("updateReleaseNotes"));
    EXPECT_TRUE(shown("updateOpen"));
    EXPECT_TRUE(shown("updateDownloadNote"));
}

TEST_P(UpdatePanel, TheSameVersionIsTheLatest)
{
    serve(jsonReply(200, core::releaseDocument("1.4.2", 42)));
    ASSERT_TRUE(load());
    ASSERT_TRUE(checkUntil(QStringLiteral("当前已是最新版本")));
    EXPECT_TRUE(shown("updateStatusNote"));
    EXPECT_FALSE(shown("updateOpen"));
}

TEST_P(UpdatePanel, AFailedHandOffStaysUntilTheNextCheck)
{
    serve(jsonReply(200, core::releaseDocument("1.5.0", 50)));
    ASSERT_TRUE(load());
    ASSERT_TRUE(checkUntil(QStringLiteral("发现新版本 1.5.0")));
    links.refusing = true;
    tap("updateOpen");
    EXPECT_EQ(textOf(scene, "updateMessage"), QString::fromUtf8(kBrowserFailed));
    EXPECT_TRUE(shown("updateMessage"));
    tap("updateOpen");
    EXPECT_EQ(links.opened.size(), 2u);
    EXPECT_TRUE(shown("updateMessage"));

    tap("updateCheck");
    EXPECT_FALSE(shown("updateMessage"));
}

TEST_P(UpdatePanel, TheCheckersErrorComesBeforeThePanelsMessage)
{
    serve(jsonReply(200, core::releaseDocument("1.5.0", 50)));
    ASSERT_TRUE(load());
    ASSERT_TRUE(checkUntil(QStringLiteral("发现新版本 1.5.0")));
    serve(testing_support::reply(500));
    tap("updateCheck");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return controller->hasError() && !controller->checking(); }));
    // A known release stays on offer after a failed check.
    EXPECT_TRUE(shown("updateOpen"));
    links.refusing = true;
    tap("updateOpen");
    EXPECT_EQ(textOf(scene, "updateError"), QStringLiteral("ZOZ 检查失败，请检查网络后重试"));
    EXPECT_TRUE(shown("updateError"));
    EXPECT_TRUE(shown("updateMessage"));
    EXPECT_LT(bounds(scene, "updateError").bottom(), bounds(scene, "updateMessage").top());
}

TEST_P(UpdatePanel, OnlyAnotherSourceChangesTheChoice)
{
    ASSERT_TRUE(load());
    tap("choiceChip", 0);
    EXPECT_FALSE(std::filesystem::exists(choiceFile));
    tap("choiceChip", 1);
    EXPECT_EQ(controller->preferredSource(), QStringLiteral("GitHub"));
    EXPECT_TRUE(itemsNamed(scene, "choiceChip")[1]->property("selected").toBool());
    EXPECT_TRUE(std::filesystem::exists(choiceFile));
    EXPECT_EQ(textOf(scene, "updateStatusNote"), QStringLiteral("尚未完成检查"));
}

TEST_P(UpdatePanel, APageOutsideTheMakersPlacesIsNotOpened)
{
    serve(jsonReply(200, core::releaseDocument("1.5.0", 50)));
    core::ReleaseSources pages = core::loopbackSources(server);
    pages.pageUrl = "https://another.example/download";
    ASSERT_TRUE(load(updates, pages));
    ASSERT_TRUE(checkUntil(QStringLiteral("发现新版本 1.5.0")));
    tap("updateOpen");
    EXPECT_TRUE(links.opened.empty());
    EXPECT_EQ(textOf(scene, "updateMessage"), QString::fromUtf8(kBrowserFailed));
}

TEST_P(UpdatePanel, AnotherCheckerShowsNoPanel)
{
    OtherUpdater other;
    ASSERT_TRUE(load(other, core::loopbackSources(server)));
    EXPECT_FALSE(shown("app-update"));
}

INSTANTIATE_TEST_SUITE_P(Themes, UpdatePanel, ::testing::Values(Shade::Dark, Shade::Light), design::testing::shadeName);

} // namespace
} // namespace ui
