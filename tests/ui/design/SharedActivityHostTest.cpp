/*
 * Checks which of two nested SharedActivityHosts, or the room beneath them, takes a click or a
 * back key. The tests write the open flags on the QML root, the hosts follow them through
 * bindings, and onClose writes the flags back to false, so a back press closes a page by way of
 * its owner. Counters on the root record who took each input. Opening and closing take real time
 * here, so the tests wait for the blocked flags before they send input or check the next step.
 */
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTest>

#include <functional>

namespace design {
namespace {

using testing::OffscreenScene;
using testing::SceneTheme;

// Two nested hosts over a room with a back handler of its own, as the account rooms nest theirs:
// the outer page is a list with an inner host that brings a chat over it.
constexpr const char* kActivityRooms = R"(
import QtQuick
import Scorvane.Design

BackInput {
    id: input
    focus: true
    property bool outerOpen: false
    property bool innerOpen: false
    property bool dismissible: true
    property int roomBacks: 0
    property int roomClicks: 0
    property int outerCloses: 0
    property int innerCloses: 0
    property bool outerBlocked: outer.blocked
    property bool innerBlocked: false
    property bool chatInteractive: false

    SharedActivityHost {
        id: outer
        objectName: "outer"
        anchors.fill: parent
        open: input.outerOpen
        canDismiss: input.dismissible && !input.innerOpen
        onClose: {
            input.outerCloses++
            input.outerOpen = false
        }

        Item {
            anchors.fill: parent
            BackHandler { onBack: input.roomBacks++ }
            MouseArea {
                objectName: "room"
                anchors.fill: parent
                onClicked: input.roomClicks++
            }
        }

        page: Component {
            Item {
                property bool interactive: false
                signal close()

                SharedActivityHost {
                    id: inner
                    anchors.fill: parent
                    open: input.innerOpen
                    onClose: {
                        input.innerCloses++
                        input.innerOpen = false
                    }
                    Rectangle { anchors.fill: parent; color: "#336699" }
                    page: Component {
                        Rectangle {
                            property bool interactive: false
                            signal close()
                            color: "#993366"
                            onInteractiveChanged: input.chatInteractive = interactive
                        }
                    }
                }
                Binding { target: input; property: "innerBlocked"; value: inner.blocked }
            }
        }
    }
}
)";

class SharedActivityHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneTheme theme;
        // No hand-driven clock is installed in this fixture, so reduced motion is switched on and
        // settle waits for whatever time remains.
        theme.reduced = true;
        ASSERT_TRUE(scene.load(kActivityRooms, theme, QSize(400, 600))) << qPrintable(scene.errors());
        window = scene.root()->window();
        window->show();
        // Clicks and keys are sent to the real window, which must be on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        scene.root()->forceActiveFocus();
    }

    // A misspelt property name reads as 0 here and as false in flag, without an error.
    [[nodiscard]] int read(const char* property) const { return scene.root()->property(property).toInt(); }
    [[nodiscard]] bool flag(const char* property) const { return scene.root()->property(property).toBool(); }
    // Writes only the root's properties. The hosts' open is bound to them, and writing to a host
    // directly would break that binding.
    void set(const char* property, const QVariant& value) { scene.root()->setProperty(property, value); }
    bool settle(const std::function<bool()>& done)
    {
        // Polls up to 200 times at 10 ms, so about two seconds, and runs the event loop meanwhile.
        // The condition is evaluated once more at the end, so the result is the current state.
        for (int i = 0; i < 200 && !done(); ++i) {
            QTest::qWait(10);
        }
        return done();
    }
    void back()
    {
        // An open page may have taken the focus, so it goes back to the BackInput at the root,
        // which has to see the Escape key.
        scene.root()->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_Escape);
    }

    OffscreenScene scene;
    QQuickWindow* window = nullptr;
};

TEST_F(SharedActivityHostTest, ClosedTheRoomTakesBackAndInput)
{
    // With no page open both inputs belong to the room. This also shows that the counters work,
    // which the zeros in the later tests rely on.
    back();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(200, 300));
    EXPECT_EQ(read("roomBacks"), 1);
    EXPECT_EQ(read("roomClicks"), 1);
    EXPECT_FALSE(flag("outerBlocked"));
}

TEST_F(SharedActivityHostTest, AnOpenPageBarsTheRoomAndBackClosesThePage)
{
    set("outerOpen", true);
    // Input sent before the host blocks could still reach the room.
    ASSERT_TRUE(settle([&] { return flag("outerBlocked"); }));
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(200, 300));
    back();
    EXPECT_EQ(read("roomClicks"), 0) << "the room takes no input under the page";
    EXPECT_EQ(read("roomBacks"), 0);
    EXPECT_EQ(read("outerCloses"), 1);
    // Only after the host has stopped blocking does the next back belong to the room again.
    ASSERT_TRUE(settle([&] { return !flag("outerBlocked"); })) << "settled closed again";
    back();
    EXPECT_EQ(read("roomBacks"), 1);
}

TEST_F(SharedActivityHostTest, OnlyTheInnermostOpenPageTakesBack)
{
    set("outerOpen", true);
    set("innerOpen", true);
    // The outer host only creates its page, and the inner host with it, once it opens. Waiting for
    // the chat to become interactive as well ensures that both levels are ready.
    ASSERT_TRUE(settle([&] { return flag("innerBlocked") && flag("chatInteractive"); }));
    // While innerOpen is true the outer host's canDismiss is false, so this press can close only
    // the chat. Its onClose clears innerOpen, which makes the outer page dismissible for the
    // second press.
    back();
    EXPECT_EQ(read("innerCloses"), 1);
    EXPECT_EQ(read("outerCloses"), 0) << "the outer page may not close while its chat is open";
    ASSERT_TRUE(settle([&] { return !flag("innerBlocked"); }));
    back();
    EXPECT_EQ(read("outerCloses"), 1);
    EXPECT_EQ(read("roomBacks"), 0);
}

TEST_F(SharedActivityHostTest, AHostThatMayNotBeDismissedKeepsItsPage)
{
    set("dismissible", false);
    set("outerOpen", true);
    ASSERT_TRUE(settle([&] { return flag("outerBlocked"); }));
    // The host refuses to close but still swallows the press, so it does not fall through to the
    // room.
    back();
    EXPECT_EQ(read("outerCloses"), 0);
    EXPECT_EQ(read("roomBacks"), 0) << "nor does the room below take it";
    set("outerOpen", false);
    // canDismiss limits the back key only; clearing the owner's flag closes the page all the same.
    ASSERT_TRUE(settle([&] { return !flag("outerBlocked"); })) << "its own close still works";
}

} // namespace
} // namespace design
