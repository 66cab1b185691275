/*
 * Checks core::normalizeImage from end to end: a fixture is encoded, normalized to PNG, decoded
 * again, and its size and pixels are compared with the expected ones. Parameterized suites cover
 * the Exif orientations, transparency and size rounding, while single tests cover the limits, the
 * failure messages and the scaled JPEG reader. The two memory tests run normalizeImage in a child
 * process whose address space is capped, since such a cap would hamper the tests that run after it
 * in the same process.
 */
#include "core/ImageNormalizer.h"

#include "ImageFixtures.h"
#include "core/BitmapDecoder.h"
#include "core/Failure.h"
#include "core/ImageReader.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using core::normalizeImage;
using image_fixtures::encodeImage;
using image_fixtures::ImageKind;
using image_fixtures::kindName;
using image_fixtures::solidRgba;
using image_fixtures::tiffWithOrientation;
using image_fixtures::withExif;
using testing_support::failureText;

// Pixels are compared as 0xAARRGGBB, with alpha in the highest byte.
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kGreen = 0xff00ff00;
constexpr std::uint32_t kBlue = 0xff0000ff;
constexpr std::uint32_t kWhite = 0xffffffff;

core::Bitmap decoded(const core::Bytes& png)
{
    return core::decodeBitmap(png, 8192, 8192);
}

// The colour type byte of a PNG's IHDR: 2 for RGB, 6 for RGBA.
int pngColorType(const core::Bytes& png)
{
    // Offset 25 is the 8-byte signature, 4 of chunk length, 4 of type, 4 each of width and height,
    // and 1 of bit depth.
    return png.at(25);
}

// Compares alpha, red, green and blue one by one, so a small difference in one channel can't carry
// into its neighbour. The channels become int before the subtraction, because an unsigned
// difference below zero would wrap to a huge value.
bool near(std::uint32_t a, std::uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > tolerance) {
            return false;
        }
    }
    return true;
}

// 64 × 32 pixels in four quadrants of 32 × 16: red and green on top, blue and white below.
core::Bytes quadrants(ImageKind kind)
{
    // Alpha is set to 255 here for good; the loop below writes only red, green and blue.
    core::Bytes rgba = solidRgba(64, 32, 0, 0, 0, 255);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t colour = y < 16 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kWhite);
            std::uint8_t* pixel = rgba.data() + 4 * (y * 64 + x);
            pixel[0] = static_cast<std::uint8_t>(colour >> 16);
            pixel[1] = static_cast<std::uint8_t>(colour >> 8);
            pixel[2] = static_cast<std::uint8_t>(colour);
        }
    }
    return encodeImage(kind, 64, 32, rgba);
}

struct Corners {
    std::uint32_t topLeft;
    std::uint32_t topRight;
    std::uint32_t bottomLeft;
    std::uint32_t bottomRight;
};

// Samples one pixel near each corner, inset pixels in from both edges. In a 64 × 32 picture an
// inset of 4 reads (4, 4), (59, 4), (4, 27) and (59, 27). Pixels are stored row by row without
// padding, and at() throws if the bitmap holds fewer than its size says.
void expectCorners(const core::Bitmap& image, const Corners& expected, int inset, int tolerance)
{
    const auto at = [&](int x, int y) { return image.pixels.at(static_cast<std::size_t>(y * image.width + x)); };
    const int right = image.width - 1 - inset;
    const int bottom = image.height - 1 - inset;
    EXPECT_TRUE(near(at(inset, inset), expected.topLeft, tolerance)) << std::hex << at(inset, inset);
    EXPECT_TRUE(near(at(right, inset), expected.topRight, tolerance)) << std::hex << at(right, inset);
    EXPECT_TRUE(near(at(inset, bottom), expected.bottomLeft, tolerance)) << std::hex << at(inset, bottom);
    EXPECT_TRUE(near(at(right, bottom), expected.bottomRight, tolerance)) << std::hex << at(right, bottom);
}

// Pairs an Exif orientation with the colours expected once it has been applied. Orientation 6 asks
// for a quarter turn clockwise: the stored bottom left (blue) moves to the top left, and the
// stored top left (red) to the top right.
struct OrientationCase {
    std::uint16_t orientation;
    Corners upright;
};

// Which stored quadrant each corner of the upright picture shows.
constexpr std::array<OrientationCase, 8> kOrientations { {
    { 1, { kRed, kGreen, kBlue, kWhite } },
    { 2, { kGreen, kRed, kWhite, kBlue } },
    { 3, { kWhite, kBlue, kGreen, kRed } },
    { 4, { kBlue, kWhite, kRed, kGreen } },
    { 5, { kRed, kBlue, kGreen, kWhite } },
    { 6, { kBlue, kRed, kWhite, kGreen } },
    { 7, { kWhite, kGreen, kBlue, kRed } },
    { 8, { kGreen, kWhite, kRed, kBlue } },
} };

