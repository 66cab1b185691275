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
    ASSERT_TRUE(loadWidget(scene, R"(Item {
        Rectangle { id: page; anchors.fill: parent; color: "#7F7F7F" }
        Glass { objectName: "glass"; x: 40; y: 40; width: 200; height: 60; backdrop: page }
    })",
        theme(), { 300, 160 }));
    const QColor base = dark() ? QColor(0, 0, 0) : QColor(255, 255, 255);
    const QColor thin = propertyOf(scene, "glassTint", "color").value<QColor>();
    EXPECT_EQ(thin.rgb(), base.rgb());
    EXPECT_NEAR(thin.alphaF(), dark() ? 0.22 : 0.26, 0.003);
    EXPECT_EQ(propertyOf(scene, "glassTint", "radius").toReal(), 30);

    scene.theme()->setGlassFrost(true);
    const QColor frosted = propertyOf(scene, "glassTint", "color").value<QColor>();
    EXPECT_NEAR(frosted.alphaF(), dark() ? 0.30 : 0.36, 0.003);

    // The tint darkens (dark theme) or lightens (light theme) what lies behind.
    const QRgb inside = scene.render().pixel(140, 70);
    EXPECT_TRUE(dark() ? qRed(inside) < 0x7F : qRed(inside) > 0x7F);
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
    EXPECT_EQ(button->implicitWidth(), 0);

    scene.root()->setProperty("wanted", true);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->implicitWidth(), 52);
    EXPECT_EQ(button->property("progress").toReal(), 0);
    EXPECT_TRUE(button->activeFocusOnTab());
    for (int t = 0; t < 90; t += 10) {
        clock.advanceBy(10);
    }
    const qreal halfway = button->property("progress").toReal();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    QQuickItem* face = itemNamed(scene, "backToTopFace");
    EXPECT_NEAR(face->scale(), 0.92 + 0.08 * halfway, 1e-9);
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
    QTest::mouseClick(button->window(), Qt::LeftButton, {}, QPoint(126, 126));
    EXPECT_EQ(clicks.count(), 1);

    scene.root()->setProperty("wanted", false);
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

INSTANTIATE_TEST_SUITE_P(Themes, GlassTest, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace design
