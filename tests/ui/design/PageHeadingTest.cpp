#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlProperty>
#include <QQuickItem>

namespace design {
namespace {

using namespace testing;

// A host offers its page a header; the page's list opens with it. The host's header comes once the
// page hangs in the host, after the list was laid out.
constexpr const char* kHostedList = R"(Item {
    id: host
    property Component offered: null
    PageHeading.header: offered
    function offer() { offered = header }
    function withdraw() { offered = null }
    Component {
        id: header
        Rectangle { objectName: "header"; implicitHeight: 90; color: "#AA3344" }
    }
    ListView {
        objectName: "list"
        anchors.fill: parent
        topMargin: 4
        spacing: 8
        model: 40
        header: PageHeadingSlot { objectName: "slot"; width: ListView.view.width; gap: 8 }
        delegate: Rectangle { width: ListView.view.width; height: 40; color: "#334455" }
    }
})";

TEST(PageHeadingTest, TheListOpensWithTheHeaderItsHostOffersEvenWhenItComesLate)
{
    OffscreenScene scene;
    ASSERT_TRUE(loadWidget(scene, kHostedList, SceneTheme {}, { 300, 600 }));
    settle(scene);
    EXPECT_FALSE(propertyOf(scene, "slot", "visible").toBool()) << "nothing offered, nothing shown";
    EXPECT_EQ(propertyOf(scene, "slot", "height").toReal(), 0);

    QMetaObject::invokeMethod(scene.root(), "offer");
    settle(scene);
    EXPECT_EQ(bounds(scene, "header"), QRectF(0, 4, 300, 90)) << "at the list's top, under its margin";
    EXPECT_EQ(propertyOf(scene, "slot", "height").toReal(), 98) << "and the gap before the rows";

    // Taken back, the slot gives its room back.
    QMetaObject::invokeMethod(scene.root(), "withdraw");
    settle(scene);
    EXPECT_EQ(propertyOf(scene, "slot", "header").value<QQuickItem*>(), nullptr);
    EXPECT_EQ(propertyOf(scene, "slot", "height").toReal(), 0);
}

TEST(PageHeadingTest, ALateHeaderLeavesAListScrolledAwayWhereItIs)
{
    OffscreenScene scene;
    ASSERT_TRUE(loadWidget(scene, kHostedList, SceneTheme {}, { 300, 600 }));
    settle(scene);
    QQuickItem* list = itemNamed(scene, "list");
    QQmlProperty::write(list, QStringLiteral("contentY"), 500);
    settle(scene);
    QMetaObject::invokeMethod(scene.root(), "offer");
    settle(scene);
    EXPECT_EQ(QQmlProperty::read(list, QStringLiteral("contentY")).toDouble(), 500);
}

} // namespace
} // namespace design
