#include "core/JpegEncoder.h"
#include "core/BitmapDecoder.h"
#include "core/Failure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

bool nearWord(std::uint32_t a, std::uint32_t b, int tolerance = 12)
{
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > tolerance) {
            return false;
        }
    }
    return true;
}

TEST(JpegEncoderTest, EncodesOpaquePixelsAndFlattensTransparentOnesOntoWhite)
{
    constexpr int kWidth = 48;
    constexpr int kHeight = 20;
    // Left third clear, middle third half-covering red (premultiplied 0x80800000), right third opaque green.
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            pixels[y * kWidth + x] = x < 16 ? 0x00000000u : x < 32 ? 0x80800000u : 0xff00ff00u;
        }
    }
    const auto jpeg = core::encodeJpeg(kWidth, kHeight, pixels.data(), 95, 1 << 20);
    ASSERT_TRUE(jpeg.has_value());
    const core::Bitmap image = core::decodeBitmap(*jpeg, 4096, 4096);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_TRUE(nearWord(image.pixels[10 * kWidth + 4], 0xffffffffu)) << std::hex << image.pixels[10 * kWidth + 4];
    EXPECT_TRUE(nearWord(image.pixels[10 * kWidth + 24], 0xffff7f7fu)) << std::hex << image.pixels[10 * kWidth + 24];
    EXPECT_TRUE(nearWord(image.pixels[10 * kWidth + 44], 0xff00ff00u)) << std::hex << image.pixels[10 * kWidth + 44];
}

TEST(JpegEncoderTest, GivesNothingPastItsCapAndRefusesBadArguments)
{
    // Noise does not compress: far more than 2 KiB at any quality.
    std::vector<std::uint32_t> noise(256 * 256);
    std::uint32_t seed = 1;
    for (std::uint32_t& word : noise) {
        seed = seed * 1664525 + 1013904223;
        word = 0xff000000u | (seed >> 8);
    }
    EXPECT_FALSE(core::encodeJpeg(256, 256, noise.data(), 88, 2048).has_value());
    const auto whole = core::encodeJpeg(256, 256, noise.data(), 88, 4 << 20);
    ASSERT_TRUE(whole.has_value());
    EXPECT_FALSE(core::encodeJpeg(256, 256, noise.data(), 88, whole->size() - 1).has_value());
    EXPECT_EQ(core::encodeJpeg(256, 256, noise.data(), 88, whole->size()), whole);

    EXPECT_THROW((void)core::encodeJpeg(0, 10, noise.data(), 88, 1024), core::InvalidArgument);
    EXPECT_THROW((void)core::encodeJpeg(10, 10, noise.data(), 0, 1024), core::InvalidArgument);
    EXPECT_THROW((void)core::encodeJpeg(10, 10, noise.data(), 101, 1024), core::InvalidArgument);
}

} // namespace
