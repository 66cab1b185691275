/*
 * Tests the bottom sheet from its arithmetic up to the finished QML item. Plain tests cover
 * sheetHeight, sheetDragCloses and SheetController, which separates being opened from still being
 * present while the exit runs. The SheetScene tests then load a Sheet in a window for each shade
 * and check its size, scrolling, motion, dismissal, focus, colours and input. They usually call
 * load, open and settleMotion in that order, since motion advances only when the fixture's clock
 * is stepped. The sheet's popup lies outside the scene's root, so its parts are looked up from the
 * window's content item.
 */
#include "support/qt/QuickFind.h"
#include "ui/design/SheetController.h"
#include "ui/design/ThemePalette.h"
#include "ui/design/harness/WidgetScene.h"
#include "ui/motion/MotionTokens.h"

#include "support/qt/PumpUntil.h"
#include "support/qt/TextContrast.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace design {
namespace {

using namespace testing;

TEST(SheetHeight, FollowsTheContentUpToItsCapAndTheWindow)
{
    struct Case {
        qreal content;
        qreal cap;
        qreal available;
        qreal height;
    };
    // The rows describe the smallest of content, cap and available height less 48, but never below
    // 0. A cap of 0 means none: 900 of content in 800 gives 752. With 20 available the limit would
    // be 20 - 48 = -28, so the height is 0.
    const Case cases[] = {
        { 300, 0, 800, 300 },
        { 300, 500, 800, 300 },
        { 700, 500, 800, 500 },
        // The window keeps a strip free above the sheet.
        { 900, 0, 800, 752 },
        { 900, 1000, 800, 752 },
        { -5, 0, 800, 0 },
        { 100, 0, 20, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sheetHeight(c.content, c.cap, c.available), c.height)
            << c.content << " " << c.cap << " " << c.available;
    }
}

TEST(SheetDrag, ClosesPastAThirdOrWhenFlungDown)
{
    // A third of 300 is 100, so a slow drag of 90 stays open and one of 101 closes.
    EXPECT_FALSE(sheetDragCloses(90, 300, 0));
    EXPECT_TRUE(sheetDragCloses(101, 300, 0));
    // A downward speed of 1500 closes the sheet after a drag of only 20, but not when the sheet
    // has not been dragged at all, and an upward fling never counts.
    EXPECT_TRUE(sheetDragCloses(20, 300, 1500));
    EXPECT_FALSE(sheetDragCloses(0, 300, 1500));
    EXPECT_FALSE(sheetDragCloses(20, 300, -1500));
}

// opened follows the request at once, while present holds until the motion reports 0 after a
// close. The popup has to stay for that long, or the exit would not be seen.
TEST(SheetControllerTest, StaysOnScreenUntilTheExitMotionHasRunDown)
{
    SheetController sheet;
    QSignalSpy dismissed(&sheet, &SheetController::dismissed);
    sheet.open(nullptr);
    EXPECT_TRUE(sheet.opened());
    EXPECT_TRUE(sheet.present());
    sheet.close();
    EXPECT_FALSE(sheet.opened());
    EXPECT_TRUE(sheet.present());
    sheet.progressed(0.4);
    EXPECT_TRUE(sheet.present());
    // A progress of 0 ends the presence only because the sheet has been closed; the last lines
    // send the same value to an open sheet, which stays.
    sheet.progressed(0);
    EXPECT_FALSE(sheet.present());
    // A close from the owner is not the user's dismissal.
    EXPECT_EQ(dismissed.count(), 0);

    sheet.open(nullptr);
    sheet.dismiss();
    EXPECT_EQ(dismissed.count(), 1);
    // The sheet is already closed, so a second dismissal is not announced and the count stays at
    // 1.
    sheet.dismiss();
    EXPECT_EQ(dismissed.count(), 1);
    sheet.open(nullptr);
    // Drops the sheet without waiting for a progress of 0.
    sheet.closeNow();
    EXPECT_FALSE(sheet.present());
    // Progress at 0 while open (the first frame of the entry) leaves it on screen.
    sheet.open(nullptr);
    sheet.progressed(0);
    EXPECT_TRUE(sheet.present());
}

// The controller judges a drag by the sheet height it works out from the two values set first: 300
// of content fits in 800, so the limit is 100. A drag of 50 stays, while 120 closes the sheet and
// counts as the user's dismissal.
TEST(SheetControllerTest, ALetGoDragClosesOnlyPastTheRule)
{
    SheetController sheet;
    sheet.setAvailableHeight(800);
    sheet.setContentHeight(300);
    QSignalSpy dismissed(&sheet, &SheetController::dismissed);
    sheet.open(nullptr);
    EXPECT_FALSE(sheet.dragEnded(50, 0));
    EXPECT_TRUE(sheet.opened());
    EXPECT_TRUE(sheet.dragEnded(120, 0));
    EXPECT_FALSE(sheet.opened());
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_TRUE(sheet.scrolls() == false);
    // 900 of content exceeds the 752 that 800 allows, so the content has to scroll; the earlier
    // 300 did not. The answer does not depend on the sheet being open.
    sheet.setContentHeight(900);
    EXPECT_TRUE(sheet.scrolls());
}

/// The QML of a sheet in a subtree, with an item that holds the focus before it opens.
QByteArray sheetScene(int notes, const char* extra = "")
{
    // extra is inserted among the Sheet's own properties, and notes sets the number of Note rows.
    // The content therefore has notes + 3 texts: the heading, the notes and two buttons.
    return QByteArray(R"(
Item {
    id: host
    FocusScope {
        objectName: "before"
        width: 10; height: 10
        focus: true
    }
    Sheet {
        id: sheet
        objectName: "sheet"
        )")
        + extra + R"(
        Heading { objectName: "sheet-heading"; text: "标题"; Layout.fillWidth: true }
        Repeater {
            model: )"
        + QByteArray::number(notes) + R"(
            Note { objectName: "sheet-note"; text: "说明文字 " + index }
        }
        PushButton { objectName: "sheet-button"; Layout.fillWidth: true; variant: "filled"; text: "开启" }
        PushButton { objectName: "sheet-last"; Layout.fillWidth: true; text: "暂不" }
    }
}
)";
}

