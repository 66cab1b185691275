/*
 * Renders a placeholder offscreen and compares its pixels, once as a still fill under reduced
 * motion and once as a moving band on the light theme. themed() picks the palette and the motion
 * setting, load() builds the scene with them, and render() gives the frame that allPixels() or a
 * single probe inspects. The moving case steps a manual clock, so the phase is known when the
 * frame is taken.
 */
#include "ui/design/ShimmerPaint.h"
#include "ui/design/harness/ManualAnimationDriver.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>

namespace design {
namespace {

using testing::ManualAnimationDriver;
using testing::OffscreenScene;
using testing::SceneTheme;

constexpr QSize kSize { 200, 100 };

constexpr const char* kPlaceholder = R"(
import QtQuick
import Scorvane.Design
Item {
    Shimmer { objectName: "placeholder"; x: 20; y: 10; width: 100; height: 40 }
}
)";

SceneTheme themed(bool dark, bool reduced)
{
    SceneTheme theme;
    theme.palette = paletteFor(dark, "silver", "");
    theme.reduced = reduced;
    return theme;
}

// QRect's bottom() and right() are inclusive (top + height − 1), so both loops use <=: a 40-high
// area at y 10 covers rows 10 to 49. An empty area passes.
bool allPixels(const QImage& image, const QRect& area, QRgb expected)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != expected) {
                return false;
            }
        }
    }
    return true;
}

TEST(ShimmerWidget, IsAStillFillOfTheLineColourUnderReducedMotion)
{
    OffscreenScene scene;
    ASSERT_TRUE(scene.load(kPlaceholder, themed(true, true), kSize)) << scene.errors().toStdString();
    EXPECT_EQ(scene.boundsOf(QStringLiteral("placeholder")), QRectF(20, 10, 100, 40));

    const QImage image = scene.render();
    ASSERT_EQ(image.size(), kSize);
    EXPECT_TRUE(allPixels(image, QRect(20, 10, 100, 40), qRgb(0x34, 0x34, 0x34)));
    // The placeholder ends at x 119 and y 49, so this point shows the scene's background.
    EXPECT_EQ(image.pixel(150, 80), qRgb(0x05, 0x05, 0x05));
}

TEST(ShimmerWidget, SweepsABrightBandAcrossOnTheLightTheme)
{
    ManualAnimationDriver clock;
    OffscreenScene scene;
    ASSERT_TRUE(scene.load(kPlaceholder, themed(false, false), kSize)) << scene.errors().toStdString();
    const QRgb line = qRgb(0xD9, 0xDF, 0xEB);
    // Phase −1 puts the band wholly left of the placeholder.
    EXPECT_TRUE(allPixels(scene.render(), QRect(20, 10, 100, 40), line));

    auto* paint = scene.root()->findChild<ShimmerPaint*>();
    ASSERT_NE(paint, nullptr);
    // Thirteen steps of 50 ms make 650 ms, which take the phase from −1 to 0.5.
    for (int t = 0; t < 650; t += 50) {
        clock.advanceBy(50);
    }
    ASSERT_DOUBLE_EQ(paint->phase(), 0.5);

    // At phase 0.5 the band runs from (−10, 0) to (50, 40): its brightest point is (20, 20).
    const QImage image = scene.render();
    EXPECT_GT(qRed(image.pixel(20 + 20, 10 + 20)), qRed(line) + 10);
    // Projected on the band's axis (60, 40), this point lies at (105·60 + 5·40) / 5200 = 1.25,
    // past the band's end at 1; the brightest point lies at 0.5.
    EXPECT_EQ(image.pixel(20 + 95, 10 + 5), line);
}

} // namespace
} // namespace design
