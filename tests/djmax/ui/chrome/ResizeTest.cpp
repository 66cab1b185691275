/*
 * Loads the whole room chrome with a real song list and resizes it back and forth across the width
 * where it turns into two panes. It checks that the library list keeps its items and scroll
 * position, and that the slowest resize with its render stays within a time limit. The song list
 * comes from shared data through a small reader of its own, and the test is skipped when that data
 * is absent.
 */
#include "core/json/Codec.h"
#include "djmax/domain/Catalog.h"
#include "djmax/ui/chrome/ChromeData.h"
#include "support/SharedData.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

#include <charconv>
#include <memory>

namespace djmax::ui {
namespace {

using design::testing::OffscreenScene;

// Gives 0 for a missing or non-numeric value. A fraction is cut at the point, so 12.5 reads as 12,
// and a number too large for 32 bits leaves the 0 in place.
std::int32_t integer(const core::json::Value* value)
{
    std::int32_t result = 0;
    if (value != nullptr && value->isNumber()) {
        const std::string_view text = value->literal();
        std::from_chars(text.data(), text.data() + text.size(), result);
    }
    return result;
}

// The archive's public song list as the library shows it: titles, names, composers, packs and
// chart levels. Its older form lacks fields the app's strict catalog reader requires, so the
// test reads just what the list needs.
std::shared_ptr<const Catalog> realCatalog()
{
    const std::optional<std::string> text = testing_support::sharedDataFile("varchive-songs.json");
    if (!text) {
        return nullptr;
    }
    auto catalog = std::make_shared<Catalog>();
    const core::json::Value songs = core::json::parse(*text);
    for (const core::json::Value& entry : songs.elements()) {
        Song song;
        song.title = integer(entry.find("title"));
        // Name, composer and pack code must be present in each entry, while a missing title only
        // becomes 0.
        song.name = std::string(entry.find("name")->asString());
        song.composer = std::string(entry.find("composer")->asString());
        song.dlcCode = std::string(entry.find("dlcCode")->asString());
        catalog->songs.push_back(std::move(song));
    }
    return catalog;
}

TEST(RoomChromeResize, CrossingTheTwoPaneWidthKeepsTheTabAndRelaysOutInAFrame)
{
    const std::shared_ptr<const Catalog> catalog = realCatalog();
    if (!catalog) {
        GTEST_SKIP() << "no shared data";
    }
    // A large list is what makes the timing below mean something; a handful of songs would pass
    // even with a slow layout.
    ASSERT_GT(catalog->songs.size(), 700U);
    // data is declared before the scene so that it is destroyed after it: the context property is
    // a bare pointer that the QML engine does not own. It also has to be set before load, because
    // RoomChrome binds to roomData at once.
    ChromeData data;
    data.setCatalog(catalog);
    OffscreenScene scene;
    scene.engine().rootContext()->setContextProperty(QStringLiteral("roomData"), &data);
    ASSERT_TRUE(scene.load("import QtQuick\nimport Scorvane.Djmax.Chrome\nRoomChrome { chromeData: roomData; tab: 0 }",
        design::testing::sceneTheme(design::testing::Shade::Dark), QSize(800, 700)))
        << scene.errors().toStdString();
    (void)scene.render();
    QQuickItem* list = scene.item(QStringLiteral("page-list:home:0"));
    ASSERT_NE(list, nullptr);
    // The four extra items are the heading, the two controls below it and the clearance at the
    // end.
    EXPECT_EQ(QQmlProperty::read(list, QStringLiteral("count")).toInt(), static_cast<int>(catalog->songs.size()) + 4);
    // Scrolling well away from the top makes a list that is reset by the resize show up as a
    // changed position.
    QQmlProperty::write(list, QStringLiteral("contentY"), 3000);
    (void)scene.render();
    // The position is read back after a render, so the comparison uses what the list settled on
    // and not the value requested.
    const double scrolled = QQmlProperty::read(list, QStringLiteral("contentY")).toDouble();

    QElapsedTimer timer;
    qint64 slowest = 0;
    // The scene starts at 800, so each of the five steps crosses the limit, and the last one ends
    // in two panes.
    for (const int width : {1000, 800, 1000, 800, 1000}) {
        timer.start();
        scene.root()->setWidth(width);
        // The window is resized along with the root item, so that the render covers the new width.
        scene.root()->window()->setWidth(width);
        (void)scene.render();
        // The slowest step is kept, since an average would hide a single long stall.
        slowest = std::max(slowest, timer.elapsed());
    }
    // A home pane of 400 in a width of 1000 proves that the two-pane layout was really reached;
    // without it the checks below would show nothing.
    ASSERT_EQ(scene.item(QStringLiteral("homePage"))->width(), 400);
    // list is still the pointer found before the resizes, so the item itself has to survive them
    // and not be built anew.
    EXPECT_EQ(QQmlProperty::read(list, QStringLiteral("count")).toInt(), static_cast<int>(catalog->songs.size()) + 4);
    EXPECT_NEAR(QQmlProperty::read(list, QStringLiteral("contentY")).toDouble(), scrolled, 1.0);
    RecordProperty("slowestResizeMs", static_cast<int>(slowest));
    // One frame is 16 ms; the software renderer on a loaded test machine gets ten frames' slack.
    EXPECT_LT(slowest, 160);
}

} // namespace
} // namespace djmax::ui
