/*
 * Runs decodeBitmap on generated PNG, JPEG and WebP files and checks the reduced size, the pixel
 * format and the kind of failure. A side beyond the limit must surface as InvalidArgument, whereas
 * bytes that cannot be decoded must surface as another Failure, and several tests exist to keep
 * these two apart. The size and scan tests are parameterized, with the images built by the
 * image_fixtures helpers. Further tests bound the time spent on JPEGs with very many scans and fix
 * the packed pixel layout.
 */
#include "core/BitmapDecoder.h"

#include "ImageFixtures.h"
#include "core/Failure.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using core::Bitmap;
using core::decodeBitmap;
using image_fixtures::encodeImage;
using image_fixtures::ImageKind;
using image_fixtures::solidRgba;

// One flat colour stays the same under averaging, so the size tests can compare pixels exactly
// whatever the factor.
core::Bytes greyImage(ImageKind kind, int width, int height)
{
    return encodeImage(kind, width, height, solidRgba(width, height, 128, 128, 128, 255));
}

// maxSide is what the result has to fit into by reduction; limit is the largest source side
// accepted at all.
struct DecodeSizeCase {
    int width;
    int height;
    int maxSide;
    int limit;
    int expectedWidth;
    int expectedHeight;
};

class DecodeBitmapSizes : public testing::TestWithParam<std::tuple<ImageKind, DecodeSizeCase>> { };

// The factor is the smallest power of two that brings both truncated sides within maxSide. For
// 5761 × 100 and 2880, factor 2 gives 2880 × 50, which just fits; for 4096 × 3 and 512, factor 8
// gives 512 and 0, and the 0 is raised to 1.
TEST_P(DecodeBitmapSizes, ReducesByThePowerOfTwoThatFitsMaxSide)
{
    const auto& [kind, size] = GetParam();
    const Bitmap bitmap = decodeBitmap(greyImage(kind, size.width, size.height), size.maxSide, size.limit);
    EXPECT_EQ(bitmap.width, size.expectedWidth);
    EXPECT_EQ(bitmap.height, size.expectedHeight);
    // An assertion rather than an expectation, because front() and back() below need a pixel
    // buffer that is not empty.
    ASSERT_EQ(bitmap.pixels.size(), static_cast<std::size_t>(size.expectedWidth) * size.expectedHeight);
    EXPECT_EQ(bitmap.pixels.front(), 0xff808080u);
    EXPECT_EQ(bitmap.pixels.back(), 0xff808080u);
}

// Combine crosses three formats with six sizes, giving 18 tests.
INSTANTIATE_TEST_SUITE_P(Sizes, DecodeBitmapSizes,
    testing::Combine(testing::Values(ImageKind::Png, ImageKind::Jpeg, ImageKind::Webp),
        testing::Values(DecodeSizeCase { 2048, 1024, 512, 2048, 512, 256 }, // factor 4
            DecodeSizeCase { 1025, 1025, 512, 2048, 512, 512 }, // 1025 div 2 = 512
            DecodeSizeCase { 512, 512, 512, 2048, 512, 512 }, // own size
            DecodeSizeCase { 5761, 100, 2880, 8192, 2880, 50 }, // factor 2
            DecodeSizeCase { 1, 4096, 512, 4096, 1, 512 }, // thin side stays 1
            DecodeSizeCase { 4096, 3, 512, 4096, 512, 1 })),
    [](const auto& test) {
        // Test names must be unique and hold only letters, digits and underscores, so format, size
        // and maxSide are joined with underscores.
        const DecodeSizeCase& size = std::get<1>(test.param);
        return image_fixtures::kindName(std::get<0>(test.param)) + "_" + std::to_string(size.width) + "x"
            + std::to_string(size.height) + "_max" + std::to_string(size.maxSide);
    });