// Keeps one window and one clock for a test. The helpers that look things up work only after load
// has succeeded.
class SheetScene : public ::testing::TestWithParam<Shade> {
protected:
    // Returns false instead of asserting, so that the caller's ASSERT_TRUE can end the test
    // itself.
    bool load(const QByteArray& body, bool reduced = false, QSize size = { 420, 800 })
    {
        if (!loadWidget(scene, body, sceneTheme(GetParam(), reduced), size)) {
            return false;
        }
        window()->show();
        window()->requestActivate();
        // Keyboard focus takes effect only in an active window, and activation arrives through the
        // event loop, so load waits for it.
        return testing_support::pumpUntil([&] { return window()->isActive(); });
    }

    QQuickWindow* window() { return scene.root()->window(); }

    /// The item named `name` anywhere in the window, the overlay included.
    QQuickItem* inWindow(const char* name)
    {
        return testing_support::findItem(window()->contentItem(), QString::fromUtf8(name));
    }

    // Maps the item through its parents' transforms, so the result follows the panel while it
    // slides. A missing item gives an empty rectangle rather than a crash.
    QRectF boundsInWindow(const char* name)
    {
        QQuickItem* item = inWindow(name);
        return item == nullptr ? QRectF() : item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    QObject* sheet() { return itemNamed(scene, "sheet"); }

    // The sheet is known here only as a QObject, so its methods are invoked by name.
    void open() { QMetaObject::invokeMethod(sheet(), "open"); }

    /// Steps the clock until the entry or exit has run, and lets layouts settle.
    void settleMotion()
    {
        // 40 steps of 16 ms make 640 ms, which must stay longer than both the entry and the exit.
        // If the tweens grow beyond that, the tests would look at a sheet still in motion.
        for (int i = 0; i < 40; ++i) {
            clock.advanceBy(16);
        }
        settle(scene);
    }

    // Declared before the scene so that it is in place when the scene loads and outlives it.
    ManualAnimationDriver clock;
    OffscreenScene scene;
};

TEST_P(SheetScene, OpensWholeWithTheHeightOfItsContent)
{
    ASSERT_TRUE(load(sheetScene(2)));
    EXPECT_FALSE(sheet()->property("present").toBool());
    open();
    settleMotion();
    ASSERT_TRUE(sheet()->property("opened").toBool());
    const QRectF panel = boundsInWindow("sheet-panel");
    ASSERT_FALSE(panel.isEmpty());
    // At the bottom of the window, as tall as its content: the last button ends 24 dp above its edge.
    EXPECT_DOUBLE_EQ(panel.bottom(), 800);
    // Well under the window's height, so the panel is sized by its two notes and not by the limit.
    EXPECT_LT(panel.height(), 400);
    EXPECT_NEAR(boundsInWindow("sheet-last").bottom(), 800 - 24, 1);
    EXPECT_GT(boundsInWindow("sheet-heading").top(), panel.top());
    // Content that fits must not be draggable inside the sheet.
    EXPECT_FALSE(inWindow("sheet-scroll")->property("interactive").toBool());
}

TEST_P(SheetScene, TallContentIsCappedAndScrollsInsideKeepingItsPlace)
{
    ASSERT_TRUE(load(sheetScene(80)));
    open();
    settleMotion();
    const QRectF panel = boundsInWindow("sheet-panel");
    // With 80 notes the sheet reaches its limit and leaves just the free strip at the top of the
    // window.
    EXPECT_DOUBLE_EQ(panel.top(), kSheetTopGap);
    QQuickItem* scroll = inWindow("sheet-scroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->property("interactive").toBool());
    // The largest contentY there can be. It must be above 0, or the checks of the scroll position
    // would prove nothing.
    const qreal bottom = scroll->property("contentHeight").toReal() - scroll->height();
    ASSERT_GT(bottom, 0);
    scroll->setProperty("contentY", bottom);
    settle(scene);
    EXPECT_NEAR(boundsInWindow("sheet-last").bottom(), 800 - 24, 1);
    // A change inside the content keeps the place.
    inWindow("sheet-heading")->setProperty("text", QStringLiteral("新标题"));
    settle(scene);
    EXPECT_DOUBLE_EQ(scroll->property("contentY").toReal(), bottom);

    // The next opening starts at the top.
    QMetaObject::invokeMethod(sheet(), "closeNow");
    open();
    settleMotion();
    EXPECT_DOUBLE_EQ(scroll->property("contentY").toReal(), 0);
}

TEST_P(SheetScene, SlidesWithTheStandardTweensAndSnapsUnderReducedMotion)
{
    // Compares three positions of the panel: before the clock moves, halfway through the entry and
    // at rest.
    ASSERT_TRUE(load(sheetScene(2)));
    open();
    settle(scene);
    // The entry starts below the window's edge.
    EXPECT_GE(boundsInWindow("sheet-panel").top(), 799);
    clock.advanceBy(motion::MotionTokens::enterMs / 2);
    settle(scene);
    const qreal midway = boundsInWindow("sheet-panel").top();
    EXPECT_LT(midway, 799);
    settleMotion();
    // The panel is still higher once the entry has finished, so the halfway position was part of a
    // slide and not a jump.
    EXPECT_LT(boundsInWindow("sheet-panel").top(), midway);

    QMetaObject::invokeMethod(sheet(), "close");
    EXPECT_TRUE(sheet()->property("present").toBool());
    settleMotion();
    EXPECT_FALSE(sheet()->property("present").toBool());

    // Uses a scene of its own with reduced motion. The clock is not stepped for it, so the sheet
    // must be in its final place right after opening and gone right after closing.
    OffscreenScene reduced;
    ASSERT_TRUE(loadWidget(reduced, sheetScene(2), sceneTheme(GetParam(), true), { 420, 800 }));
    QObject* still = itemNamed(reduced, "sheet");
    QMetaObject::invokeMethod(still, "open");
    settle(reduced);
    QList<QQuickItem*> panels;
    // inWindow searches only the fixture's scene, so the panel of this second window is collected
    // by hand.
    collectItems(reduced.root()->window()->contentItem(), QStringLiteral("sheet-panel"), panels);
    ASSERT_EQ(panels.size(), 1);
    EXPECT_DOUBLE_EQ(panels.first()->mapToScene({ 0, panels.first()->height() }).y(), 800);
    QMetaObject::invokeMethod(still, "close");
    EXPECT_FALSE(still->property("present").toBool());
}

TEST_P(SheetScene, EscapeBackAndAPressOutsideDismissIt)
{
    ASSERT_TRUE(load(sheetScene(2)));
    QSignalSpy dismissed(sheet(), SIGNAL(dismissed()));
    // Pairs each gesture with a label for the failure messages. Every gesture runs against a
    // freshly opened sheet.
    const std::vector<std::pair<const char*, std::function<void()>>> ways {
        { "Escape", [&] { QTest::keyClick(window(), Qt::Key_Escape); } },
        { "Alt+Left", [&] { QTest::keyClick(window(), Qt::Key_Left, Qt::AltModifier); } },
        { "press outside", [&] { QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(200, 10)); } },
        { "mouse back button",
            [&] {
                // Aimed at the heading on purpose: the back button dismisses the sheet even over
                // the panel, where a left click does not.
                QTest::mouseClick(window(), Qt::BackButton, {}, boundsInWindow("sheet-heading").center().toPoint());
            } },
    };
    int count = 0;
    for (const auto& [name, dismiss] : ways) {
        open();
        // The panel must be at rest before the gesture, since two of them depend on where it lies.
        settleMotion();
        ASSERT_TRUE(sheet()->property("opened").toBool()) << name;
        dismiss();
        EXPECT_FALSE(sheet()->property("opened").toBool()) << name;
        // Each way must announce the dismissal exactly once, so the expected count goes up by one
        // per round.
        EXPECT_EQ(dismissed.count(), ++count) << name;
        settleMotion();
        EXPECT_FALSE(sheet()->property("present").toBool()) << name;
    }
    // A press on the panel is the panel's.
    open();
    settleMotion();
    QTest::mouseClick(window(), Qt::LeftButton, {}, boundsInWindow("sheet-heading").center().toPoint());
    EXPECT_TRUE(sheet()->property("opened").toBool());
    EXPECT_EQ(dismissed.count(), count);
}

TEST_P(SheetScene, HoldsTheKeyboardFocusWhileOpenAndGivesItBack)
{
    ASSERT_TRUE(load(sheetScene(2)));
    QQuickItem* before = itemNamed(scene, "before");
    // Gives the focus a known starting place, which the sheet has to restore later.
    before->forceActiveFocus();
    ASSERT_TRUE(before->hasActiveFocus());
    open();
    settleMotion();
    EXPECT_FALSE(before->hasActiveFocus());
    QQuickItem* focused = window()->activeFocusItem();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(boundsInWindow("sheet-panel").isValid());
    // The focus is inside the sheet's popup, not left behind in the page.
    EXPECT_FALSE(scene.root()->isAncestorOf(focused));

    QMetaObject::invokeMethod(sheet(), "close");
    // The focus is checked after the exit has run and not straight after close.
    settleMotion();
    EXPECT_TRUE(before->hasActiveFocus());
}

TEST_P(SheetScene, GivesTheFocusToTheNearestShownItemAlsoWhenDestroyedOpen)
{
    // The page is a FocusScope around the item that gets the focus, so there is a visible parent
    // left to take over once that item is hidden.
    ASSERT_TRUE(load(R"(
Item {
    property alias showSheet: holder.active
    FocusScope {
        objectName: "page"
        width: 100; height: 100
        Item { objectName: "before"; width: 10; height: 10 }
    }
    Loader {
        id: holder
        sourceComponent: Sheet { objectName: "sheet"; Note { text: "说明" } }
    }
}
)"));
    QQuickItem* page = itemNamed(scene, "page");
    QQuickItem* before = itemNamed(scene, "before");
    before->forceActiveFocus();
    QMetaObject::invokeMethod(sheet(), "open");
    settleMotion();
    // The item that had the focus is hidden meanwhile: its page takes the focus.
    before->setVisible(false);
    QMetaObject::invokeMethod(sheet(), "close");
    settleMotion();
    EXPECT_TRUE(page->hasActiveFocus());

    // A sheet destroyed on screen gives the focus back too, once its popup has gone.
    before->setVisible(true);
    before->forceActiveFocus();
    QMetaObject::invokeMethod(sheet(), "open");
    settleMotion();
    ASSERT_FALSE(before->hasActiveFocus());
    // showSheet is an alias of the Loader's active property, so this destroys the sheet while it
    // is open, without any call to close.
    scene.root()->setProperty("showSheet", false);
    // The loader drops its item later, as the event loop deletes it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(testing_support::pumpUntil([&] { return before->hasActiveFocus(); }));
}

TEST_P(SheetScene, ReadsWellOnItsTheme)
{
    // Opened with reduced motion, so the frames can be rendered without stepping the clock.
    ASSERT_TRUE(load(sheetScene(30), true));
    open();
    settle(scene);
    QQuickItem* scroll = inWindow("sheet-scroll");
    // Restricts the measuring to the part of the content that the sheet currently shows.
    const QRectF viewport = scroll->mapRectToScene(QRectF(0, 0, scroll->width(), scroll->height()));
    int measured = 0;
    // Moves on by 80 percent of the visible height, so neighbouring frames overlap and a text cut
    // off at one edge is whole in the next frame. The position is clamped to the end: with 500
    // visible of 1200, the frames start at 0, 400 and 700.
    for (qreal y = 0;; y += scroll->height() * 0.8) {
        const qreal bottom = scroll->property("contentHeight").toReal() - scroll->height();
        scroll->setProperty("contentY", std::min(y, bottom));
        const QImage frame = scene.render();
        for (const auto& text : testing_support::measureTexts(frame, inWindow("sheet-panel"), viewport)) {
            ++measured;
            EXPECT_GE(text.ratio, 4.5) << text.describe().toStdString();
        }
        if (y >= bottom) {
            break;
        }
    }
    // 30 notes, the heading and two buttons make 33 texts. It is a lower bound because texts in
    // the overlap are measured twice; without it, a run that found no text would pass.
    EXPECT_GE(measured, 33);
    // The panel is the theme's panel colour.
    const QImage frame = scene.render();
    const QRectF panel = boundsInWindow("sheet-panel");
    // Samples a point 4 in from the lower left corner, in the margin where no content is drawn,
    // and allows a small colour difference.
    EXPECT_TRUE(near(frame.pixel(int(panel.left()) + 4, int(panel.bottom()) - 4),
        qcolor(sceneTheme(GetParam()).palette.panel).rgb(), 2));
}

TEST_P(SheetScene, TakesTheThemeOfTheSubtreeThatDeclaresIt)
{
    // The window's theme is the other shade; the sheet's subtree sets this one.
    const Palette own = sceneTheme(GetParam()).palette;
    const Palette other = sceneTheme(GetParam() == Shade::Dark ? Shade::Light : Shade::Dark).palette;
    ASSERT_TRUE(loadWidget(scene, R"(
Item {
    property var own
    Item {
        Theme.palette: parent.own
        Sheet {
            objectName: "sheet"
            Note { objectName: "sheet-note"; text: "说明" }
        }
    }
}
)",
        SceneTheme { other, true }, { 420, 800 }));
    // A palette object can't be written into the QML text, so it is handed over after loading and
    // reaches the subtree through its binding, before the sheet opens.
    scene.root()->setProperty("own", QVariant::fromValue(ThemePalette(own)));
    open();
    const QImage frame = scene.render();
    EXPECT_EQ(inWindow("sheet-note")->property("color").value<QColor>(), qcolor(own.muted));
    const QRectF panel = boundsInWindow("sheet-panel");
    // The note's colour shows that the content uses the subtree's theme; this shows that the panel
    // behind it does too.
    EXPECT_TRUE(near(frame.pixel(int(panel.left()) + 4, int(panel.bottom()) - 4), qcolor(own.panel).rgb(), 2));
}

// Uses the list property instead of child items. 40 rows of 30 make 1200, far above the
// maximumHeight of 300, so the list must end up exactly 300 high and scroll by itself.
TEST_P(SheetScene, AListFillsTheSheetAndSetsItsHeight)
{
    ASSERT_TRUE(load(R"(
Item {
    Sheet {
        id: sheet
        objectName: "sheet"
        maximumHeight: 300
        list: ListView {
            objectName: "sheet-list"
            model: 40
            bottomMargin: 24
            delegate: Text { objectName: "sheet-row"; text: "行 " + index; height: 30; color: sheet.Theme.palette.text }
        }
    }
}
)"));
    open();
    settleMotion();
    QQuickItem* list = inWindow("sheet-list");
    ASSERT_NE(list, nullptr);
    EXPECT_DOUBLE_EQ(list->height(), 300);
    // The list keeps the sheet's side margin of 24.
    EXPECT_DOUBLE_EQ(list->x(), 24);
    EXPECT_TRUE(list->property("interactive").toBool());
    EXPECT_EQ(inWindow("sheet-row")->property("color").value<QColor>(), qcolor(sceneTheme(GetParam()).palette.text));
}

TEST_P(SheetScene, APressOnTheSheetNeverReachesThePageBelow)
{
    // Two counters tell the layers apart: below counts taps that leak through to the page, and
    // inside counts clicks on the sheet's own area.
    ASSERT_TRUE(load(R"(
Item {
    property int below: 0
    property int inside: 0
    Rectangle {
        anchors.fill: parent
        TapHandler { onTapped: parent.parent.below++ }
    }
    Sheet {
        id: sheet
        objectName: "sheet"
        Rectangle {
            objectName: "tap-target"
            Layout.fillWidth: true
            implicitHeight: 60
            MouseArea { anchors.fill: parent; onClicked: sheet.parent.inside++ }
        }
        PushButton { objectName: "sheet-button"; text: "好" }
        Note { objectName: "sheet-note"; text: "说明" }
    }
}
)"));
    open();
    settleMotion();
    // On a press area, a control, a text; the scrim closes the sheet and takes its press too.
    for (const char* name : { "tap-target", "sheet-button", "sheet-note", "sheet-scrim" }) {
        // The scrim comes last because pressing it closes the sheet, and the other three targets
        // need it open.
        QTest::mouseClick(window(), Qt::LeftButton, {}, boundsInWindow(name).center().toPoint());
        settle(scene);
        EXPECT_EQ(scene.root()->property("below").toInt(), 0) << name;
    }
    // Only the press area adds to this counter, so 1 shows that the clicks really arrived and that
    // the zeros above are not due to presses that missed.
    EXPECT_EQ(scene.root()->property("inside").toInt(), 1);
}

// Every SheetScene test runs in both shades, so expected colours are taken from GetParam and not
// written out.
INSTANTIATE_TEST_SUITE_P(Shades, SheetScene, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace design
