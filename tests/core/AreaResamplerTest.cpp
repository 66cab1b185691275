#include "core/AreaResampler.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Pixels = std::vector<std::uint32_t>;

std::uint32_t grey(std::uint32_t level)
{
    return 0xff000000 | (level << 16) | (level << 8) | level;
}

// Pushes `source` (width × height) through a resampler and collects what comes out.
Pixels resample(const Pixels& source, int width, int height, int targetWidth, int targetHeight, int* rows = nullptr)
{
    Pixels out;
    int emitted = 0;
    core::AreaResampler resampler(width, height, targetWidth, targetHeight, [&](const std::uint32_t* row) {
        out.insert(out.end(), row, row + targetWidth);
        ++emitted;
    });
    for (int y = 0; y < height; ++y) {
        resampler.push(source.data() + static_cast<std::size_t>(y) * width);
    }
    if (rows != nullptr) {
        *rows = emitted;
    }
    return out;
}

TEST(AreaResampler, AveragesWholeBlocks)
{
    const Pixels source { grey(0), grey(100), grey(10), grey(30), //
        grey(200), grey(40), grey(50), grey(70), //
        grey(1), grey(1), grey(255), grey(255), //
        grey(3), grey(3), grey(255), grey(255) };
    EXPECT_EQ(resample(source, 4, 4, 2, 2), (Pixels { grey(85), grey(40), grey(2), grey(255) }));
}

TEST(AreaResampler, WeighsPartlyCoveredPixelsByTheirShare)
{
    // Three pixels into two: each target takes one whole pixel and half of the middle one.
    const Pixels row { grey(0), grey(90), grey(180) };
    EXPECT_EQ(resample(row, 3, 1, 2, 1), (Pixels { grey(30), grey(150) }));
    EXPECT_EQ(resample(row, 1, 3, 1, 2), (Pixels { grey(30), grey(150) }));
}

TEST(AreaResampler, KeepsTransparentNeighboursFromDarkening)
{
    // Premultiplied: an opaque red beside a clear pixel averages to half-transparent pure red.
    EXPECT_EQ(resample({ 0xffff0000, 0x00000000 }, 2, 1, 1, 1), (Pixels { 0x80800000 }));
}

struct SizeCase {
    int width;
    int height;
    int targetWidth;
    int targetHeight;
};

class AreaResamplerSizes : public testing::TestWithParam<SizeCase> { };

TEST_P(AreaResamplerSizes, KeepsAnEvenColourAndGivesEveryRow)
{
    const SizeCase& size = GetParam();
    const Pixels source(static_cast<std::size_t>(size.width) * size.height, 0xc8643219);
    int rows = 0;
    const Pixels out = resample(source, size.width, size.height, size.targetWidth, size.targetHeight, &rows);
    EXPECT_EQ(rows, size.targetHeight);
    ASSERT_EQ(out.size(), static_cast<std::size_t>(size.targetWidth) * size.targetHeight);
    for (const std::uint32_t pixel : out) {
        ASSERT_EQ(pixel, 0xc8643219u);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AreaResamplerSizes,
    testing::Values(SizeCase { 7, 5, 3, 2 }, SizeCase { 1000, 1, 999, 1 }, SizeCase { 5, 1000, 1, 1 },
        SizeCase { 3000, 20, 2880, 19 }, SizeCase { 9, 9, 9, 9 }, SizeCase { 1, 7, 1, 6 }),
    [](const auto& test) {
        return std::to_string(test.param.width) + "x" + std::to_string(test.param.height) + "_to_"
            + std::to_string(test.param.targetWidth) + "x" + std::to_string(test.param.targetHeight);
    });

TEST(AreaResampler, RefusesToEnlargeOrToMakeAnEmptySide)
{
    const auto sink = [](const std::uint32_t*) {};
    EXPECT_THROW(core::AreaResampler(4, 4, 5, 4, sink), core::InvalidArgument);
    EXPECT_THROW(core::AreaResampler(4, 4, 4, 0, sink), core::InvalidArgument);
}

} // namespace
