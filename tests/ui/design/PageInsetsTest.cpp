#include "ui/design/PageInsets.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/BackToTopWatch.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <chrono>
#include <memory>

namespace design {
namespace {

constexpr const char* kPage = R"(
import QtQuick
import Scorvane.Design

Item {
    width: 1000
    Item {
        objectName: "host"
        width: 908
        PageInsets.bottom: 92
        PageInsets.maxWidth: 640
        Item {
            objectName: "list"
            width: parent.width
            property real clearance: PageInsets.bottom
            property real side: PageInsets.side
        }
        Item {
            objectName: "narrow"
            width: 400
            property real side: PageInsets.side
        }
    }
    Item {
        objectName: "outside"
        width: 1000
        property real clearance: PageInsets.bottom
        property real side: PageInsets.side
    }
}
)";

// A page host sets the insets once; the lists of its pages read them, each measuring its own side
// padding, and follow the host when the window changes.
TEST(PageInsets, ListsBelowTheHostReadItsInsetsAndCentreTheirContent)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(kPage, QUrl(QStringLiteral("qrc:/PageInsetsTest.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* host = root->findChild<QQuickItem*>(QStringLiteral("host"));
    auto* list = root->findChild<QQuickItem*>(QStringLiteral("list"));
    const auto* narrow = root->findChild<QQuickItem*>(QStringLiteral("narrow"));
    const auto* outside = root->findChild<QQuickItem*>(QStringLiteral("outside"));

    EXPECT_DOUBLE_EQ(list->property("clearance").toDouble(), 92);
    EXPECT_DOUBLE_EQ(list->property("side").toDouble(), 134);
    EXPECT_DOUBLE_EQ(narrow->property("side").toDouble(), 16);
    EXPECT_DOUBLE_EQ(outside->property("clearance").toDouble(), 0);
    EXPECT_DOUBLE_EQ(outside->property("side").toDouble(), 16) << "no cap outside a page host";

    PageInsets::of(host)->setBottom(0);
    host->setWidth(1400);
    EXPECT_DOUBLE_EQ(list->property("clearance").toDouble(), 0);
    EXPECT_DOUBLE_EQ(list->property("side").toDouble(), 380);
    list->setParentItem(qobject_cast<QQuickItem*>(root.get()));
    EXPECT_DOUBLE_EQ(list->property("side").toDouble(), 16) << "moved out of the host";
}

TEST(PageInsets, SidePaddingKeepsTheLeastAndCentresTheCap)
{
    const struct {
        double width;
        double maxWidth;
        double side;
    } cases[] = { { 360, 640, 16 }, { 672, 640, 16 }, { 700, 640, 30 }, { 908, 640, 134 }, { 2000, 0, 16 } };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(PageInsets::sideFor(c.width, c.maxWidth), c.side) << c.width << " " << c.maxWidth;
    }
}

TEST(BackToTop, IsWantedPastOneScreenAndKeptDownToNineTenths)
{
    const struct {
        double offset;
        double viewport;
        bool shown;
        bool wanted;
    } cases[] = {
        { 800, 800, false, false },
        { 801, 800, false, true },
        { 721, 800, true, true },
        { 720, 800, true, false },
        { 0, 800, true, false },
        { -40, 800, true, false },
        { 500, 0.5, false, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(backToTopWanted(c.offset, c.viewport, c.shown), c.wanted)
            << c.offset << " of " << c.viewport << (c.shown ? " shown" : " hidden");
    }
}

// Showing waits 90 ms, so a fling that passes the threshold and comes back shows nothing; hiding
// is at once.
TEST(BackToTop, TheWatchShowsAfterItsDelayAndHidesAtOnce)
{
    BackToTopWatch watch;
    QSignalSpy wanted(&watch, &BackToTopWatch::wantedChanged);
    watch.setViewport(800);
    watch.setOffset(900);
    watch.setOffset(100);
    EXPECT_FALSE(testing_support::pumpUntil([&] { return watch.wanted(); }, std::chrono::milliseconds(250)));
    EXPECT_EQ(wanted.count(), 0);

    QElapsedTimer since;
    since.start();
    watch.setOffset(900);
    EXPECT_FALSE(watch.wanted());
    ASSERT_TRUE(testing_support::pumpUntil([&] { return watch.wanted(); }));
    EXPECT_GE(since.elapsed(), BackToTopWatch::SHOW_DELAY_MS - 5);
    watch.setOffset(750);
    EXPECT_TRUE(watch.wanted()) << "kept above nine tenths";
    watch.setOffset(700);
    EXPECT_FALSE(watch.wanted());
}

} // namespace
} // namespace design
