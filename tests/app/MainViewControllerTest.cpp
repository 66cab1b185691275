#include "app/MainViewController.h"

#include "AppTestEnvironment.h"

#include "app/DjmaxApplication.h"
#include "app/ImageLoader.h"
#include "app/ImageLoaders.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <exception>
#include <memory>

namespace app {
namespace {

TEST(MainViewControllerCalls, EachGivesANewRootOfTheOneStartedApplication)
{
    testing::AppTestEnvironment surroundings;
    core::QtMainDispatcher mainDispatcher;
    ImageLoaders& loaders = surroundings.loaders;
    int applicationsBuilt = 0;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    MainViewController controller(engine, [&] {
        ++applicationsBuilt;
        return std::make_unique<DjmaxApplication>(surroundings.environment());
    });
    EXPECT_EQ(controller.application(), nullptr);
    // The root's screens follow their state on Main, as in the app. Main goes before the
    // application, which then waits for its tasks as it closes.
    core::ScopedMainDispatcher installedMain(mainDispatcher);

    const auto first = controller.makeRootView();
    DjmaxApplication* application = controller.application();
    const auto second = controller.makeRootView();

    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(controller.application(), application);
    EXPECT_EQ(applicationsBuilt, 1);
    ASSERT_NE(application, nullptr);
    EXPECT_TRUE(application->started());
    (void)loaders.get();
    EXPECT_EQ(surroundings.imageFactoryCalls, 1) << "start installed the application's image loader";

    for (const auto* view : { first.get(), second.get() }) {
        EXPECT_EQ(view->status(), QQuickView::Ready)
            << qPrintable(view->errors().isEmpty() ? QString() : view->errors().first().toString());
        ASSERT_NE(view->rootObject(), nullptr);
        EXPECT_NE(view->rootObject()->findChild<QQuickItem*>(QStringLiteral("account-area")), nullptr);
    }
}

} // namespace
} // namespace app