class JpegOrientations : public testing::TestWithParam<OrientationCase> { };

TEST_P(JpegOrientations, ComeOutUprightAtFullAndReducedSize)
{
    const OrientationCase& orientation = GetParam();
    const core::Bytes jpeg
        = withExif(ImageKind::Jpeg, quadrants(ImageKind::Jpeg), tiffWithOrientation(orientation.orientation));
    // Orientations 5 to 8 swap the axes, so 64 × 32 comes out as 32 × 64.
    const bool turned = orientation.orientation >= 5;

    // A limit of 4096 is far above 64, so this pass checks the turn without any scaling. The
    // tolerance of 6 allows for JPEG's loss.
    const core::Bitmap full = decoded(normalizeImage(jpeg, 4096));
    EXPECT_EQ(full.width, turned ? 32 : 64);
    EXPECT_EQ(full.height, turned ? 64 : 32);
    expectCorners(full, orientation.upright, 4, 6);

    // The longer side goes from 64 to 32, so the inset is halved as well and samples about the
    // same spots. Colour type 2 shows that an opaque picture is written without an alpha channel.
    const core::Bytes png = normalizeImage(jpeg, 32);
    EXPECT_EQ(pngColorType(png), 2);
    const core::Bitmap reduced = decoded(png);
    EXPECT_EQ(reduced.width, turned ? 16 : 32);
    EXPECT_EQ(reduced.height, turned ? 32 : 16);
    expectCorners(reduced, orientation.upright, 2, 6);
}

INSTANTIATE_TEST_SUITE_P(Exif, JpegOrientations, testing::ValuesIn(kOrientations),
    [](const auto& test) { return "orientation" + std::to_string(test.param.orientation); });

class LosslessKinds : public testing::TestWithParam<ImageKind> { };

TEST_P(LosslessKinds, TurnByTheirExifBlockToo)
{
    // The TIFF block is little-endian here, while the JPEG cases use the big-endian default, so
    // both byte orders get read.
    const core::Bytes image = withExif(GetParam(), quadrants(GetParam()), tiffWithOrientation(6, true));
    // Turned upright the picture is 32 × 64; bringing 64 down to 48 scales by 3/4 and gives 24 ×
    // 48. With lossless input the outermost pixels must match exactly, hence an inset and
    // tolerance of 0.
    const core::Bitmap upright = decoded(normalizeImage(image, 48));
    EXPECT_EQ(upright.width, 24);
    EXPECT_EQ(upright.height, 48);
    expectCorners(upright, kOrientations[5].upright, 0, 0);
}

