#include "AppTestEnvironment.h"
#include "RootWindow.h"

#include "account/AccountBinding.h"
#include "app/Application.h"
#include "app/MainViewController.h"
#include "app/RoomMount.h"
#include "app/UserGameGraph.h"
#include "core/async/ScopedMainDispatcher.h"
#include "djmax/data/PreferenceStore.h"
#include "djmax/data/Repository.h"
#include "djmax/ui/b100/B100Export.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/share/QqAvatars.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"
#include "support/qt/PumpUntil.h"
#include "ui/export/desktop/DesktopB100Platform.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QQuickImageResponse>
#include <QQuickView>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace app {
namespace {

using namespace std::chrono_literals;
using testing_support::pumpUntil;

/// Sets an environment variable while it lives, and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value)
        : name_(name)
    {
        if (const char* before = std::getenv(name)) {
            before_ = before;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (before_) {
            ::setenv(name_, before_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

std::string avatarPng()
{
    QImage image(640, 640, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The export as main() gives it, with folders of the test and no jackets.
djmax::ui::B100Export::Environment exportEnvironment(const std::filesystem::path& folder)
{
    ::ui::DesktopExportServices services;
    services.memoryBytes = [] { return 8ULL * 1024 * 1024 * 1024; };
    services.folders = { folder / "Pictures", folder / "shared", folder / "tmp" };
    services.reveal = [](const std::filesystem::path&) { return true; };
    services.loadImage = [](const std::string&, QSize) { return QImage(); };
    djmax::ui::B100Export::Environment environment;
    environment.makePlatform = [services](::ui::B100PlatformOptions options) {
        return ::ui::rememberB100Platform(services, std::move(options));
    };
    environment.resources
        = std::make_shared<const djmax::DirectoryResourceRoot>(djmax::DirectoryResourceRoot::defaultDirectory());
    environment.directory = folder / "b100-share";
    return environment;
}

// The app with its QQ avatars at a loopback service that answers only once the test releases it.
class QuitWhileLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        avatarService.on("GET", "/g", [released = released](const testing_support::RecordedRequest&) {
            released.wait();
            return testing_support::reply(200, avatarPng(), { { "Content-Type", "image/png" } });
        });
    }

    testing_support::LoopbackServer avatarService { testing_support::Transport::Https };
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const ScopedVariable origin { "SCORVANE_AVATAR_ORIGIN", avatarService.baseUrl() };
    const ScopedVariable trust { "SCORVANE_EXTRA_CA_FILE",
        testing_support::TestCertificates::shared().caFile().string() };
    testing::AppTestEnvironment surroundings;
};

// The user quits while the guest's B100 image is drawn and its QQ avatar is still on its way. main()
// ends the window, then the controller: its engine with the room and its export, then the
// application. The run is one of the player graph's, so the application ends it as it closes the
// graph, without waiting for the avatar, and nothing of it is left running.
TEST_F(QuitWhileLoading, ARunningB100ExportEndsWithTheApplication)
{
    const testing_support::TempDir folder;
    std::weak_ptr<djmax::ui::QqAvatars> avatars;
    std::weak_ptr<UserGameGraph> graph;
    {
        const core::ScopedMainDispatcher installedMain(surroundings.main);
        account::AccountBinding::forApp()->guestMode(true);
        auto controller = std::make_unique<MainViewController>(
            [&] { return std::make_unique<Application>(surroundings.environment()); });
        QQmlEngine& engine = controller->engine();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        RoomMount::Supplies supplies;
        supplies.screens = { exportEnvironment(folder.path()), std::nullopt, {}, {} };
        supplies.osuScreens = &applicationOsuScreens;
        RoomMount::of(engine)->supply(std::move(supplies));
        std::unique_ptr<QQuickView> view = controller->makeRootView();
        view->resize(420, 720);
        view->show();

        djmax::ui::DjmaxRoomController* room = nullptr;
        ASSERT_TRUE(pumpUntil(
            [&] { return (room = RoomMount::of(engine)->room()) != nullptr && !room->data().snapshots.empty(); }, 30s))
            << "the guest's room shows the demo records";
        const std::shared_ptr<UserGameGraph> open = controller->application()->currentGraph();
        ASSERT_NE(open, nullptr);
        graph = open;
        avatars = controller->application()->qqAvatars();
        testing::RootWindow::run([open] { open->repository().prefs().profile("player", "123456789"); });
        ASSERT_TRUE(pumpUntil([&] { return room->data().preferences.qq == "123456789"; }));
        room->go(QStringLiteral("b100-image"));
        ASSERT_TRUE(avatarService.waitForRequests(1, 30s)) << "the run waits for the avatar";

        view.reset();
        // Returns while the avatar service still holds its answer back: the run was cancelled.
        controller.reset();
        EXPECT_TRUE(open->isClosed()) << "the application closed its graph as it ended";
    }
    release.set_value();
    EXPECT_TRUE(testing_support::eventually([&] { return avatars.expired() && graph.expired(); }));
    EXPECT_EQ(surroundings.escaped, 0);
}

// The user quits while an avatar the root asked for is still on its way: the load ends with the
// engine that served it, while the application is still there, and its response hears so. Nothing
// of it is left holding the avatars once the application has gone.
TEST_F(QuitWhileLoading, TheRootsAvatarLoadsEndWithTheEngine)
{
    const core::ScopedMainDispatcher installedMain(surroundings.main);
    auto controller = std::make_unique<MainViewController>(
        [&] { return std::make_unique<Application>(surroundings.environment()); });
    controller->engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
    std::unique_ptr<QQuickView> view = controller->makeRootView();
    auto* provider
        = dynamic_cast<QQuickAsyncImageProvider*>(controller->engine().imageProvider(QStringLiteral("qq-avatars")));
    ASSERT_NE(provider, nullptr);
    const std::weak_ptr<djmax::ui::QqAvatars> avatars = controller->application()->qqAvatars();

    const std::unique_ptr<QQuickImageResponse> early(provider->requestImageResponse(QStringLiteral("123456789"), {}));
    auto finished = std::make_shared<bool>(false);
    QObject::connect(early.get(), &QQuickImageResponse::finished, early.get(), [finished] { *finished = true; });
    ASSERT_TRUE(avatarService.waitForRequests(1, 30s));
    view.reset();
    controller.reset();
    ASSERT_TRUE(pumpUntil([&] { return *finished; }, 30s)) << "the service still holds the avatar back";
    EXPECT_FALSE(early->errorString().isEmpty());
    EXPECT_TRUE(testing_support::eventually([&] { return avatars.expired(); }));
    release.set_value();
    EXPECT_EQ(avatarService.requests().size(), 1U);
}

} // namespace
} // namespace app
