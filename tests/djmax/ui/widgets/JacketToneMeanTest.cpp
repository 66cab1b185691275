#include "djmax/ui/widgets/JacketToneMean.h"

#include <gtest/gtest.h>

#include <vector>

namespace djmax::ui {
namespace {

TEST(JacketToneMean, FollowsTheColourfulPixels)
{
    // A grey jacket with a small red logo: 140 grey pixels and 4 red ones.
    std::vector<motion::Color> pixels(140, motion::Color::rgb(0x808080));
    pixels.insert(pixels.end(), 4, motion::Color::rgb(0xFF0000));
    const std::optional<motion::Color> tone = jacketToneMean(pixels);
    ASSERT_TRUE(tone);
    // Weights 0.15 × 140 = 21 and 2.15 × 4 = 8.6: red is far stronger than its 3 % share.
    EXPECT_EQ(tone->red(), static_cast<int>((128.0 / 255 * 21 + 8.6) / 29.6 * 255 + 0.5));
    EXPECT_GT(tone->red(), tone->green() + 40);
    EXPECT_EQ(tone->green(), tone->blue());
    EXPECT_EQ(tone->alpha(), 255);
}

TEST(JacketToneMean, KeepsAPureGreyAndIgnoresAlpha)
{
    const std::vector<motion::Color> pixels(144, motion::Color { 0x20777777u });
    EXPECT_EQ(jacketToneMean(pixels), motion::Color::rgb(0x777777));
    EXPECT_EQ(jacketToneMean({}), std::nullopt);
}

} // namespace
} // namespace djmax::ui