// Scaling a flat, half-transparent picture must leave its colour alone. If the result kept colours
// multiplied by alpha, red 200 at alpha 128 would come out near 100.
TEST_P(LosslessKinds, KeepTransparencyWithStraightColours)
{
    const core::Bytes image = encodeImage(GetParam(), 40, 20, solidRgba(40, 20, 200, 100, 50, 128));
    const core::Bytes png = normalizeImage(image, 10);
    EXPECT_EQ(pngColorType(png), 6);
    const core::Bitmap result = decoded(png);
    ASSERT_EQ(result.width, 10);
    ASSERT_EQ(result.height, 5);
    // The expected colour comes from decoding the source with the same decoder, so both sides of
    // the comparison take the same path to a pixel value.
    const core::Bitmap source = core::decodeBitmap(image, 8192, 8192);
    for (const std::uint32_t pixel : result.pixels) {
        EXPECT_TRUE(near(pixel, source.pixels.front(), 1)) << std::hex << pixel;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LosslessKinds, testing::Values(ImageKind::Png, ImageKind::Webp),
    [](const auto& test) { return kindName(test.param); });

// The expected sizes follow from one scale for both sides: 600 × 400 at 288 scales by 0.48, and
// 400 × 0.48 = 192. For 333 × 100 at 100 the short side is 30.03 and becomes 30; for 1000 × 3 at
// 100 it is 0.3 but must not fall below 1.
struct NormalizeSizeCase {
    int width;
    int height;
    int maxPixelSize;
    int expectedWidth;
    int expectedHeight;
};

class NormalizedSizes : public testing::TestWithParam<std::tuple<ImageKind, NormalizeSizeCase>> { };

TEST_P(NormalizedSizes, BringTheLongerSideDownAndKeepTheAspect)
{
    const auto& [kind, size] = GetParam();
    const core::Bytes image
        = encodeImage(kind, size.width, size.height, solidRgba(size.width, size.height, 30, 60, 90, 255));
    const core::Bitmap result = decoded(normalizeImage(image, size.maxPixelSize));
    EXPECT_EQ(result.width, size.expectedWidth);
    EXPECT_EQ(result.height, size.expectedHeight);
    // 0xff1e3c5a is the opaque 30, 60, 90 from above. Looking at the first and last pixel also
    // catches a picture whose final rows were not filled.
    EXPECT_TRUE(near(result.pixels.front(), 0xff1e3c5a, 2)) << std::hex << result.pixels.front();
    EXPECT_TRUE(near(result.pixels.back(), 0xff1e3c5a, 2)) << std::hex << result.pixels.back();
}

INSTANTIATE_TEST_SUITE_P(Sizes, NormalizedSizes,
    testing::Combine(testing::Values(ImageKind::Png, ImageKind::Jpeg, ImageKind::Webp),
        testing::Values(NormalizeSizeCase { 600, 400, 288, 288, 192 }, // 6000 × 4000 at 2880, in small
            NormalizeSizeCase { 400, 600, 288, 192, 288 },
            NormalizeSizeCase { 300, 200, 4096, 300, 200 }, // never enlarged
            NormalizeSizeCase { 300, 200, 300, 300, 200 },
            NormalizeSizeCase { 1000, 3, 100, 100, 1 }, // the short side stays 1
            NormalizeSizeCase { 7, 5, 1, 1, 1 }, NormalizeSizeCase { 333, 100, 100, 100, 30 })),
    [](const auto& test) {
        // Gives names such as Png_600x400_max288. The limit has to be part of the name, since
        // 300x200 occurs twice and GoogleTest requires unique names.
        const NormalizeSizeCase& size = std::get<1>(test.param);
        return kindName(std::get<0>(test.param)) + "_" + std::to_string(size.width) + "x" + std::to_string(size.height)
            + "_max" + std::to_string(size.maxPixelSize);
    });

TEST(JpegScaling, DecodesALargePhotoAtTheSmallestEighthThatCoversTheTarget)
{
    const core::Bytes jpeg = encodeImage(ImageKind::Jpeg, 600, 400, solidRgba(600, 400, 1, 2, 3, 255));
    const std::unique_ptr<core::ImageReader> reader = core::ImageReader::open(jpeg);
    // libjpeg can shrink by eighths while decoding: 3/8 of 600 × 400 is 225 × 150, too small for
    // 288 × 192, so 4/8 with 300 × 200 is the first that covers it.
    reader->reduceToAtLeast(288, 192);
    EXPECT_EQ(reader->outputWidth(), 300u);
    EXPECT_EQ(reader->outputHeight(), 200u);
    int rows = 0;
    reader->readRows([&](const std::uint32_t*) { ++rows; });
    EXPECT_EQ(rows, 200);
}

TEST(NormalizeImageLimits, TakeDataUpToThirtyTwoMebibytes)
{
    core::Bytes data = encodeImage(ImageKind::Jpeg, 16, 16, solidRgba(16, 16, 0, 0, 0, 255));
    // Bytes after the end of the image are ignored by the decoder, so the size alone decides.
    data.resize(core::kMaxNormalizedImageBytes, 0);
    // The size limit is inclusive: exactly kMaxNormalizedImageBytes passes, and the single byte
    // added next is refused.
    EXPECT_NO_THROW((void)normalizeImage(data, 16));
    data.push_back(0);
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)normalizeImage(data, 16); }), "Failed requirement.");
}

TEST(NormalizeImageLimits, TakeAMaxPixelSizeFromOneTo4096)
{
    const core::Bytes image = encodeImage(ImageKind::Png, 8, 8, solidRgba(8, 8, 0, 0, 0, 255));
    EXPECT_NO_THROW((void)normalizeImage(image, 1));
    EXPECT_NO_THROW((void)normalizeImage(image, 4096));
    // These are the nearest values outside the range at both ends, plus a negative one.
    for (const int bad : { 0, -1, 4097 }) {
        EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)normalizeImage(image, bad); }), "Failed requirement.");
    }
    // The limits come before anything is read of the data.
    EXPECT_EQ(
        failureText<core::InvalidArgument>([&] { (void)normalizeImage(core::Bytes {}, 0); }), "Failed requirement.");
}

