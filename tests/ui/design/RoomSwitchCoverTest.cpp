/*
 * Steps a RoomSwitch and its RoomSwitchCover through a switch with a hand-driven clock. The QML
 * root changes its room only in onSwitchRoom, so reading that property shows whether the switch
 * has been made. Clicks counted by an area beneath the cover show whether input gets through.
 */
#include "ui/design/RoomSwitch.h"

#include "ui/design/harness/ManualAnimationDriver.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace design {
namespace {

using testing::OffscreenScene;
using testing::SceneTheme;

// The cover is declared after the MouseArea and therefore lies above it. Only osu has a name and
// only djmax an icon, so the two rooms exercise both ways of labelling the cover.
constexpr const char* kRooms = R"(
import QtQuick
import Scorvane.Design
Item {
    id: root
    property string room: "djmax"
    property int clicks: 0
    property alias roomSwitch: roomSwitch

    RoomSwitch {
        id: roomSwitch
        onSwitchRoom: room => root.room = room
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicks++
    }

    RoomSwitchCover {
        anchors.fill: parent
        roomSwitch: roomSwitch
        names: ({ "osu": "osu!" })
        icons: ({ "djmax": djmaxIcon })
    }

    Component {
        id: djmaxIcon
        Rectangle { objectName: "djmax-icon" }
    }
}
)";

class RoomSwitchCoverScene : public ::testing::Test {
protected:
    // Declared before the scene, so it exists when the scene loads and is destroyed after it.
    testing::ManualAnimationDriver clock;
    OffscreenScene scene;
    QQuickWindow* window = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(scene.load(kRooms, SceneTheme {}, QSize(400, 400))) << qPrintable(scene.errors());
        window = scene.root()->window();
        window->show();
    }

    // Usable only after SetUp has loaded the scene; null if the property holds no RoomSwitch.
    [[nodiscard]] RoomSwitch* roomSwitch() const
    {
        return qobject_cast<RoomSwitch*>(scene.root()->property("roomSwitch").value<QObject*>());
    }
    [[nodiscard]] QString room() const { return scene.root()->property("room").toString(); }
};

TEST_F(RoomSwitchCoverScene, CoversSwitchesUnderTheCoverAndUncovers)
{
    roomSwitch()->start(QStringLiteral("osu"), false);
    QQuickItem* cover = scene.item(QStringLiteral("room-switch"));
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisible());
    QQuickItem* name = scene.item(QStringLiteral("room-switch-name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("osu!")) << "no icon for osu: its name";

    // After 100 ms the old room is still there, and by 200 ms the new one is, with the cover fully
    // opaque, so the change itself is hidden.
    clock.advanceBy(100);
    EXPECT_EQ(room(), QStringLiteral("djmax"));
    clock.advanceBy(100);
    EXPECT_EQ(room(), QStringLiteral("osu"));
    EXPECT_DOUBLE_EQ(cover->opacity(), 1.0);
    // Another 30 frames of 16 ms, 480 ms in all, are enough for the cover to go.
    for (int frame = 0; frame < 30; ++frame) {
        clock.advanceBy(16);
    }
    EXPECT_FALSE(cover->isVisible());
}

TEST_F(RoomSwitchCoverScene, NoTouchGetsThroughWhileTheCoverShows)
{
    roomSwitch()->start(QStringLiteral("djmax"), true);
    // The clock has not moved since start, so the cover must block input from the outset and not
    // only once it has faded in.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(scene.root()->property("clicks").toInt(), 0);
    EXPECT_NE(scene.item(QStringLiteral("djmax-icon")), nullptr) << "a room with an icon shows it";

    roomSwitch()->finish();
    // The same click now counts, which shows that it was the cover that held back the first one.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(scene.root()->property("clicks").toInt(), 1);
    EXPECT_EQ(room(), QStringLiteral("djmax")) << "finished before the switch: nothing switched";
}

} // namespace
} // namespace design
