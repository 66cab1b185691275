/*
 * Checks how the desktop photo source opens the app's own file chooser and passes on how it ended.
 * The fixture supplies a bus connection that was never made, so no portal can answer, and records
 * the outcome through a callback. The tests then cover the source without a window, over a shown
 * window, and destroyed while the chooser is still open.
 */
#include "account/upload/desktop/DesktopEventPhotoSource.h"
#include "support/qt/OffscreenTests.h"
#include "support/qt/PumpUntil.h"
#include "ui/platform/DesktopFileChooser.h"
#include "ui/platform/FileChooserController.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QQmlEngine>
#include <QQuickWindow>

#include <optional>

namespace account::upload {
namespace {

class DesktopEventPhotoSourceTest : public ::testing::Test {
protected:
    DesktopEventPhotoSourceTest() { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

    // The app's own chooser, shown where no portal answers.
    [[nodiscard]] ui::FileChooserController* dialog() const { return chooser.findChild<ui::FileChooserController*>(); }

    QQmlEngine engine;
    // A connection that was never made: no portal, the app's own chooser.
    QDBusConnection noBus { QStringLiteral("no-session-bus") };
    // Declared after the engine and the connection it is given, and so destroyed before them.
    ui::DesktopFileChooser chooser { noBus, ui::DesktopFileChooser::portalService(), &engine };
    // Empty means that the callback has not run, which the last test relies on.
    std::optional<EventPhotoSource::Outcome> outcome;
    EventPhotoSource::Done record
        = [this](EventPhotoSource::Outcome ended, std::vector<std::string>) { outcome = ended; };
};

TEST_F(DesktopEventPhotoSourceTest, WithoutAShownWindowNoChooserOpens)
{
    DesktopEventPhotoSource source(chooser);
    source.choose(record);
    // Checked without running the event loop: the refusal has to arrive before choose returns.
    EXPECT_EQ(outcome, EventPhotoSource::Outcome::Unavailable);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(DesktopEventPhotoSourceTest, OverTheTopWindowItAsksForSeveralImages)
{
    QQuickWindow window;
    window.show();
    DesktopEventPhotoSource source(chooser);
    source.choose(record);
    ui::FileChooserController* shown = dialog();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->multiple());
    EXPECT_EQ(shown->maxCount(), 6);
    shown->cancel();
    // The answer may come through the event loop, so the test pumps events until it is there.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, EventPhotoSource::Outcome::Closed);
}

TEST_F(DesktopEventPhotoSourceTest, ASourceGoneBeforeTheAnswerHearsNothing)
{
    QQuickWindow window;
    window.show();
    auto source = std::make_unique<DesktopEventPhotoSource>(chooser);
    source->choose(record);
    ui::FileChooserController* shown = dialog();
    ASSERT_NE(shown, nullptr);
    // The chooser outlives the source, so its answer arrives when the source that asked is already
    // gone.
    source.reset();
    shown->cancel();
    // Gives a queued answer the chance to arrive; without this the check below could pass too
    // early.
    QCoreApplication::processEvents();
    EXPECT_FALSE(outcome.has_value());
}

} // namespace
} // namespace account::upload

int main(int argc, char** argv)
{
    // Has to be set before the first window starts its scene graph. Software rendering needs no
    // graphics hardware.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return testing_support::runOffscreenTests(argc, argv);
}
