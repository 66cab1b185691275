/*
 * Sends real key, mouse and drag events to a window and counts which back handler answers. The
 * first fixture has two nested plain handlers and checks who gets a back, and which input is no
 * back at all. The second has one predictive handler tied to a motion and a transition, and steps
 * a manual clock to see that a finished swipe plays its motion out before it goes back. Counters
 * and switches are properties of the QML root, which the fixtures read and set by name.
 */
#include "ui/design/BackInput.h"

#include "ui/design/harness/ManualAnimationDriver.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QTest>

namespace design {
namespace {

using testing::OffscreenScene;
using testing::SceneTheme;

// The outer handler sits directly in the room and the inner one in the button that fills it.
// `editor` and `page` stand for items that accept keys themselves, but only `page` is wrapped in a
// relay. `innerEnabled` and `innerAllowed` are the two separate ways to take the inner handler out
// of play.
constexpr const char* kRoom = R"(
import QtQuick
import Scorvane.Design

BackInput {
    id: input
    focus: true
    property int outerBacks: 0
    property int innerBacks: 0
    property bool innerEnabled: true
    property bool innerAllowed: true
    property int clicks: 0
    property int cancels: 0

    BackHandler { onBack: input.outerBacks++ }

    MouseArea {
        objectName: "button"
        anchors.fill: parent
        onClicked: input.clicks++
        onCanceled: input.cancels++

        BackHandler {
            enabled: input.innerEnabled
            allowed: input.innerAllowed
            onBack: input.innerBacks++
        }
    }

    Item {
        objectName: "editor"
        Keys.onEscapePressed: (event) => event.accepted = true
    }

    BackKeyRelay {
        objectName: "relay"
        anchors.fill: parent
        property int pressed: 0

        // As a web view: every press is its page's.
        Item {
            objectName: "page"
            Keys.onPressed: (event) => {
                event.accepted = true
                parent.pressed = event.key
            }
        }
    }
}
)";

/// A room of 400 × 600 with two plain handlers, the inner one registered last.
class BackSources : public ::testing::Test {
protected:
    OffscreenScene scene;
    QQuickWindow* window = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(scene.load(kRoom, SceneTheme {}, QSize(400, 600))) << qPrintable(scene.errors());
        window = scene.root()->window();
        // Key events go to the item with active focus, so the window is shown and the room focused
        // before any test types.
        window->show();
        scene.root()->forceActiveFocus();
    }

    // A name the QML does not declare gives an invalid variant, which reads as 0, so a misspelt
    // counter looks like one that never moved.
    [[nodiscard]] int read(const char* property) const { return scene.root()->property(property).toInt(); }
    // A name the QML does not declare would only add a dynamic property to the root and leave the
    // handlers as they were.
    void set(const char* property, const QVariant& value) { scene.root()->setProperty(property, value); }

    /// Presses at a side, drags through `xs` and lets go.
    void swipe(std::initializer_list<int> xs)
    {
        // The press is 2 pixels from the left side, where a swipe may begin. `xs` must not be
        // empty, since the release happens at its last value: { 20, 80, 30 } lets go at 30.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(2, 300));
        for (const int x : xs) {
            QTest::mouseMove(window, QPoint(x, 302));
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(*(xs.end() - 1), 302));
    }
};

// An item that takes every press, as a web view does for its page: inside the relay, a back key
// still goes back, and the item still gets its press; other keys are only the item's.
TEST_F(BackSources, TheRelayGoesBackOnABackKeyTypedIntoTheItemInIt)
{
    QQuickItem* relay = scene.root()->findChild<QQuickItem*>(QStringLiteral("relay"));
    QQuickItem* page = scene.root()->findChild<QQuickItem*>(QStringLiteral("page"));
    ASSERT_NE(relay, nullptr);
    ASSERT_NE(page, nullptr);
    page->forceActiveFocus();
    ASSERT_TRUE(page->hasActiveFocus());
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool back;
    };
    int backs = 0;
    // `backs` is a running total, because the counter is not reset between cases: it should read
    // 1, 2, 2, 2. Left goes back only together with Alt.
    for (const Case& c : { Case { Qt::Key_Escape, Qt::NoModifier, true }, Case { Qt::Key_Left, Qt::AltModifier, true },
             Case { Qt::Key_Left, Qt::NoModifier, false }, Case { Qt::Key_A, Qt::NoModifier, false } }) {
        QTest::keyClick(window, c.key, c.modifiers);
        backs += c.back ? 1 : 0;
        EXPECT_EQ(read("innerBacks"), backs) << c.key;
        EXPECT_EQ(relay->property("pressed").toInt(), c.key) << "the item got its press";
    }
}

TEST_F(BackSources, KeysReachTheLatestHandlerThatTakesBack)
{
    // Both handlers could take these two backs. The inner one, registered last, gets them, and the
    // outer one hears nothing.
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(read("innerBacks"), 2);
    EXPECT_EQ(read("outerBacks"), 0);

    set("innerEnabled", false);
    // Disabled or not allowed, the inner handler is passed over and the back goes on to the outer
    // one, once for each way. The inner count therefore stays at the 2 from before.
    QTest::keyClick(window, Qt::Key_Escape);
    set("innerEnabled", true);
    set("innerAllowed", false);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(read("outerBacks"), 2);
    EXPECT_EQ(read("innerBacks"), 2);
}

