/*
 * Runs the themed controls in a shown, active window and checks their colours, text contrast,
 * motion, keyboard use, menus, field labels and dialogs, in both shades. load() builds the scene
 * and waits for the window to become active, which the key events depend on. Items are then found
 * by name from the window's content item, so that open popups are covered as well as the scene's
 * own tree. Cases change state through properties, signals or key events, usually call settle(),
 * and then read bounds, properties or a rendered frame; the motion case steps the manual clock
 * instead.
 */
#include "support/qt/QuickFind.h"
#include "ui/design/harness/WidgetScene.h"

#include "support/qt/PumpUntil.h"
#include "support/qt/TextContrast.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace design {
namespace {

using namespace testing;

class ThemedControls : public ::testing::TestWithParam<Shade> {
protected:
    // Reduced motion is the default, so cases that do not study motion see end states. The result
    // is false when the body fails to load or the wait for activation does, so callers assert it
    // before touching any item.
    bool load(const QByteArray& body, bool reduced = true, QSize size = { 420, 800 })
    {
        if (!loadWidget(scene, body, sceneTheme(GetParam(), reduced), size)) {
            return false;
        }
        window()->show();
        window()->requestActivate();
        return testing_support::pumpUntil([&] { return window()->isActive(); });
    }

    QQuickWindow* window() { return scene.root()->window(); }

    // The search starts at the window's content item and not at scene.root(), because popups are
    // placed in the window's overlay beside the root.
    QQuickItem* inWindow(const char* name)
    {
        return testing_support::findItem(window()->contentItem(), QString::fromUtf8(name));
    }

