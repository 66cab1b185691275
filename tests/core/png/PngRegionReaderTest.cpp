#include "core/png/PngRegionReader.h"

#include "PngFixtures.h"
#include "core/CompressionFormat.h"
#include "core/Deflater.h"
#include "core/Failure.h"
#include "core/png/PngStreamWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace core {
namespace {

namespace fs = std::filesystem;
using namespace core::testing;
using testing_support::TempDir;

/// The pattern's rows top … top + count − 1, every f-th pixel of every f-th row, as straight RGBA.
std::vector<std::uint8_t> decimatedPattern(std::int32_t width, std::int32_t top, std::int32_t count, std::int32_t f)
{
    std::vector<std::uint8_t> out;
    for (std::int32_t y = top; y < top + count; y += f) {
        for (std::int32_t x = 0; x < width; x += f) {
            const std::uint32_t pixel = patternPixel(x, y);
            out.insert(out.end(),
                { static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                    static_cast<std::uint8_t>(pixel), 0xFF });
        }
    }
    return out;
}

Bytes header(std::uint32_t width, std::uint32_t height, std::uint8_t depth = 8, std::uint8_t colour = 6)
{
    return { static_cast<std::uint8_t>(width >> 24), static_cast<std::uint8_t>(width >> 16),
        static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width),
        static_cast<std::uint8_t>(height >> 24), static_cast<std::uint8_t>(height >> 16),
        static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height), depth, colour, 0, 0, 0 };
}

/// A PNG of `lines` (each a filter byte and the pixels) built chunk by chunk.
Bytes pngOf(const Bytes& ihdr, const Bytes& lines, const std::vector<Bytes>& extraAfterHeader = {})
{
    Bytes file { 0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A };
    const auto add = [&file](const Bytes& bytes) { file.insert(file.end(), bytes.begin(), bytes.end()); };
    add(chunk("IHDR", ihdr));
    for (const Bytes& extra : extraAfterHeader) {
        add(extra);
    }
    add(chunk("IDAT", compressBytes(lines, CompressionFormat::Zlib)));
    add(chunk("IEND", {}));
    return file;
}

TEST(PngRegionReader, ReductionIsTheLargestPowerOfTwoThatStaysWideEnough)
{
    const struct {
        std::int32_t width;
        std::int32_t target;
        std::int32_t factor;
    } cases[] = { { 2044, 500, 4 }, { 2044, 1022, 2 }, { 2044, 1023, 1 }, { 2044, 5000, 1 }, { 4088, 1170, 2 },
        { 4088, 3510, 1 }, { 2044, 1170, 1 }, { 4088, 1, 2048 }, { 1, 1, 1 } };
    for (const auto& c : cases) {
        EXPECT_EQ(regionReduction(c.width, c.target), c.factor) << c.width << " for " << c.target;
    }
}

TEST(PngRegionReader, RegionsMatchADecimatedReference)
{
    TempDir dir;
    const std::int32_t width = 300;
    const std::int32_t height = 2100;
    const fs::path plain = writePattern(dir / "plain.png", width, height);
    PngStreamWriter indexed(dir / "indexed.png", width, height, 1024);
    std::vector<std::uint32_t> row(width);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            row[static_cast<std::size_t>(x)] = patternPixel(x, y);
        }
        indexed.writeRow(row);
    }
    indexed.finish();
    const std::vector<PngRestart> restarts = indexed.restarts();
    ASSERT_EQ(restarts.size(), 2U);

    const struct {
        std::int32_t top;
        std::int32_t count;
        std::int32_t target;
        std::int32_t factor;
    } regions[] = { { 0, 1024, 300, 1 }, { 1024, 77, 75, 4 }, { 1024, 1024, 150, 2 }, { 2048, 52, 1, 256 },
        { 1500, 600, 149, 2 }, { 7, 1, 100, 2 } };
    for (const auto& region : regions) {
        for (const bool useRestarts : { false, true }) {
            SCOPED_TRACE(::testing::Message() << "rows " << region.top << "+" << region.count << " at " << region.target
                                              << (useRestarts ? " from a restart" : ""));
            const RgbaPixels pixels
                = readPngRegion(useRestarts ? dir / "indexed.png" : plain, width, height, region.top, region.count,
                    region.target, useRestarts ? std::span<const PngRestart>(restarts) : std::span<const PngRestart>());
            EXPECT_EQ(pixels.width, (width + region.factor - 1) / region.factor);
            EXPECT_EQ(pixels.height, (region.count + region.factor - 1) / region.factor);
            EXPECT_EQ(pixels.bytes, decimatedPattern(width, region.top, region.count, region.factor));
        }
    }
}

