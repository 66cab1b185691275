/*
 * Checks the contrast measurement itself, first on a painted image with known colours and then on
 * text rendered in both themes. measureTextContrast() reports a surface, an ink and their ratio
 * for an area of a frame, and textReadable() turns such a measurement into a verdict. The rendered
 * case compares the measured ratio with the one computed from the palette.
 */
#include "support/qt/TextContrast.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace design {
namespace {

using namespace testing;
using testing_support::contrastRatio;
using testing_support::measureTextContrast;
using testing_support::textReadable;

TEST(TextContrastTest, TakesTheCommonestColourAsSurfaceAndTheStrongestAsInk)
{
    QImage frame(40, 20, QImage::Format_RGB32);
    frame.fill(QColor(0xF3, 0xF5, 0xFA));
    QPainter painter(&frame);
    // Of the 800 pixels, 36 are ink and 12 grey, which leaves 752 for the surface.
    painter.fillRect(QRect(10, 5, 6, 6), QColor(0x10, 0x23, 0x3F));
    // A grey edge, as anti-aliasing leaves, is neither surface nor ink.
    painter.fillRect(QRect(16, 5, 2, 6), QColor(0x90, 0x98, 0xA8));
    // Painting has to end before the image is read.
    painter.end();

    const auto measured = measureTextContrast(frame, QRect(0, 0, 40, 20));
    EXPECT_EQ(measured.surface, qRgb(0xF3, 0xF5, 0xFA));
    EXPECT_EQ(measured.ink, qRgb(0x10, 0x23, 0x3F));
    EXPECT_NEAR(measured.ratio, contrastRatio(qRgb(0x10, 0x23, 0x3F), qRgb(0xF3, 0xF5, 0xFA)), 1e-9);
    EXPECT_NEAR(contrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21, 1e-3);
    EXPECT_TRUE(textReadable(frame, QRect(0, 0, 40, 20)));

    // Outside the frame there is nothing to read.
    EXPECT_EQ(measureTextContrast(frame, QRect(50, 50, 10, 10)).ratio, 1);
    EXPECT_FALSE(textReadable(frame, QRect(50, 50, 10, 10)));
    // A surface without text fails.
    EXPECT_FALSE(textReadable(frame, QRect(25, 0, 10, 20)));
}

class TextContrastRendered : public ::testing::TestWithParam<Shade> { };

// Drawn text measures close to its colours' own contrast: the cores of the glyphs carry the ink.
TEST_P(TextContrastRendered, MeasuresDrawnTextByItsColours)
{
    OffscreenScene scene;
    const SceneTheme theme = sceneTheme(GetParam());
    ASSERT_TRUE(loadWidget(scene, R"(Item {
        Note { objectName: "note"; x: 10; y: 10; width: 200; text: "曲名 / 作曲家 Song" }
    })",
        theme, { 240, 60 }));
    const QImage frame = scene.render();
    // toAlignedRect() rounds outwards, so fractional bounds cut off no glyph edge.
    const auto measured = measureTextContrast(frame, bounds(scene, "note").toAlignedRect());
    const double own = contrastRatio(qcolor(theme.palette.muted).rgb(), qcolor(theme.palette.bg).rgb());
    EXPECT_EQ(measured.surface, qcolor(theme.palette.bg).rgb());
    // Blended edge pixels lie between ink and surface and cannot exceed the palette's own ratio;
    // 0.01 allows for rounding. Thin strokes may miss the full ink, hence the 10 % allowance
    // below.
    EXPECT_LE(measured.ratio, own + 0.01);
    EXPECT_GE(measured.ratio, own * 0.9) << measured.describe().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, TextContrastRendered, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace design