    QRectF boundsInWindow(const char* name)
    {
        QQuickItem* item = inWindow(name);
        // A missing item gives an empty rectangle, which a position check then reports instead of
        // a crash.
        return item == nullptr ? QRectF() : item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    /// Every text in the window, popups included, reads at 4.5:1 at least; answers how many.
    int expectReadable()
    {
        const QImage frame = scene.render();
        int measured = 0;
        for (const auto& text : testing_support::measureTexts(frame, window()->contentItem(), QRectF(frame.rect()))) {
            ++measured;
            EXPECT_GE(text.ratio, 4.5) << text.describe().toStdString();
        }
        return measured;
    }

    Palette palette() const { return sceneTheme(GetParam()).palette; }

    // Declared before the scene, so it exists when the scene is built and outlives it.
    ManualAnimationDriver clock;
    OffscreenScene scene;
};

// One of each control in the states that differ in colour. The names are what the checks look up,
// and a new text here raises the count that can be expected.
const QByteArray kControls = R"qml(
ColumnLayout {
    spacing: 8
    PushButton { objectName: "filled"; variant: "filled"; text: "应用范围" }
    PushButton { objectName: "outlined"; variant: "outlined"; text: "获取成绩" }
    PushButton { objectName: "plain"; text: "清除筛选" }
    PushButton { objectName: "disabled"; variant: "filled"; text: "不可用"; enabled: false }
    TickBox { objectName: "ticked"; text: "仅收藏"; checked: true }
    TickBox { objectName: "clear"; text: "未选" }
    ToggleSwitch { objectName: "on"; checked: true }
    ToggleSwitch { objectName: "off" }
    InputField { objectName: "typed"; Layout.fillWidth: true; text: "95.5" }
    InputField { objectName: "empty"; Layout.fillWidth: true; placeholderText: "最低 (%)" }
    InputField { objectName: "wrong"; Layout.fillWidth: true; text: "95,5"; invalid: true }
    IconButton { objectName: "icon"; iconName: "filled/refresh" }
    TrackSlider { objectName: "slider"; from: 0; to: 4; value: 2 }
    ProgressLine { objectName: "progress"; Layout.fillWidth: true; value: 0.5 }
    Spinner { objectName: "spinner"; running: true }
}
)qml";

TEST_P(ThemedControls, EveryControlDrawsInTheThemeAndReadsWell)
{
    ASSERT_TRUE(load(kControls));
    settle(scene);
    // Nine labels and texts, the placeholder and the disabled button's label among them.
    EXPECT_GE(expectReadable(), 9);

    const QImage frame = scene.render();
    // A disabled button is greyed, and its label reads like any other text.
    QList<QQuickItem*> labels;
    // The part name "buttonLabel" is shared by the buttons, so the search is limited to the
    // disabled one's subtree.
    collectItems(inWindow("disabled"), QStringLiteral("buttonLabel"), labels);
    ASSERT_EQ(labels.size(), 1);
    const QRectF label
        = labels.first()->mapRectToScene(QRectF(0, 0, labels.first()->width(), labels.first()->height()));
    EXPECT_TRUE(testing_support::textReadable(frame, label.toAlignedRect()));
    EXPECT_EQ(labels.first()->property("color").value<QColor>(), qcolor(palette().muted));
    const QRectF filled = boundsInWindow("filled");
    EXPECT_TRUE(near(frame.pixel(int(filled.left()) + 20, int(filled.top()) + 4), qcolor(palette().accent).rgb(), 2));
    // Checked boxes and switches that are on are filled in the ink colour.
    const auto fill = [&](const char* control, const char* part, QPointF at) {
        QList<QQuickItem*> found;
        collectItems(inWindow(control), QString::fromUtf8(part), found);
        return found.isEmpty() ? QRgb(0) : frame.pixel(found.first()->mapToScene(at).toPoint());
    };
    const QRgb ink = qcolor(palette().ink).rgb();
    EXPECT_TRUE(near(fill("ticked", "tickBoxIndicator", { 4, 4 }), ink, 2));
    EXPECT_TRUE(near(fill("clear", "tickBoxIndicator", { 4, 4 }), qcolor(palette().bg).rgb(), 2));
    EXPECT_TRUE(near(fill("on", "toggleTrack", { 3, 14 }), ink, 2));
    EXPECT_TRUE(near(fill("off", "toggleTrack", { 3, 14 }), qcolor(palette().line).rgb(), 2));
    // Invalid input is outlined in the error colour; the typed text keeps the text colour.
    const QColor error
        = QQmlProperty::read(inWindow("wrong"), QStringLiteral("Theme.palette.error"), qmlContext(inWindow("wrong")))
              .value<QColor>();
    EXPECT_TRUE(error.isValid());
    // The outline is thin, so the whole field is searched for one matching pixel.
    EXPECT_TRUE(anyPixelNear(frame, boundsInWindow("wrong").toRect(), error.rgb(), 2));
    EXPECT_EQ(inWindow("typed")->property("color").value<QColor>(), qcolor(palette().text));
    // The error colour reads on the panel and on the background.
    EXPECT_GE(testing_support::contrastRatio(error.rgb(), qcolor(palette().panel).rgb()), 4.5);
    EXPECT_GE(testing_support::contrastRatio(error.rgb(), qcolor(palette().bg).rgb()), 4.5);
}

TEST_P(ThemedControls, TheSwitchKnobSlidesWithTheSpringAndSnapsUnderReducedMotion)
{
    ASSERT_TRUE(load(R"(Item { ToggleSwitch { objectName: "toggle" } })", false));
    QQuickItem* knob = inWindow("toggleKnob");
    ASSERT_NE(knob, nullptr);
    const qreal off = knob->x();
    inWindow("toggle")->setProperty("checked", true);
    // One 16 ms frame must already move the knob, but not bring it to its end: the later check
    // needs a position still further on.
    clock.advanceBy(16);
    const qreal moving = knob->x();
    EXPECT_GT(moving, off);
    // Sixty more frames, 960 ms, let the spring come to rest before the end position is taken.
    for (int i = 0; i < 60; ++i) {
        clock.advanceBy(16);
    }
    EXPECT_GT(knob->x(), moving);
    const qreal on = knob->x();

    // The second scene uses reduced motion and the clock is not advanced after the change, so the
    // knob must stand at the end position at once.
    OffscreenScene reduced;
    ASSERT_TRUE(loadWidget(reduced, R"(Item { ToggleSwitch { objectName: "toggle" } })", sceneTheme(GetParam(), true)));
    itemNamed(reduced, "toggle")->setProperty("checked", true);
    QList<QQuickItem*> knobs;
    // inWindow() looks in the fixture's own window, so the knob of this separate scene is
    // collected from its root.
    collectItems(reduced.root(), QStringLiteral("toggleKnob"), knobs);
    ASSERT_EQ(knobs.size(), 1);
    EXPECT_DOUBLE_EQ(knobs.first()->x(), on);
}

TEST_P(ThemedControls, TheTickBoxAndTheSwitchToggleFromTheKeyboard)
{
    ASSERT_TRUE(load(
        R"(Column { TickBox { objectName: "box"; text: "仅收藏"; focus: true } ToggleSwitch { objectName: "toggle" } })"));
    QQuickItem* box = inWindow("box");
    // Key events go to the item with active focus, so the box has to hold it before Space can
    // toggle it. Tab then has to carry the focus to the switch.
    box->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Space);
    EXPECT_TRUE(box->property("checked").toBool());
    QTest::keyClick(window(), Qt::Key_Tab);
    EXPECT_TRUE(inWindow("toggle")->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_Space);
    EXPECT_TRUE(inWindow("toggle")->property("checked").toBool());
}

