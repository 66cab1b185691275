/*
 * Checks the arithmetic of the star strip: the image for each star, the spacing, the pixel
 * positions and the description. pitchDp() turns the strip's width into a spacing, and leftPx()
 * turns that spacing and a star's index into a whole pixel.
 */
#include "djmax/ui/widgets/StarStripLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace djmax::ui {
namespace {

// Writes one digit per star, so a whole strip compares as one string: 0 is an unlit star, 1 to 3
// the group of five that a lit star belongs to.
std::string images(std::int32_t level)
{
    std::string shown;
    for (int i = 0; i < StarStripLayout::kStars; ++i) {
        shown += static_cast<char>('0' + StarStripLayout::imageIndex(i, level));
    }
    return shown;
}

TEST(StarStripLayout, LightsStarsUpToTheLevelInGroupsOfFive)
{
    EXPECT_EQ(images(-3), "000000000000000");
    EXPECT_EQ(images(0), "000000000000000");
    EXPECT_EQ(images(5), "111110000000000");
    // The sixth star opens the second group and so shows image 2. Levels outside 0 to 15 act like
    // the nearer end.
    EXPECT_EQ(images(6), "111112000000000");
    EXPECT_EQ(images(15), "111112222233333");
    EXPECT_EQ(images(99), "111112222233333");
}

TEST(StarStripLayout, KeepsSixteenDpApartOrFitsTheWidth)
{
    EXPECT_DOUBLE_EQ(StarStripLayout::pitchDp(300), 16);
    // The narrowest strip with full spacing: 14 steps of 16 dp plus a last star 15 dp wide make
    // 239.
    EXPECT_DOUBLE_EQ(StarStripLayout::pitchDp(239), 16);
    // Below that, the width less one star is shared among 14 steps: (200 - 15) / 14, about 13.2
    // dp.
    EXPECT_DOUBLE_EQ(StarStripLayout::pitchDp(200), 185.0 / 14);
    // The last star ends on the right edge of a narrow strip.
    EXPECT_NEAR(StarStripLayout::pitchDp(200) * 14 + 15, 200, 1e-9);
    EXPECT_EQ(StarStripLayout::leftPx(16, 14), 224);
    EXPECT_EQ(StarStripLayout::leftPx(185.0 / 14, 1), 13);
}

TEST(StarStripLayout, NeverGoesNegativeOnANarrowStrip)
{
    // At 15 dp one star fills the strip and (15 - 15) / 14 is 0. Smaller, negative and NaN widths
    // also give 0, which stacks the stars at the left edge.
    for (const double width : { 15.0, 10.0, 0.0, -40.0, std::numeric_limits<double>::quiet_NaN() }) {
        const double pitch = StarStripLayout::pitchDp(width);
        EXPECT_EQ(pitch, 0) << width;
        for (int i = 0; i < StarStripLayout::kStars; ++i) {
            EXPECT_EQ(StarStripLayout::leftPx(pitch, i), 0);
        }
    }
}

TEST(StarStripLayout, TruncatesAndClampsPixelPositions)
{
    EXPECT_EQ(StarStripLayout::leftPx(std::numeric_limits<double>::quiet_NaN(), 3), 0);
    // 14 times 1e12 does not fit in 32 bits, so the result stops at the largest value, and at the
    // smallest for the negative pitch.
    EXPECT_EQ(StarStripLayout::leftPx(1e12, 14), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(StarStripLayout::leftPx(-1e12, 14), std::numeric_limits<std::int32_t>::min());
    // Truncation goes towards zero: -2.5 becomes -2, where rounding down would give -3.
    EXPECT_EQ(StarStripLayout::leftPx(-2.5, 1), -2);
}

TEST(StarStripLayout, DescribesCodeAndLevel)
{
    EXPECT_EQ(StarStripLayout::description("MX", 12), "MX 等级 12，满级15");
    EXPECT_EQ(StarStripLayout::description("HD", 3), "HD 等级 3，满级15");
}

} // namespace
} // namespace djmax::ui
