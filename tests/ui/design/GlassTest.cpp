/*
 * Checks the tint of glass surfaces, the showing and hiding of the back-to-top button, and the
 * tracking of a glass's place over its backdrop. The tint and button tests run once per shade,
 * with a theme built from the test parameter. Tests that look at the middle of an animation create
 * a manual clock before loading the page and step it by hand, so progress depends on the steps and
 * not on real time.
 */
#include "ui/design/BackdropArea.h"
#include "ui/design/GlassStyle.h"
#include "ui/design/Theme.h"
#include "ui/design/harness/ManualAnimationDriver.h"

#include "ui/design/harness/WidgetScene.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace design {
namespace {

using namespace testing;

class GlassTest : public ::testing::TestWithParam<Shade> {
protected:
    // Builds a fresh theme on each call, so expected colours can be read from it without touching
    // the one the scene uses.
    [[nodiscard]] SceneTheme theme(bool reduced = false, bool frost = false) const
    {
        SceneTheme made = sceneTheme(GetParam(), reduced);
        made.glassFrost = frost;
        return made;
    }
    [[nodiscard]] bool dark() const { return GetParam() == Shade::Dark; }

    OffscreenScene scene;
};

TEST_P(GlassTest, TintsByThemeAndFrost)
{
    // Over a refracted backdrop the tint is black on the dark theme and white on the light one,
    // stronger with frost.
    GlassStyle style;
    style.setDark(dark());
    const QColor base = dark() ? QColor(0, 0, 0) : QColor(255, 255, 255);
    EXPECT_EQ(style.tint().rgb(), base.rgb());
    // Colour and alpha are compared apart, as rgb() reports an opaque value. The tolerance is
    // wider than half an 8-bit alpha step, about 0.002, so a rounded alpha still passes.
    EXPECT_NEAR(style.tint().alphaF(), dark() ? 0.22 : 0.26, 0.003);
    style.setFrost(true);
    EXPECT_EQ(style.tint().rgb(), base.rgb());
    EXPECT_NEAR(style.tint().alphaF(), dark() ? 0.30 : 0.36, 0.003);
}

TEST_P(GlassTest, WithoutRefractionStandsOnThePanelColour)
{
    // The software renderer refracts nothing: the surface is the theme's panel colour, nearly
    // opaque, with or without frost.
    ASSERT_TRUE(loadWidget(scene, R"(Item {
        Rectangle { id: page; anchors.fill: parent; color: "#7F7F7F" }
        Glass { objectName: "glass"; x: 40; y: 40; width: 200; height: 60; backdrop: page }
    })",
        theme(), { 300, 160 }));
    const QColor panel = qcolor(theme().palette.panel);
    const QColor plain = propertyOf(scene, "glassTint", "color").value<QColor>();
    EXPECT_EQ(plain.rgb(), panel.rgb());
    EXPECT_NEAR(plain.alphaF(), dark() ? 0.90 : 0.96, 0.003);
    // Half the glass's height of 60, which makes its ends full half circles.
    EXPECT_EQ(propertyOf(scene, "glassTint", "radius").toReal(), 30);

    scene.theme()->setGlassFrost(true);
    // Compares the whole colour, alpha included, after frost is switched on in the live theme.
    EXPECT_EQ(propertyOf(scene, "glassTint", "color").value<QColor>(), plain);

    // The surface darkens (dark theme) or lightens (light theme) what lies behind.
    const QRgb inside = scene.render().pixel(140, 70);
    // The pixel is the glass's centre: 40 + 200 / 2 and 40 + 60 / 2. At alpha 0.90 the grey page
    // adds about 13 to each channel, at 0.96 about 5, so the panel colour dominates.
    EXPECT_TRUE(dark() ? qRed(inside) < 0x30 : qRed(inside) > 0xF0);
}

constexpr const char* kButton = R"(Item {
    property bool wanted: false
    BackToTop { objectName: "button"; x: 100; y: 100; shown: parent.wanted }
})";

TEST_P(GlassTest, BackToTopTakesNoSpaceUntilShown)
{
    ManualAnimationDriver clock;
    ASSERT_TRUE(loadWidget(scene, kButton, theme(), { 300, 300 }));
    QQuickItem* button = itemNamed(scene, "button");
    EXPECT_FALSE(button->isVisible());
    // A zero implicit width keeps a layout from reserving room for the hidden button.
    EXPECT_EQ(button->implicitWidth(), 0);

    scene.root()->setProperty("wanted", true);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->implicitWidth(), 52);
    // Visibility and size switch at once, while the animation has yet to make its first step.
    EXPECT_EQ(button->property("progress").toReal(), 0);
    EXPECT_TRUE(button->activeFocusOnTab());
    for (int t = 0; t < 90; t += 10) {
        clock.advanceBy(10);
    }
    const qreal halfway = button->property("progress").toReal();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    QQuickItem* face = itemNamed(scene, "backToTopFace");
    // The face grows from 0.92 to full size in step with progress; at progress 0.5 the scale would
    // be 0.96.
    EXPECT_NEAR(face->scale(), 0.92 + 0.08 * halfway, 1e-9);
    // Ten more steps bring the total to 190 ms, by which time the entry must have finished.
    for (int t = 90; t < 190; t += 10) {
        clock.advanceBy(10);
    }
    EXPECT_EQ(button->property("progress").toReal(), 1);
    EXPECT_EQ(bounds(scene, "backToTopFace"), QRectF(100, 100, 52, 52));
}

