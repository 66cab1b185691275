#include "account/upload/desktop/DesktopEventPhotoSource.h"
#include "support/qt/OffscreenTests.h"
#include "support/qt/PumpUntil.h"
#include "ui/platform/DesktopFileChooser.h"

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
    // The dialog the chooser made: the one child that has a file mode.
    [[nodiscard]] QObject* dialog() const
    {
        for (QObject* child : chooser.children()) {
            if (child->property("fileMode").isValid()) {
                return child;
            }
        }
        return nullptr;
    }

    QQmlEngine engine;
    // A connection that was never made: no portal, Qt's dialog.
    QDBusConnection noBus { QStringLiteral("no-session-bus") };
    ui::DesktopFileChooser chooser { noBus, ui::DesktopFileChooser::portalService(), &engine };
    std::optional<EventPhotoSource::Outcome> outcome;
    EventPhotoSource::Done record
        = [this](EventPhotoSource::Outcome ended, std::vector<std::string>) { outcome = ended; };
};

TEST_F(DesktopEventPhotoSourceTest, WithoutAShownWindowNoChooserOpens)
{
    DesktopEventPhotoSource source(chooser);
    source.choose(record);
    EXPECT_EQ(outcome, EventPhotoSource::Outcome::Unavailable);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(DesktopEventPhotoSourceTest, OverTheTopWindowItAsksForSeveralImages)
{
    QQuickWindow window;
    window.show();
    DesktopEventPhotoSource source(chooser);
    source.choose(record);
    QObject* shown = dialog();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->property("fileMode").toInt(), 1) << "FileDialog.OpenFiles";
    EXPECT_EQ(shown->property("parentWindow").value<QWindow*>(), &window);
    QMetaObject::invokeMethod(shown, "reject");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, EventPhotoSource::Outcome::Closed);
}

TEST_F(DesktopEventPhotoSourceTest, ASourceGoneBeforeTheAnswerHearsNothing)
{
    QQuickWindow window;
    window.show();
    auto source = std::make_unique<DesktopEventPhotoSource>(chooser);
    source->choose(record);
    QObject* shown = dialog();
    ASSERT_NE(shown, nullptr);
    source.reset();
    QMetaObject::invokeMethod(shown, "reject");
    QCoreApplication::processEvents();
    EXPECT_FALSE(outcome.has_value());
}

} // namespace
} // namespace account::upload

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return testing_support::runOffscreenTests(argc, argv);
}
