#include "core/PngEncoder.h"

#include "core/BitmapDecoder.h"

#include <gtest/gtest.h>

namespace {

core::Bitmap bitmap(int width, int height, std::uint32_t pixel)
{
    return { width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel) };
}

TEST(PngEncoder, WritesOpaquePicturesAsRgb)
{
    const core::Bitmap image = bitmap(5, 3, 0xff102030);
    const std::optional<core::Bytes> png = core::encodePng(image, 1 << 20);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->at(25), 2);
    EXPECT_EQ(core::decodeBitmap(*png, 64, 64), image);
}

TEST(PngEncoder, WritesStraightAlphaAndReadsBackTheSamePremultipliedPixels)
{
    core::Bitmap image = bitmap(4, 1, 0xff000000);
    image.pixels = { 0x80400000, 0x00000000, 0x40102030, 0xffffffff };
    const std::optional<core::Bytes> png = core::encodePng(image, 1 << 20);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->at(25), 6);
    EXPECT_EQ(core::decodeBitmap(*png, 64, 64), image);
}

TEST(PngEncoder, GivesNothingPastTheByteCap)
{
    core::Bitmap noise = bitmap(64, 64, 0);
    std::uint32_t seed = 12345;
    for (std::uint32_t& pixel : noise.pixels) {
        seed = seed * 1103515245 + 12345;
        pixel = 0xff000000 | (seed >> 8);
    }
    const std::optional<core::Bytes> full = core::encodePng(noise, 1 << 20);
    ASSERT_TRUE(full);
    EXPECT_TRUE(core::encodePng(noise, full->size()));
    EXPECT_FALSE(core::encodePng(noise, full->size() - 1));
}

} // namespace
