#include "core/ExifOrientation.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

namespace {

using image_fixtures::encodeImage;
using image_fixtures::ImageKind;
using image_fixtures::kindName;
using image_fixtures::solidRgba;
using image_fixtures::tiffWithOrientation;
using image_fixtures::withExif;

core::Bytes plain(ImageKind kind)
{
    return encodeImage(kind, 4, 4, solidRgba(4, 4, 10, 20, 30, 255));
}

class ExifInContainers : public testing::TestWithParam<ImageKind> { };

TEST_P(ExifInContainers, ReadsEachOrientationInBothByteOrders)
{
    const core::Bytes image = plain(GetParam());
    for (std::uint16_t orientation = 1; orientation <= 8; ++orientation) {
        for (const bool little : { false, true }) {
            EXPECT_EQ(core::exifOrientation(withExif(GetParam(), image, tiffWithOrientation(orientation, little))),
                orientation)
                << orientation << (little ? " II" : " MM");
        }
    }
}

TEST_P(ExifInContainers, IsUprightWithoutABlockOrWithAValueOutsideOneToEight)
{
    const core::Bytes image = plain(GetParam());
    EXPECT_EQ(core::exifOrientation(image), 1);
    for (const std::uint16_t value : { 0, 9, 0xffff }) {
        EXPECT_EQ(core::exifOrientation(withExif(GetParam(), image, tiffWithOrientation(value))), 1) << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExifInContainers, testing::Values(ImageKind::Png, ImageKind::Jpeg, ImageKind::Webp),
    [](const auto& test) { return kindName(test.param); });

TEST(TiffOrientation, DamagedStructuresReadAsUpright)
{
    const core::Bytes good = tiffWithOrientation(6);
    ASSERT_EQ(core::tiffOrientation(good), 6);

    core::Bytes badOrder = good;
    badOrder[0] = 'X';
    core::Bytes farDirectory = good;
    farDirectory[7] = 0xf0; // the first directory lies beyond the end
    core::Bytes manyEntries = good;
    manyEntries[8] = 0x40; // more entries than bytes
    core::Bytes longType = good;
    longType[8 + 2 + 12 + 3] = 4; // the orientation as LONG, not SHORT
    const core::Bytes cut(good.begin(), good.begin() + 20);

    for (const core::Bytes& damaged : { badOrder, farDirectory, manyEntries, longType, cut, core::Bytes {} }) {
        EXPECT_EQ(core::tiffOrientation(damaged), 1);
    }
}

TEST(ExifOrientation, AJpegSegmentRunningPastTheEndReadsAsUpright)
{
    core::Bytes jpeg = withExif(ImageKind::Jpeg, plain(ImageKind::Jpeg), tiffWithOrientation(8));
    ASSERT_EQ(core::exifOrientation(jpeg), 8);
    jpeg[4] = 0xff; // APP1 length far past the data
    EXPECT_EQ(core::exifOrientation(jpeg), 1);
    EXPECT_EQ(core::exifOrientation(core::Bytes { 0xff, 0xd8 }), 1);
    EXPECT_EQ(core::exifOrientation(core::Bytes {}), 1);
}

} // namespace