TEST_P(ThemedControls, AMenuDropsInTheThemeOfItsOwner)
{
    ASSERT_TRUE(load(R"(
Item {
    PushButton {
        objectName: "opener"
        text: "全部曲包 ▾"
        onClicked: menu.open()
        DropMenu {
            id: menu
            y: parent.height
            DropMenuItem { objectName: "first"; text: "全部曲包" }
            DropMenuSeparator { }
            Repeater {
                model: ["Pack 1", "Pack 2"]
                DropMenuItem { required property string modelData; text: modelData }
            }
        }
    }
}
)"));
    // Emitting the signal runs the onClicked handler directly, without depending on where the
    // button lies.
    QMetaObject::invokeMethod(inWindow("opener"), "clicked");
    settle(scene);
    ASSERT_NE(inWindow("first"), nullptr);
    EXPECT_TRUE(inWindow("first")->isVisible());
    // The opener's label, the first entry and the two entries from the Repeater make four; the
    // separator has no text.
    EXPECT_GE(expectReadable(), 4);
}

TEST_P(ThemedControls, ALabelledFieldSaysWhatItHoldsOnceItHoldsText)
{
    ASSERT_TRUE(load(R"(
Column {
    width: 360
    spacing: 8
    InputField { objectName: "bid"; width: 320; label: "bid 或谱面链接"; placeholderText: "例如 4094064"; radius: Corner.card }
    InputField { objectName: "other"; width: 320; placeholderText: "无标签" }
}
)"));
    QQuickItem* field = inWindow("bid");
    // Looks the part up afresh on each call, so no pointer is held across changes of state. The
    // list must not be empty, since first() is taken unchecked.
    const auto placeholder = [field] {
        QList<QQuickItem*> found;
        collectItems(field, QStringLiteral("inputPlaceholder"), found);
        return found.first();
    };
    // The raised label's name is built from the field's own name with ":label" added.
    QQuickItem* raised = inWindow("bid:label");
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(placeholder()->property("text").toString(), QStringLiteral("bid 或谱面链接")) << "inside while empty";
    EXPECT_FALSE(raised->isVisible());
    EXPECT_EQ(field->property("background").value<QQuickItem*>()->property("radius").toReal(), 12);

    // Focus alone raises the label, even with the field empty. That frees the inner line for the
    // example text.
    field->forceActiveFocus();
    settle(scene);
    EXPECT_TRUE(raised->isVisible());
    EXPECT_EQ(placeholder()->property("text").toString(), QStringLiteral("例如 4094064")) << "under the raised label";
    for (const char digit : std::string("4094064")) {
        QTest::keyClick(window(), digit);
    }
    // Focus moves away so that the text, and no longer the focus, is what keeps the label raised.
    inWindow("other")->forceActiveFocus();
    settle(scene);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("4094064"));
    EXPECT_TRUE(raised->isVisible()) << "a filled field keeps its label in sight";
    EXPECT_FALSE(placeholder()->isVisible());
    EXPECT_EQ(raised->property("text").toString(), QStringLiteral("bid 或谱面链接"));
    const QRectF box = raised->mapRectToScene(QRectF(0, 0, raised->width(), raised->height()));
    const QRectF outline = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
    // The label's top may be at most 7 below the field's top edge, which tells it apart from a
    // label resting inside the field.
    EXPECT_LT(box.top(), outline.top() + 7) << "the label stands on the outline";
    // The raised label, the typed number and the other field's placeholder make three.
    EXPECT_GE(expectReadable(), 3);
}

TEST_P(ThemedControls, ADialogOpensInTheMiddleAndClosesAsAsked)
{
    ASSERT_TRUE(load(R"(
Item {
    ModalDialog {
        id: dialog
        objectName: "dialog"
        title: "无法打开商店"
        Text { objectName: "dialog-body"; text: "请安装浏览器后重试"; color: dialog.Theme.palette.text; Layout.fillWidth: true }
        buttons: PushButton { objectName: "dialog-ok"; text: "知道了"; onClicked: dialog.close() }
    }
    ModalDialog {
        id: sticky
        objectName: "sticky"
        dismissible: false
        title: "必须选择"
        buttons: PushButton { objectName: "sticky-ok"; text: "好"; onClicked: sticky.close() }
    }
}
)"));
    QObject* dialog = itemNamed(scene, "dialog");
    // The signal is declared in QML, so there is no C++ member to point to and the spy takes it by
    // its string signature.
    QSignalSpy dismissed(dialog, SIGNAL(dismissed()));
    QMetaObject::invokeMethod(dialog, "open");
    settle(scene);
    const QRectF card = boundsInWindow("dialog-card");
    // The window is 420 × 800, so its middle is (210, 400); 1 is allowed for rounding.
    EXPECT_NEAR(card.center().x(), 210, 1);
    EXPECT_NEAR(card.center().y(), 400, 1);
    for (const char* name : { "dialog-title", "dialog-body", "dialog-ok" }) {
        EXPECT_TRUE(card.contains(boundsInWindow(name))) << name;
    }
    EXPECT_GE(expectReadable(), 3);
    QTest::keyClick(window(), Qt::Key_Escape);
    // Read straight after the key event, without settle(), so the state has to change at once and
    // not after a closing animation.
    EXPECT_FALSE(dialog->property("present").toBool());
    EXPECT_EQ(dismissed.count(), 1);

    QMetaObject::invokeMethod(dialog, "open");
    // Closing through the button's own close() is not a dismissal: the count stays at the 1 left
    // by Escape.
    QMetaObject::invokeMethod(inWindow("dialog-ok"), "clicked");
    EXPECT_FALSE(dialog->property("opened").toBool());
    EXPECT_EQ(dismissed.count(), 1);

    QObject* stuck = itemNamed(scene, "sticky");
    QMetaObject::invokeMethod(stuck, "open");
    settle(scene);
    QTest::keyClick(window(), Qt::Key_Escape);
    // (5, 5) is in the window's corner, well outside the centred card. Neither this press nor
    // Escape may close a dialog with dismissible off, while its own button still can.
    QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(stuck->property("opened").toBool());
    QMetaObject::invokeMethod(inWindow("sticky-ok"), "clicked");
    EXPECT_FALSE(stuck->property("opened").toBool());
}

// Each case runs once per shade, and shadeName supplies the suffix that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Shades, ThemedControls, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace design
