/*
 * Checks the start of the app: LaunchSequence shows a loading screen in a QQuickView, reports its
 * first frame, and then calls the builder it was given, which creates the application. The tests
 * pass their own builder to record when it runs and what is on screen at that moment. They also
 * cover a window that never draws a frame and a builder that throws. Signals are connected before
 * start(), so that none is missed.
 */
#include "app/LaunchSequence.h"

#include "AppTestEnvironment.h"

#include "app/Application.h"
#include "app/MainViewController.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"
#include "ui/design/PlatformUi.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <memory>
#include <stdexcept>

namespace app {
namespace {

using testing_support::findItem;

TEST(LaunchSequence, TheFirstFrameIsTheLoadingScreenInTheSignInsPaletteAndTheAppComesAfterIt)
{
    for (const bool dark : { false, true }) {
        testing::AppTestEnvironment surroundings;
        core::QtMainDispatcher mainDispatcher;
        int applicationsBuilt = 0;
        // The controller gets a factory and not a finished Application, so the counter shows
        // exactly when the application comes into being.
        MainViewController controller([&] {
            ++applicationsBuilt;
            return std::make_unique<Application>(surroundings.environment());
        });
        QQmlEngine& engine = controller.engine();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        design::PlatformUi::of(engine)->setSystemDark(dark);
        core::ScopedMainDispatcher installedMain(mainDispatcher);
        QQuickView view(&engine, nullptr);
        view.resize(420, 720);

        bool framed = false;
        // Starts at -1 so that a signal that never came cannot pass for the expected 0.
        int applicationsAtFirstFrame = -1;
        bool builtAfterTheFrame = false;
        QImage shownBeforeTheApp;
        QString labelBeforeTheApp;
        LaunchSequence launch(view, [&](QQuickView& shown) {
            builtAfterTheFrame = framed;
            // The loading screen is still in the view here, and showRoot() below replaces it, so
            // the picture and the label have to be taken first.
            shownBeforeTheApp = shown.grabWindow();
            if (QQuickItem* label = findItem(shown.rootObject(), QStringLiteral("account-loading-label"))) {
                labelBeforeTheApp = label->property("text").toString();
            }
            controller.showRoot(shown);
        });
        QObject::connect(&launch, &LaunchSequence::firstFrameShown, &launch, [&] {
            framed = true;
            applicationsAtFirstFrame = applicationsBuilt;
        });
        launch.start();
        ASSERT_TRUE(testing_support::pumpUntil([&] { return launch.built(); })) << "dark " << dark;

        EXPECT_EQ(applicationsAtFirstFrame, 0) << "nothing of the application exists at the first frame";
        EXPECT_TRUE(builtAfterTheFrame);
        EXPECT_EQ(labelBeforeTheApp, QStringLiteral("正在加载"));
        ASSERT_FALSE(shownBeforeTheApp.isNull());
        // The pixel near the corner lies on plain background, clear of the label, and has to match
        // the palette exactly in both the light and the dark run.
        const QRgb background = dark ? qRgb(0x05, 0x05, 0x05) : qRgb(0xF3, 0xF5, 0xFA);
        EXPECT_EQ(shownBeforeTheApp.pixel(4, 4), background) << "dark " << dark;
        EXPECT_EQ(applicationsBuilt, 1);
        ASSERT_NE(controller.application(), nullptr);
        EXPECT_TRUE(controller.application()->started());
        EXPECT_NE(findItem(view.rootObject(), QStringLiteral("account-area")), nullptr) << "the root took its place";
    }
}

TEST(LaunchSequence, AWindowThatIsNotExposedDoesNotHoldTheAppBack)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickView view(&engine, nullptr);
    int builds = 0;
    LaunchSequence launch(view, [&](QQuickView&) { ++builds; });
    bool framed = false;
    QObject::connect(&launch, &LaunchSequence::firstFrameShown, &launch, [&] { framed = true; });
    launch.start();
    // Hidden before the desktop exposed it: no frame comes.
    view.hide();
    // With no frame to wait for, the sequence must still go on to build, and `framed` stays false
    // because the signal is not sent in its place.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return launch.built(); }));
    EXPECT_FALSE(framed);
    EXPECT_EQ(builds, 1);
}

TEST(LaunchSequence, AFailureToBuildTheAppIsReportedAsCritical)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickView view(&engine, nullptr);
    view.resize(420, 720);
    // Static because qInstallMessageHandler() takes a plain function pointer, so the lambda cannot
    // capture a local. It is cleared since its content would last into a repeated run of the test.
    static QStringList criticals;
    criticals.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
              if (type == QtCriticalMsg) {
                  criticals.append(text);
              }
          });
    LaunchSequence launch(view, [](QQuickView&) { throw std::runtime_error("the data folder cannot be made"); });
    bool failed = false;
    QObject::connect(&launch, &LaunchSequence::failed, &launch, [&] { failed = true; });
    launch.start();
    // Waits for the failure signal, as built() stays false when the builder throws.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return failed; }));
    qInstallMessageHandler(previous);
    EXPECT_FALSE(launch.built());
    // Comparing the whole list also proves that the failure is reported once, with the exception's
    // own text after the fixed prefix.
    EXPECT_EQ(criticals, QStringList { QStringLiteral("The app could not start: the data folder cannot be made") });
}

} // namespace
} // namespace app
