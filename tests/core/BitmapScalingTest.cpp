/*
 * Checks downscaleBitmap on small hand-made bitmaps whose averages can be worked out on paper. The
 * tests cover rounding per channel, the separation of neighbouring blocks, the truncation of sides
 * to at least 1, and the handling of columns that do not divide evenly.
 */
#include "core/BitmapScaling.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

namespace {

using core::Bitmap;
using core::downscaleBitmap;

// The width is widened to size_t before multiplying, so the pixel count is not computed in int.
Bitmap filled(int width, int height, std::uint32_t pixel)
{
    return Bitmap { width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel) };
}

TEST(DownscaleBitmap, AveragesEachBlockPerChannel)
{
    // One 2 × 2 block: opaque white, opaque black, transparent, half-transparent grey.
    const Bitmap source { 2, 2, { 0xffffffffu, 0xff000000u, 0x00000000u, 0x80404040u } };
    const Bitmap reduced = downscaleBitmap(source, 2);
    ASSERT_EQ(reduced.width, 1);
    ASSERT_EQ(reduced.height, 1);
    // Alpha (255 + 255 + 0 + 128) / 4 = 159.5 → 160; colour (255 + 0 + 0 + 64) / 4 = 79.75 → 80.
    EXPECT_EQ(reduced.pixels[0], 0xa0505050u);
}

TEST(DownscaleBitmap, KeepsRegionsApart)
{
    // Left half red, right half blue: the halves must not bleed into each other.
    Bitmap source = filled(8, 4, 0xffff0000u);
    for (int y = 0; y < 4; ++y) {
        for (int x = 4; x < 8; ++x) {
            source.pixels[static_cast<std::size_t>(y) * 8 + x] = 0xff0000ffu;
        }
    }
    const Bitmap reduced = downscaleBitmap(source, 2);
    ASSERT_EQ(reduced.width, 4);
    ASSERT_EQ(reduced.height, 2);
    EXPECT_EQ(reduced.pixels,
        (std::vector<std::uint32_t> {
            0xffff0000u, 0xffff0000u, 0xff0000ffu, 0xff0000ffu, 0xffff0000u, 0xffff0000u, 0xff0000ffu, 0xff0000ffu }));
}

// 5761 / 2 truncates to 2880 and 3 / 2 to 1; 1 / 4 and 3 / 8 would both give 0 and are raised to
// 1.
TEST(DownscaleBitmap, SidesTruncateButNeverReachZero)
{
    struct Case {
        int width;
        int height;
        int factor;
        int expectedWidth;
        int expectedHeight;
    };
    for (const Case& c : { Case { 5761, 3, 2, 2880, 1 }, Case { 1, 2048, 4, 1, 512 }, Case { 3, 3, 8, 1, 1 } }) {
        const Bitmap reduced = downscaleBitmap(filled(c.width, c.height, 0xff102030u), c.factor);
        EXPECT_EQ(reduced.width, c.expectedWidth);
        EXPECT_EQ(reduced.height, c.expectedHeight);
        EXPECT_EQ(reduced.pixels.back(), 0xff102030u);
    }
}

// Each output pixel averages one white and one black column: (255 + 0) / 2 = 127.5, rounded to 128
// or 0x80. Plain blocks of two from the left would miss the last column and leave the second pixel
// black.
TEST(DownscaleBitmap, SpreadsTheLeftoverColumnsOverTheImage)
{
    // 5 columns by 2: both edge columns count, the middle one is left over.
    Bitmap source = filled(5, 1, 0xff000000u);
    source.pixels[0] = 0xffffffffu;
    source.pixels[4] = 0xffffffffu;
    const Bitmap reduced = downscaleBitmap(source, 2);
    ASSERT_EQ(reduced.width, 2);
    EXPECT_EQ(reduced.pixels, (std::vector<std::uint32_t> { 0xff808080u, 0xff808080u }));
}

} // namespace
