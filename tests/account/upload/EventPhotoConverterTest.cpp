/*
 * Feeds images built in memory to `convertEventPhoto`, then reads back the file at the returned
 * path and checks its bytes, dimensions and colours, or expects an exception instead. Accepted
 * results also go through `isPickedPhotoPath`, so the converter and the path check have to agree
 * on what a picked photo is called. The two-coloured sources from `halves` let a probe tell one
 * side of a picture from the other. gtest builds a new fixture, and with it a new `home`, for each
 * test, so files written by one test don't count in the next.
 */
#include "account/upload/EventPhotoConverter.h"
#include "account/AccountTestSupport.h"
#include "account/upload/EventPhotoFiles.h"
#include "core/BitmapDecoder.h"
#include "core/Failure.h"
#include "core/ImageFixtures.h"
#include "support/ScopedDataHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace account::upload {
namespace {

using image_fixtures::encodeImage;
using image_fixtures::ImageKind;
using image_fixtures::solidRgba;

// A file that can't be opened yields an empty buffer here, not an exception, so callers check the
// size before they index.
core::Bytes fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return core::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Compares the four 8-bit channels, alpha included, and allows a difference of up to 24 in each,
// because JPEG doesn't give back exact values. Against 0xffff0000, a pixel 0xfffe0a05 passes (off
// by 0, 1, 10 and 5), while 0xffe00000 fails because red is off by 31.
bool nearColour(std::uint32_t pixel, std::uint32_t expected)
{
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((pixel >> shift) & 0xff) - static_cast<int>((expected >> shift) & 0xff)) > 24) {
            return false;
        }
    }
    return true;
}

// `width` × `height`, the left half in `left` and the right half in `right` (R, G, B, A each).
core::Bytes halves(int width, int height, std::array<std::uint8_t, 4> left, std::array<std::uint8_t, 4> right)
{
    core::Bytes rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With a width of 64, x from 0 to 31 takes `left` and 32 to 63 takes `right`; an odd
            // width gives the extra column to `right`.
            const auto& colour = x < width / 2 ? left : right;
            std::copy(colour.begin(), colour.end(), rgba.begin() + (static_cast<std::size_t>(y) * width + x) * 4);
        }
    }
    return rgba;
}

class EventPhotoConverterTest : public ::testing::Test {
protected:
    testing_support::ScopedDataHome home;
    const std::string user = account::test::kAlice;
};

