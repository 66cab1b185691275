#include "AppTestEnvironment.h"

#include "account/AccountBinding.h"
#include "app/Application.h"
#include "app/MainViewController.h"
#include "app/RoomMount.h"
#include "app/UserGameGraph.h"
#include "core/async/ScopedMainDispatcher.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/share/QqAvatars.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

using namespace std::chrono_literals;

// The user closes the window over the guest's rooms, as main() ends: the window, then the
// controller. Whatever the root's QML objects and the engine's rooms use of the application must
// still be there as each of them goes: the application itself (seen through the avatars only it
// keeps) and the open graph it closes as it ends.
TEST(QuitOrder, TheWindowAndTheEnginesRoomsGoWhileTheApplicationAndTheirGraphAreThere)
{
    testing::AppTestEnvironment surroundings;
    account::AccountBinding::forApp()->guestMode(true);
    std::vector<std::string> ends;
    std::shared_ptr<UserGameGraph> graph;
    std::weak_ptr<djmax::ui::QqAvatars> avatars;
    const auto note = [&](const char* what) {
        ends.push_back(std::string(what) + (avatars.expired() ? ", the application gone" : "")
            + (graph->isClosed() ? ", the graph closed" : ""));
    };
    {
        const core::ScopedMainDispatcher installedMain(surroundings.main);
        auto controller = std::make_unique<MainViewController>(
            [&] { return std::make_unique<Application>(surroundings.environment()); });
        controller->engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        std::unique_ptr<QQuickView> view = controller->makeRootView();
        view->resize(420, 720);
        view->show();
        RoomMount* mount = RoomMount::of(controller->engine());
        ASSERT_TRUE(testing_support::pumpUntil([&] { return mount->room() != nullptr; }, 30s))
            << "the guest's room shows";
        graph = controller->application()->currentGraph();
        ASSERT_NE(graph, nullptr);
        avatars = controller->application()->qqAvatars();
        ASSERT_FALSE(avatars.expired());

        QObject::connect(view->rootObject(), &QObject::destroyed, [&] { note("the root"); });
        QObject::connect(mount->room(), &QObject::destroyed, [&] { note("the room"); });
        QObject::connect(mount, &QObject::destroyed, [&] { note("the mount"); });
        view.reset();
        controller.reset();
    }
    note("the end");
    EXPECT_EQ(ends,
        (std::vector<std::string> {
            "the root", "the room", "the mount", "the end, the application gone, the graph closed" }));
    EXPECT_EQ(surroundings.escaped, 0);
}

} // namespace
} // namespace app