TEST(NormalizeImageLimits, RefuseAHugeDeclaredImageBeforeDecoding)
{
    // Only headers: decoding would fail on the missing pixel data, so a limit failure proves the
    // size was refused first.
    for (const auto& [width, height] : { std::pair { 20000u, 20000u }, { 8193u, 8193u }, { 16384u, 4097u } }) {
        // The last two sizes lie just above 2^26 = 67,108,864 pixels: 8193 × 8193 is 67,125,249
        // and 16384 × 4097 is 67,125,248.
        EXPECT_EQ(failureText<core::InvalidArgument>(
                      [&] { (void)normalizeImage(image_fixtures::pngHeaderOnly(width, height), 2880); }),
            "Failed requirement.")
            << width << "x" << height;
    }
    // The counter-check: a small header-only PNG passes the size limits and fails later, with
    // another exception type and message.
    EXPECT_EQ(failureText<core::InvalidState>([] { (void)normalizeImage(image_fixtures::pngHeaderOnly(16, 16), 16); }),
        "图片格式暂不支持");
}

TEST(NormalizeImageFailures, NameWhatCouldNotBeRead)
{
    const core::Bytes jpeg = encodeImage(ImageKind::Jpeg, 16, 16, solidRgba(16, 16, 0, 0, 0, 255));
    const std::string text = "not an image at all";
    const core::Bytes gif { 'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0 };
    // A start marker, one empty segment and the end marker: recognisable as JPEG, but without a
    // frame to decode.
    const core::Bytes damagedJpeg { 0xff, 0xd8, 0xff, 0xe0, 0, 2, 0xff, 0xd9 };
    // Empty input has a message of its own, unlike data that is present but can't be decoded.
    EXPECT_EQ(failureText<core::InvalidState>([] { (void)normalizeImage(core::Bytes {}, 16); }), "无法读取图片");
    for (const core::Bytes& bad :
        { core::Bytes(text.begin(), text.end()), gif, damagedJpeg, core::Bytes(jpeg.begin(), jpeg.begin() + 40) }) {
        EXPECT_EQ(failureText<core::InvalidState>([&] { (void)normalizeImage(bad, 16); }), "图片格式暂不支持");
    }
}

// The address space a child may still take: what it maps now plus `extra` bytes.
void limitAddressSpace(std::size_t extra)
{
    // VmSize is the address space mapped by this process, which is the quantity RLIMIT_AS
    // restricts.
    std::ifstream status("/proc/self/status");
    std::string line;
    std::size_t mappedKiB = 0;
    while (std::getline(status, line)) {
        if (line.rfind("VmSize:", 0) == 0) {
            // The 7 characters of "VmSize:" are cut off; stoull then skips the blanks and stops
            // before the unit, which is kB.
            mappedKiB = std::stoull(line.substr(7));
        }
    }
    // Soft and hard limit are both lowered, which an ordinary process can't undo, so this belongs
    // only in a child that is about to exit.
    const rlimit limit { mappedKiB * 1024 + extra, mappedKiB * 1024 + extra };
    setrlimit(RLIMIT_AS, &limit);
}

TEST(NormalizeImageMemoryDeathTest, FailsCleanlyWhenMemoryRunsOut)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' shadow memory cannot live under an address-space limit";
#endif
    // The child starts afresh rather than as a fork of a process with worker threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 4000 × 4000 decodes into 64 MB, more than the child may take.
    const core::Bytes png = image_fixtures::greyPng(4000, 4000, 77);
    // The PNG is built before this statement, so its own memory is already counted when the limit
    // is set and the 24 MiB are left for normalizeImage.
    EXPECT_EXIT(
        {
            limitAddressSpace(24u << 20);
            try {
                (void)normalizeImage(png, 64);
            } catch (const core::InvalidState& failure) {
                // The exit code carries the verdict to the parent: 0 for the expected message, 2
                // for another one, 1 below if nothing was thrown. _Exit skips destructors and exit
                // handlers, which might need memory themselves.
                std::_Exit(failure.message() == "内存不足，无法处理图片" ? 0 : 2);
            }
            std::_Exit(1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(NormalizeImageMemoryDeathTest, NeverHoldsALargeJpegAtFullSize)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 6000 × 4000 pixels are 96 MB in full; at 2880 the picture needs about a quarter of that.
    const core::Bytes jpeg = encodeImage(ImageKind::Jpeg, 6000, 4000, solidRgba(6000, 4000, 120, 80, 40, 255));
    // 64 MiB lies below the 96 MB of a full decode but leaves room for the result, which takes
    // 2880 × 1920 × 4, about 22 MB. An exception inside the child also fails the test, because the
    // child then never exits with 0.
    EXPECT_EXIT(
        {
            limitAddressSpace(64u << 20);
            const core::Bytes png = normalizeImage(jpeg, 2880);
            const core::Bitmap result = core::decodeBitmap(png, 4096, 4096);
            std::_Exit(result.width == 2880 && result.height == 1920 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