TEST_P(GlassTest, BackToTopStopsTakingTapsAtOnceWhenHidden)
{
    ManualAnimationDriver clock;
    ASSERT_TRUE(loadWidget(scene, kButton, theme(), { 300, 300 }));
    QQuickItem* button = itemNamed(scene, "button");
    QSignalSpy clicks(button, SIGNAL(clicked()));
    scene.root()->setProperty("wanted", true);
    for (int t = 0; t < 200; t += 10) {
        clock.advanceBy(10);
    }
    // The centre of the 52-pixel button placed at 100, 100.
    QTest::mouseClick(button->window(), Qt::LeftButton, {}, QPoint(126, 126));
    EXPECT_EQ(clicks.count(), 1);

    scene.root()->setProperty("wanted", false);
    // Stops partway through the exit: the button is still drawn, but must already refuse taps and
    // keyboard focus.
    clock.advanceBy(20);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->activeFocusOnTab());
    QTest::mouseClick(button->window(), Qt::LeftButton, {}, QPoint(126, 126));
    EXPECT_EQ(clicks.count(), 1);
    for (int t = 20; t < 150; t += 10) {
        clock.advanceBy(10);
    }
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(button->implicitWidth(), 0);
}

TEST_P(GlassTest, BackToTopUnderReducedMotionSwitchesInOneFrame)
{
    ASSERT_TRUE(loadWidget(scene, kButton, theme(true, true), { 300, 300 }));
    QQuickItem* button = itemNamed(scene, "button");
    scene.root()->setProperty("wanted", true);
    // No clock is stepped here, so the full progress must come from the property change itself.
    EXPECT_EQ(button->property("progress").toReal(), 1);
    // Frosted: the panel wash is stronger.
    const QColor panel = propertyOf(scene, "backToTopPanel", "color").value<QColor>();
    EXPECT_NEAR(panel.alphaF(), 0.28, 0.003);
    EXPECT_EQ(panel.rgb(), qcolor(theme().palette.panel).rgb());
    const QImage image = scene.render();
    EXPECT_NE(image.pixel(126, 126), qcolor(theme().palette.bg).rgb());
    scene.root()->setProperty("wanted", false);
    EXPECT_FALSE(button->isVisible());
}

// A glass samples its backdrop where it lies over it; the place follows every move of the glass,
// of what holds it and of the backdrop, which a layout makes after the glass was made.
TEST(BackdropAreaTest, FollowsTheGlassAndTheBackdropAsTheyMove)
{
    OffscreenScene scene;
    ASSERT_TRUE(loadWidget(scene, R"(Item {
        property BackdropArea area: BackdropArea { item: glass; backdrop: page }
        Rectangle { id: page; objectName: "page"; x: 10; y: 20; width: 300; height: 300 }
        Item {
            objectName: "holder"
            x: 50; y: 60
            Item { id: glass; objectName: "glass"; x: 5; y: 6; width: 40; height: 30 }
        }
    })",
        SceneTheme {}, { 400, 400 }));
    auto* area = scene.root()->property("area").value<BackdropArea*>();
    ASSERT_NE(area, nullptr);
    QSignalSpy moved(area, &BackdropArea::rectChanged);
    // The glass's place in backdrop coordinates: x is 50 + 5 − 10 = 45 and y is 60 + 6 − 20 = 46.
    EXPECT_EQ(area->rect(), QRectF(45, 46, 40, 30));

    itemNamed(scene, "holder")->setY(160);
    EXPECT_EQ(area->rect(), QRectF(45, 146, 40, 30));
    itemNamed(scene, "glass")->setWidth(80);
    EXPECT_EQ(area->rect(), QRectF(45, 146, 80, 30));
    itemNamed(scene, "page")->setX(0);
    // With the page moved from 10 to 0, the glass lies 10 further right within it, though the
    // glass itself has not moved.
    EXPECT_EQ(area->rect(), QRectF(55, 146, 80, 30));
    // Moved under another parent, it follows its new holders.
    QQuickItem* glass = itemNamed(scene, "glass");
    glass->setParentItem(itemNamed(scene, "page"));
    // Now a child of the page, so its own x and y are the offset; the old holder no longer counts.
    EXPECT_EQ(area->rect(), QRectF(5, 6, 80, 30));
    itemNamed(scene, "holder")->setY(0);
    EXPECT_EQ(area->rect(), QRectF(5, 6, 80, 30));
    // One signal each for the holder, the width, the page and the new parent. The last changes
    // both coordinates yet signals once, and moving the old holder adds nothing.
    EXPECT_EQ(moved.count(), 4);

    area->setBackdrop(nullptr);
    EXPECT_TRUE(area->rect().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Themes, GlassTest, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace design