TEST_F(EventPhotoConverterTest, EveryPickBecomesAnUprightOpaqueJpegOfAtMost3200Pixels)
{
    // Packed with alpha in the top byte, then red, green and blue, to match the pixels of the
    // decoded bitmap.
    constexpr std::uint32_t kRed = 0xffff0000;
    constexpr std::uint32_t kBlue = 0xff0000ff;
    constexpr std::uint32_t kWhite = 0xffffffff;
    struct Probe {
        int x;
        int y;
        std::uint32_t colour;
    };
    struct Case {
        const char* name;
        core::Bytes source;
        int width;
        int height;
        std::vector<Probe> probes;
    };
    // The first case scales the longer side to 3200 and keeps the ratio: 4000 × 3200 / 6000 =
    // 2133.3, hence 2133. EXIF orientation 6 asks for a quarter turn clockwise, so 64 × 32 becomes
    // 32 × 64 and the red left half ends up on top, which is why its probes differ in y and not in
    // x.
    const Case cases[] = {
        { "6000 × 4000 JPEG", encodeImage(ImageKind::Jpeg, 6000, 4000, solidRgba(6000, 4000, 255, 0, 0, 255)), 3200,
            2133, { { 100, 100, kRed } } },
        { "2000 × 1500 keeps its size", encodeImage(ImageKind::Png, 2000, 1500, solidRgba(2000, 1500, 0, 0, 255, 255)),
            2000, 1500, { { 10, 10, kBlue } } },
        { "PNG with transparency goes onto white",
            encodeImage(ImageKind::Png, 64, 32, halves(64, 32, { 0, 0, 255, 0 }, { 0, 0, 255, 255 })), 64, 32,
            { { 8, 16, kWhite }, { 56, 16, kBlue } } },
        { "EXIF orientation 6 comes out upright",
            image_fixtures::withExif(ImageKind::Jpeg,
                encodeImage(ImageKind::Jpeg, 64, 32, halves(64, 32, { 255, 0, 0, 255 }, { 0, 0, 255, 255 })),
                image_fixtures::tiffWithOrientation(6)),
            32, 64, { { 16, 8, kRed }, { 16, 56, kBlue } } },
        { "WebP", encodeImage(ImageKind::Webp, 40, 30, solidRgba(40, 30, 0, 0, 255, 255)), 40, 30,
            { { 20, 15, kBlue } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = convertEventPhoto(c.source, user);
        EXPECT_TRUE(isPickedPhotoPath(user, path)) << path;
        const core::Bytes jpeg = fileBytes(path);
        // Ends the test before the index reads below if the file is missing or too short.
        ASSERT_GE(jpeg.size(), 3u);
        EXPECT_EQ(jpeg[0], 0xff);
        EXPECT_EQ(jpeg[1], 0xd8);
        // No Exif block: nothing but the pixels travels.
        EXPECT_EQ(std::search(jpeg.begin(), jpeg.end(), std::begin("Exif"), std::end("Exif") - 1), jpeg.end());
        const core::Bitmap image = core::decodeBitmap(jpeg, 8192, 8192);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        for (const Probe& probe : c.probes) {
            // Pixels lie row after row, so the index is y × width + x, with the decoded image's
            // own width as the row length.
            const std::uint32_t pixel = image.pixels[static_cast<std::size_t>(probe.y) * image.width + probe.x];
            EXPECT_TRUE(nearColour(pixel, probe.colour)) << std::hex << pixel << " at " << probe.x << "," << probe.y;
        }
    }
}

TEST_F(EventPhotoConverterTest, TheFolderIsPrivateTheFileToAndEachPickGetsANameOfItsOwn)
{
    const core::Bytes source = encodeImage(ImageKind::Png, 8, 8, solidRgba(8, 8, 1, 2, 3, 255));
    const std::string first = convertEventPhoto(source, user);
    const std::string second = convertEventPhoto(source, user);
    EXPECT_NE(first, second);
    // The `struct` keyword is required because `stat` also names the function called below.
    struct stat info { };
    ASSERT_EQ(::stat(eventSelectedDirectory(user).c_str(), &info), 0);
    // The mask drops the file type bits that `st_mode` carries beside the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(first.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The iterator leaves out "." and "..", so a count of 2 means no temporary file stays beside
    // the two photos.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(eventSelectedDirectory(user)),
                  std::filesystem::directory_iterator()),
        2);
}

TEST_F(EventPhotoConverterTest, RefusesWhatItCannotReadAndIdsThatAreNoFolderNames)
{
    const core::Bytes png = encodeImage(ImageKind::Png, 8, 8, solidRgba(8, 8, 1, 2, 3, 255));
    // The image itself is valid here; the id is what gets refused, since as a folder name it would
    // climb out of its parent.
    EXPECT_THROW((void)convertEventPhoto(png, "../../etc"), core::InvalidArgument);
    // A container no decoder here reads (the start of a HEIF file) and bytes past 32 MiB.
    const core::Bytes heif { 0, 0, 0, 0x18, 'f', 't', 'y', 'p', 'h', 'e', 'i', 'c', 0, 0, 0, 0 };
    EXPECT_THROW((void)convertEventPhoto(heif, user), core::Failure);
    // A few bytes that declare 20,000 × 20,000 pixels: refused from the header, before any pixel
    // memory is taken, however small the file.
    EXPECT_THROW((void)convertEventPhoto(image_fixtures::pngHeaderOnly(20'000, 20'000), user), core::InvalidArgument);
    core::Bytes tooMany = png;
    // Growing a valid PNG with zero bytes leaves its header intact, so the length, one byte over
    // the limit, is the reason for the refusal.
    tooMany.resize(EVENT_PHOTO_MAX_SOURCE_BYTES + 1);
    EXPECT_THROW((void)convertEventPhoto(tooMany, user), core::InvalidArgument);
    // Checked last so that it covers the four refusals above: none of them may create the folder.
    EXPECT_FALSE(std::filesystem::exists(eventSelectedDirectory(user)));
}

} // namespace
} // namespace account::upload
