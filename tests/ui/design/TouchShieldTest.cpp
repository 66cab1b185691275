/*
 * Puts a TouchShield over a MouseArea that counts clicks, sends synthetic mouse clicks to the
 * window, and reads the count to see which of them got through. The fixture loads the scene and
 * shows its window before each test. The tests then switch the shield's active property and
 * compare it with engaged, which can drop while active stays true.
 */
#include "ui/design/TouchShield.h"

#include "support/qt/PumpUntil.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTest>

namespace design {
namespace {

using testing::OffscreenScene;
using testing::SceneTheme;

// The shield is declared after the MouseArea, so it lies on top and meets the pointer first.
constexpr const char* kShielded = R"(
import QtQuick
import Scorvane.Design

Item {
    id: root
    property int clicks: 0
    property int wheels: 0
    property alias shield: shield

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicks++
        onWheel: root.wheels++
    }

    TouchShield {
        id: shield
        anchors.fill: parent
        timeout: 30
    }
}
)";

class Shield : public ::testing::Test {
protected:
    OffscreenScene scene;
    QQuickWindow* window = nullptr;

    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test clicks on a null
        // window.
        ASSERT_TRUE(scene.load(kShielded, SceneTheme {}, QSize(200, 200))) << qPrintable(scene.errors());
        window = scene.root()->window();
        window->show();
    }

    [[nodiscard]] QObject* shield() const { return scene.root()->property("shield").value<QObject*>(); }
    [[nodiscard]] int clicks() const { return scene.root()->property("clicks").toInt(); }
    void click() { QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(100, 100)); }
};

TEST_F(Shield, SwallowsInputOnlyWhileEngaged)
{
    click();
    EXPECT_EQ(clicks(), 1);

    shield()->setProperty("active", true);
    EXPECT_TRUE(shield()->property("engaged").toBool());
    click();
    QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(100, 100));
    // The count is still the 1 from before the shield engaged.
    EXPECT_EQ(clicks(), 1);

    shield()->setProperty("active", false);
    click();
    EXPECT_EQ(clicks(), 2);
}

TEST_F(Shield, LetsGoByItselfWhenATransitionNeverEnds)
{
    shield()->setProperty("active", true);
    (void)testing_support::pumpUntil([&] { return !shield()->property("engaged").toBool(); }, std::chrono::seconds(2));
    EXPECT_FALSE(shield()->property("engaged").toBool());
    EXPECT_TRUE(shield()->property("active").toBool());
    click();
    EXPECT_EQ(clicks(), 1);

    // After the timeout active is still true, so it has to go false first for the next true to
    // count as a change.
    shield()->setProperty("active", false);
    shield()->setProperty("active", true);
    EXPECT_TRUE(shield()->property("engaged").toBool()) << "a new transition engages it again";
}

} // namespace
} // namespace design