TEST(DecodeBitmapLimits, RefusesASideOutsideOneToLimit)
{
    for (const ImageKind kind : { ImageKind::Png, ImageKind::Jpeg, ImageKind::Webp }) {
        SCOPED_TRACE(image_fixtures::kindName(kind));
        // 2049 is one past the limit and is refused on either side, although reduction could bring
        // it under maxSide; 2048 itself passes.
        EXPECT_THROW((void)decodeBitmap(greyImage(kind, 2049, 10), 512, 2048), core::InvalidArgument);
        EXPECT_THROW((void)decodeBitmap(greyImage(kind, 10, 2049), 512, 2048), core::InvalidArgument);
        EXPECT_NO_THROW((void)decodeBitmap(greyImage(kind, 2048, 10), 512, 2048));
    }
}

TEST(DecodeBitmapLimits, RefusesOversizedImagesFromTheHeaderAlone)
{
    // The header-only files have no pixel data, so anything but a size refusal would be a decode failure.
    try {
        (void)decodeBitmap(image_fixtures::pngHeaderOnly(16, 16), 512, 2048);
        FAIL() << "decoded a file without pixels";
    } catch (const core::InvalidArgument&) {
        // InvalidArgument has its own handler ahead of Failure, so a size refusal of this 16 × 16
        // header is not mistaken for the expected decode failure.
        FAIL() << "refused a small image";
    } catch (const core::Failure&) {
    }
    try {
        (void)decodeBitmap(image_fixtures::pngHeaderOnly(8193, 100), 8192, 8192);
        FAIL() << "accepted";
    } catch (const core::InvalidArgument& failure) {
        EXPECT_STREQ(failure.what(), "Failed requirement.");
    }
    // Within a generous side limit, 20000 × 20000 × 4 bytes is still over the pixel budget.
    EXPECT_THROW((void)decodeBitmap(image_fixtures::pngHeaderOnly(20000, 20000), 512, 1 << 30), core::InvalidArgument);
}

TEST(DecodeBitmapLimits, RefusesLimitsBelowOne)
{
    // A 4 × 4 image fits any positive limit, so the refusals below can come only from the zero
    // arguments.
    const core::Bytes image = greyImage(ImageKind::Png, 4, 4);
    EXPECT_THROW((void)decodeBitmap(image, 0, 2048), core::InvalidArgument);
    EXPECT_THROW((void)decodeBitmap(image, 512, 0), core::InvalidArgument);
}

