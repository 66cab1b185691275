/*
 * Checks the building blocks of the B100 image by number instead of by picture: colour text
 * becomes ARGB values, pack colours become brushes, and text is measured against a width limit.
 * The gradient cases go through gradientOf, which unwraps the optional brush and hands back its
 * line and stops for comparison.
 */
#include "djmax/ui/b100/B100Primitives.h"

#include "core/Failure.h"
#include "djmax/ui/b100/B100Layout.h"
#include "djmax/ui/b100/B100TextMeasurer.h"

#include <gtest/gtest.h>

#include <QLinearGradient>

#include <cmath>
#include <limits>

namespace djmax::ui {
namespace {

TEST(B100Primitives, HexColoursTakeTheirOwnAlphaAndSixDigitsAreOpaque)
{
    // Alpha FF is added for exactly six digits. Other lengths are taken as a plain hex number, so
    // "#FFF" gives 0x00000FFF with alpha 0, and sixteen digits keep their low 32 bits, 0x90ABCDEF.
    const struct {
        const char* text;
        std::uint32_t colour;
    } cases[] = {
        { "#1E88E5", 0xFF1E88E5 },
        { "#801E88E5", 0x801E88E5 },
        // Six digits without "#" are opaque too, not fully transparent.
        { "1E88E5", 0xFF1E88E5 },
        { "801e88e5", 0x801E88E5 },
        { "#ffffff", 0xFFFFFFFF },
        { "#FFF", 0x00000FFF },
        { "#1234567890ABCDEF", 0x90ABCDEF },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b100HexColor(c.text), c.colour) << c.text;
    }
    // One leading "#" is dropped, so a second one is a bad digit, as is a space. Sixteen digits
    // still pass above; seventeen are refused.
    for (const char* bad : { "", "#", "##123456", "#12345G", "red", "#12345678901234567", " #123456" }) {
        EXPECT_THROW((void)b100HexColor(bad), core::NumberFormatError) << bad;
    }
}

// Returns a copy, because the pointer from gradient() belongs to the brush, and callers pass a
// temporary brush that is gone after the statement.
QLinearGradient gradientOf(const std::optional<QBrush>& brush)
{
    EXPECT_TRUE(brush.has_value());
    EXPECT_EQ(brush->style(), Qt::LinearGradientPattern);
    return *static_cast<const QLinearGradient*>(brush->gradient());
}

TEST(B100Primitives, PackGradientsRunThroughTheTagAtTheirAngle)
{
    const double width = 100;
    // 90 degrees runs left to right along the middle of the tag, stops spread evenly.
    const QLinearGradient across = gradientOf(packGradientBrush({ { "#000000", "#ffffff" }, {}, 90 }, 10, 20, width));
    // The tag's corner is (10, 20) and its width 100, so the line ends at x 110. The middle at
    // 32.5 means a tag 25 high.
    EXPECT_NEAR(across.start().x(), 10, 1e-4);
    EXPECT_NEAR(across.start().y(), 32.5, 1e-4);
    EXPECT_NEAR(across.finalStop().x(), 110, 1e-4);
    EXPECT_NEAR(across.finalStop().y(), 32.5, 1e-4);
    ASSERT_EQ(across.stops().size(), 2);
    EXPECT_DOUBLE_EQ(across.stops()[0].first, 0);
    EXPECT_DOUBLE_EQ(across.stops()[1].first, 1);

    // 0 degrees runs from the bottom up.
    const QLinearGradient up
        = gradientOf(packGradientBrush({ { "#000000", "#ffffff", "#ff0000" }, { 0, 0.2F, 1 }, 0 }, 10, 20, width));
    EXPECT_NEAR(up.start().x(), 60, 1e-4);
    EXPECT_NEAR(up.start().y(), 45, 1e-4);
    EXPECT_NEAR(up.finalStop().x(), 60, 1e-4);
    EXPECT_NEAR(up.finalStop().y(), 20, 1e-4);
    ASSERT_EQ(up.stops().size(), 3);
    // The stop is given as the float 0.2F, which is not the double 0.2 once widened, hence the
    // tolerance.
    EXPECT_NEAR(up.stops()[1].first, 0.2, 1e-6);
    EXPECT_EQ(up.stops()[2].second, QColor(Qt::red));

    // One colour has nothing to blend, so the brush is solid and the angle of 45 has no effect. No
    // colours give no brush at all.
    const std::optional<QBrush> solid = packGradientBrush({ { "#123456" }, {}, 45 }, 0, 0, width);
    ASSERT_TRUE(solid.has_value());
    EXPECT_EQ(solid->style(), Qt::SolidPattern);
    EXPECT_EQ(solid->color(), QColor::fromRgba(0xFF123456));
    EXPECT_EQ(packGradientBrush({ {}, {}, 90 }, 0, 0, width), std::nullopt);
    EXPECT_THROW((void)packGradientBrush({ { "#000000", "nope" }, {}, 90 }, 0, 0, width), core::NumberFormatError);
}

TEST(B100Primitives, LabelsShrinkOnceToFitAndImagesRefuseNaN)
{
    const B100TextMeasurer measurer;
    const B100Label wide = measureB100Label(measurer, QStringLiteral("DJ POWER 12345.67"), Qt::black, 90, 200);
    // The font is scaled once and not searched for, so the result may pass the limit of 200 by up
    // to one unit.
    EXPECT_LE(wide.width, 201);
    EXPECT_LT(wide.font.pointSizeF(), 90);
    const B100Label free
        = measureB100Label(measurer, QStringLiteral("PRO"), Qt::black, 29, std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(free.font.pointSizeF(), 29);
    // A label exactly as wide as its limit is not laid out again.
    const B100Label exact = measureB100Label(measurer, QStringLiteral("PRO"), Qt::black, 29, free.width);
    EXPECT_DOUBLE_EQ(exact.font.pointSizeF(), 29);
    EXPECT_GT(free.baseline, 0);
    EXPECT_GT(free.height, free.baseline);

    // The image is declared before its painter so that it is destroyed after it; a QPainter must
    // not outlive what it paints on.
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    B100ImageCache images;
    B100Canvas canvas { painter, measurer, images, 1.0, 0 };
    EXPECT_THROW(drawB100Image(canvas, image, std::nan(""), 0, 1, 1), core::InvalidArgument);
}

} // namespace
} // namespace djmax::ui