TEST(PngRegionReader, ReadsOnlyUpToTheRegionAndToleratesWhatItNeedNotCheck)
{
    TempDir dir;
    const fs::path file = writePattern(dir / "image.png", 40, 100);
    Bytes bytes = readAll(file);
    const std::vector<RawChunk> chunks = chunksOf(bytes);

    // No IEND: the last region still reads.
    writeAll(dir / "no-end.png", Bytes(bytes.begin(), bytes.end() - 12));
    EXPECT_EQ(readPngRegion(dir / "no-end.png", 40, 100, 60, 40, 40).bytes, decimatedPattern(40, 60, 40, 1));

    // Damaged CRCs and an ancillary chunk between the header and the data.
    Bytes damaged = bytes;
    damaged[29] ^= 0xFF;
    damaged[damaged.size() - 13] ^= 0xFF;
    writeAll(dir / "damaged.png", damaged);
    EXPECT_EQ(readPngRegion(dir / "damaged.png", 40, 100, 0, 10, 40).bytes, decimatedPattern(40, 0, 10, 1));
    Bytes extra(bytes.begin(), bytes.begin() + 33);
    const Bytes text = chunk("tEXt", Bytes { 'k', 0, 'v' });
    extra.insert(extra.end(), text.begin(), text.end());
    extra.insert(extra.end(), bytes.begin() + 33, bytes.end());
    writeAll(dir / "extra.png", extra);
    EXPECT_EQ(readPngRegion(dir / "extra.png", 40, 100, 90, 10, 20).bytes, decimatedPattern(40, 90, 10, 2));
}

TEST(PngRegionReader, RefusesWhatTheWriterDoesNotMake)
{
    TempDir dir;
    Bytes lines;
    for (int y = 0; y < 4; ++y) {
        lines.push_back(y == 2 ? 1 : 0);
        lines.insert(lines.end(), 8, 0x7F);
    }
    Bytes clean = lines;
    clean[2 * 9] = 0;
    const struct {
        const char* name;
        Bytes file;
        std::int32_t top;
        std::int32_t count;
    } cases[] = {
        { "16-bit depth", pngOf(header(2, 4, 16), clean), 0, 1 },
        { "colour type RGB", pngOf(header(2, 4, 8, 2), clean), 0, 1 },
        { "other size", pngOf(header(3, 4), clean), 0, 1 },
        { "filter type 1", pngOf(header(2, 4), lines), 2, 1 },
        { "data ends early", pngOf(header(2, 4), Bytes(clean.begin(), clean.begin() + 18)), 1, 3 },
        { "not a PNG", Bytes(40, 0x20), 0, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(dir / "bad.png", c.file);
        EXPECT_THROW((void)readPngRegion(dir / "bad.png", 2, 4, c.top, c.count, 2), InvalidState);
    }
    // Rows before a bad filter byte still read.
    writeAll(dir / "filter.png", pngOf(header(2, 4), lines));
    EXPECT_NO_THROW((void)readPngRegion(dir / "filter.png", 2, 4, 0, 2, 2));
}

TEST(PngRegionReader, FailsOnCutFilesHugeChunksAndRegionsOutsideTheImage)
{
    TempDir dir;
    const fs::path file = writePattern(dir / "image.png", 400, 300);
    const Bytes bytes = readAll(file);
    const std::vector<RawChunk> chunks = chunksOf(bytes);

    writeAll(dir / "cut.png", Bytes(bytes.begin(), bytes.begin() + 33 + 20));
    EXPECT_THROW((void)readPngRegion(dir / "cut.png", 400, 300, 0, 300, 400), IoError);
    writeAll(dir / "short.png", Bytes(bytes.begin(), bytes.begin() + 5));
    EXPECT_THROW((void)readPngRegion(dir / "short.png", 400, 300, 0, 1, 400), IoError);
    EXPECT_THROW((void)readPngRegion(dir / "missing.png", 400, 300, 0, 1, 400), IoError);

    // The chunks end cleanly after the first image chunk, before the region's last row.
    ASSERT_GE(chunks.size(), 4U);
    Bytes clean(bytes.begin(),
        bytes.begin() + 8 + static_cast<std::ptrdiff_t>(chunks[0].bytes.size() + chunks[1].bytes.size()));
    writeAll(dir / "clean-cut.png", clean);
    EXPECT_THROW((void)readPngRegion(dir / "clean-cut.png", 400, 300, 200, 100, 400), InvalidState);

    Bytes huge = bytes;
    huge.resize(33 + 8);
    const std::array<std::uint8_t, 8> header { 0x00, 0x10, 0x00, 0x01, 'I', 'D', 'A', 'T' };
    std::copy(header.begin(), header.end(), huge.begin() + 33);
    writeAll(dir / "huge.png", huge);
    EXPECT_THROW((void)readPngRegion(dir / "huge.png", 400, 300, 0, 1, 400), InvalidArgument);

    for (const auto& [top, count] : { std::pair { -1, 1 }, { 0, 0 }, { 200, 101 }, { 300, 1 } }) {
        EXPECT_THROW((void)readPngRegion(file, 400, 300, top, count, 400), InvalidArgument) << top << "+" << count;
    }
}

} // namespace
} // namespace core