TEST_F(BackSources, OtherKeysAndKeysTakenByTheFocusedItemAreNoBack)
{
    // Left without Alt and Escape with Ctrl are not back keys. The last Escape is one, but the
    // focused editor accepts it first, so it does not reach the room.
    QTest::keyClick(window, Qt::Key_Left);
    QTest::keyClick(window, Qt::Key_Escape, Qt::ControlModifier);
    scene.item(QStringLiteral("editor"))->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(read("innerBacks") + read("outerBacks"), 0);
}

TEST_F(BackSources, TheMouseBackButtonIsABack)
{
    // The click lands in the middle of the button, which must not count it as a click of its own.
    QTest::mouseClick(window, Qt::BackButton, {}, QPoint(200, 300));
    EXPECT_EQ(read("innerBacks"), 1);
    EXPECT_EQ(read("clicks"), 0);
}

TEST_F(BackSources, ASwipeFromASideTakesOverFromThePressAndGoesBack)
{
    // The press lands on the button first. When the drag is recognised as a swipe, the button
    // loses the press and reports a cancel, not a click.
    swipe({ 20, 100, 160 });
    EXPECT_EQ(read("innerBacks"), 1);
    EXPECT_EQ(read("clicks"), 0);
    EXPECT_EQ(read("cancels"), 1) << "the press the swipe took over was cancelled";

    // The drag gets as far as 80 and returns to 30 before the release, so the count stays at the 1
    // from the first swipe.
    swipe({ 20, 80, 30 });
    EXPECT_EQ(read("innerBacks"), 1) << "drawn back toward the side: abandoned";
}

TEST_F(BackSources, AClickAtASideStaysAClick)
{
    // The position would do for the start of a swipe, but without movement the button keeps the
    // press.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(3, 300));
    EXPECT_EQ(read("clicks"), 1);
    EXPECT_EQ(read("innerBacks"), 0);
}

// Going back means setting `current` to "home", which happens only in `onBack`. The aliases let
// the tests look at the motion and the transition while a gesture is under way.
constexpr const char* kPredictiveRoom = R"(
import QtQuick
import Scorvane.Design

BackInput {
    id: input
    focus: true
    property int backs: 0
    property string current: "detail"
    property alias motion: motion
    property alias transition: transition

    RoomBackMotion { id: motion; initialKey: "home" }
    SeekableTransition { id: transition; currentState: "detail" }

    RoomPredictiveBackHandler {
        current: input.current
        target: "home"
        transition: transition
        motion: motion
        onBack: {
            input.backs++
            input.current = "home"
        }
    }
}
)";

class PredictiveBack : public ::testing::Test {
protected:
    // Declared before the scene, so the scene's animations run on this clock from the start and
    // end before it does.
    testing::ManualAnimationDriver clock;
    OffscreenScene scene;
    QQuickWindow* window = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(scene.load(kPredictiveRoom, SceneTheme {}, QSize(400, 600))) << qPrintable(scene.errors());
        window = scene.root()->window();
        window->show();
        scene.root()->forceActiveFocus();
    }

    [[nodiscard]] QObject* motion() const { return scene.root()->property("motion").value<QObject*>(); }
    [[nodiscard]] QObject* transition() const { return scene.root()->property("transition").value<QObject*>(); }
    [[nodiscard]] int backs() const { return scene.root()->property("backs").toInt(); }
};

TEST_F(PredictiveBack, APerformedSwipeFinishesThenGoesBack)
{
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(2, 300));
    QTest::mouseMove(window, QPoint(20, 300));
    // The finger has moved from y 300 to 320, which is the vertical drag of 20 checked below. The
    // transition already follows the drag, past its half, although nothing has been committed.
    QTest::mouseMove(window, QPoint(150, 320));
    EXPECT_TRUE(motion()->property("active").toBool());
    EXPECT_EQ(motion()->property("owner").toString(), QStringLiteral("detail"));
    EXPECT_GT(transition()->property("fraction").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(motion()->property("verticalDrag").toDouble(), 20.0);

    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(150, 320));
    EXPECT_EQ(backs(), 0) << "the card first finishes its motion";
    // After the release, time moves only through the clock. At 200 ms the closing motion is under
    // way, and by 500 ms it has ended, `onBack` has run and the motion is idle again.
    clock.advanceBy(200);
    EXPECT_GT(motion()->property("commitProgress").toDouble(), 0.3);
    clock.advanceBy(300);
    EXPECT_EQ(backs(), 1);
    EXPECT_EQ(transition()->property("currentState").toString(), QStringLiteral("home"));
    EXPECT_FALSE(motion()->property("active").toBool());
}

TEST_F(PredictiveBack, AKeyGoesBackAtOnce)
{
    // A key has no drag to finish, so the back is counted without advancing the clock and the
    // motion never stays active.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(backs(), 1);
    EXPECT_FALSE(motion()->property("active").toBool());
}

TEST_F(PredictiveBack, ReplacingThePageMidGestureResetsTheMotion)
{
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(2, 300));
    QTest::mouseMove(window, QPoint(20, 300));
    QTest::mouseMove(window, QPoint(100, 300));
    ASSERT_TRUE(motion()->property("active").toBool());
    // Changing the page takes the ground from under the gesture, so its motion must end at once,
    // with the button still held down.
    scene.root()->setProperty("current", QStringLiteral("other"));
    EXPECT_FALSE(motion()->property("active").toBool());

    // The rest of the same drag must not revive the gesture. The 600 ms are longer than the 500 in
    // which a performed swipe goes back, so a late back would be caught.
    QTest::mouseMove(window, QPoint(180, 300));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(180, 300));
    clock.advanceBy(600);
    EXPECT_EQ(backs(), 0);
}

} // namespace
} // namespace design