TEST(DecodeBitmapFailures, BytesThatAreNoImageFailBeforeTheSizeTest)
{
    // The inputs are nothing at all, plain text, a PNG signature with three stray bytes, the start
    // of a JPEG, and a RIFF header whose length covers just the WEBP tag. None yields dimensions,
    // so a size failure would be the wrong answer.
    const std::vector<core::Bytes> cases {
        {},
        core::Bytes { 'h', 'e', 'l', 'l', 'o' },
        core::Bytes { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0 },
        core::Bytes { 0xff, 0xd8, 0xff, 0xe0, 0, 0 },
        core::Bytes { 'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'E', 'B', 'P' },
    };
    for (const core::Bytes& bytes : cases) {
        try {
            (void)decodeBitmap(bytes, 512, 2048);
            ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
        } catch (const core::InvalidArgument&) {
            ADD_FAILURE() << "size failure for " << bytes.size() << " bytes";
        } catch (const core::Failure& failure) {
            EXPECT_FALSE(std::string(failure.what()).empty());
        }
    }
}

// Describes a square progressive JPEG; decodes tells whether its scan count is still accepted.
struct ScanCase {
    int side;
    int scans;
    bool decodes;
};

class DecodeBitmapScans : public testing::TestWithParam<ScanCase> { };

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Instrumented builds run the decoder several times slower; the bound still tells seconds of scans
// from a refusal.
constexpr std::chrono::seconds kScanBound(10);
#else
constexpr std::chrono::seconds kScanBound(2);
#endif

// A progressive JPEG costs one pass over the whole image per scan; far more scans than any encoder
// writes must fail fast instead of decoding for seconds.
TEST_P(DecodeBitmapScans, ManyScansFailQuickly)
{
    const ScanCase& scanCase = GetParam();
    const core::Bytes bytes = image_fixtures::manyScanJpeg(scanCase.side, scanCase.side, scanCase.scans);
    // The clock starts after the file is built, so the bound covers decoding alone.
    const auto started = std::chrono::steady_clock::now();
    try {
        // maxSide equals the image's side, so no reduction takes place and the width must come
        // back unchanged.
        const Bitmap bitmap = decodeBitmap(bytes, scanCase.side, 8192);
        EXPECT_TRUE(scanCase.decodes);
        EXPECT_EQ(bitmap.width, scanCase.side);
    } catch (const core::Failure& failure) {
        EXPECT_FALSE(scanCase.decodes) << failure.what();
        // The text is checked too, since another decoding error would otherwise pass for the scan
        // refusal.
        EXPECT_NE(std::string(failure.what()).find("too many scans"), std::string::npos) << failure.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, kScanBound);
}

// At 64 pixels, 100 scans decode and 101 do not, which pins the boundary; 1024 pixels with 4000
// scans is the case where decoding everything would be costly.
INSTANTIATE_TEST_SUITE_P(Progressive, DecodeBitmapScans,
    testing::Values(ScanCase { 64, 6, true }, ScanCase { 64, 100, true }, ScanCase { 64, 101, false },
        ScanCase { 1024, 4000, false }),
    [](const auto& named) {
        return std::to_string(named.param.side) + "px_" + std::to_string(named.param.scans) + "scans";
    });

TEST(DecodeBitmapFailures, DamagedPixelDataFails)
{
    core::Bytes png = greyImage(ImageKind::Png, 64, 64);
    // A PNG starts with its signature and image header, so halving the file takes away its tail.
    png.resize(png.size() / 2);
    EXPECT_THROW((void)decodeBitmap(png, 512, 2048), core::Failure);
}

TEST(DecodeBitmapPixels, AreArgbWithPremultipliedAlpha)
{
    // Four pixels: opaque red, half-transparent white, transparent, opaque blue.
    const core::Bytes rgba { 255, 0, 0, 255, 255, 255, 255, 128, 10, 20, 30, 0, 0, 0, 255, 255 };
    // JPEG is left out because it has no alpha channel.
    for (const ImageKind kind : { ImageKind::Png, ImageKind::Webp }) {
        SCOPED_TRACE(image_fixtures::kindName(kind));
        const Bitmap bitmap = decodeBitmap(encodeImage(kind, 2, 2, rgba), 512, 2048);
        // Colours are scaled by alpha: white at alpha 128 gives 255 × 128 / 255 = 128, hence 0x80
        // in every channel, and the transparent pixel loses its 10, 20, 30 and becomes 0.
        EXPECT_EQ(bitmap.pixels, (std::vector<std::uint32_t> { 0xffff0000u, 0x80808080u, 0x00000000u, 0xff0000ffu }));
    }
}

TEST(DecodeBitmapPixels, JpegIsOpaqueAndCloseToItsSource)
{
    const Bitmap bitmap
        = decodeBitmap(encodeImage(ImageKind::Jpeg, 16, 16, solidRgba(16, 16, 200, 100, 50, 255)), 512, 2048);
    // Index 17 in a 16-pixel row is column 1 of row 1. JPEG is lossy, so the colours may differ by
    // 2, but alpha must be exactly 255.
    const std::uint32_t pixel = bitmap.pixels[17];
    EXPECT_EQ(pixel >> 24, 255u);
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xff), 200, 2);
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xff), 100, 2);
    EXPECT_NEAR(static_cast<int>(pixel & 0xff), 50, 2);
}

TEST(DecodeBitmapPixels, AdobeCmykJpegComesOutAsRgb)
{
    // Full magenta and yellow ink, no cyan or black: red.
    const Bitmap bitmap = decodeBitmap(image_fixtures::encodeAdobeCmykJpeg(8, 8, 0, 255, 255, 0), 512, 2048);
    // Index 9 in an 8-pixel row is column 1 of row 1.
    const std::uint32_t pixel = bitmap.pixels[9];
    EXPECT_EQ(pixel >> 24, 255u);
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xff), 255, 2);
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xff), 0, 2);
    EXPECT_NEAR(static_cast<int>(pixel & 0xff), 0, 2);
}

} // namespace
