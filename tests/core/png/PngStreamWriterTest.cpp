#include "core/png/PngStreamWriter.h"

#include "PngFixtures.h"
#include "core/Crc32.h"
#include "core/Failure.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace core {
namespace {

using namespace core::testing;
using testing_support::decodeWithLibpng;
using testing_support::TempDir;

std::uint32_t crcOfChunk(const RawChunk& raw)
{
    return crc32(ByteView(raw.bytes).subspan(4, raw.bytes.size() - 8));
}

std::uint32_t storedCrc(const RawChunk& raw)
{
    const std::size_t at = raw.bytes.size() - 4;
    return (std::uint32_t { raw.bytes[at] } << 24) | (std::uint32_t { raw.bytes[at + 1] } << 16)
        | (std::uint32_t { raw.bytes[at + 2] } << 8) | raw.bytes[at + 3];
}

TEST(PngStreamWriter, LibpngReadsBackTheSamePixels)
{
    const struct {
        std::int32_t width;
        std::int32_t height;
        std::int32_t restartRows;
    } sizes[] = { { 1, 1, 0 }, { 3, 1100, 512 }, { 1000, 300, 0 }, { 257, 513, 512 }, { 640, 1024, 256 } };
    TempDir dir;
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
        const auto file = writePattern(dir / "pattern.png", size.width, size.height, size.restartRows);
        const testing_support::LibpngImage decoded = decodeWithLibpng(file);
        ASSERT_EQ(decoded.width, static_cast<std::uint32_t>(size.width));
        ASSERT_EQ(decoded.height, static_cast<std::uint32_t>(size.height));
        EXPECT_EQ(decoded.bitDepth, 8);
        EXPECT_EQ(decoded.colorType, 6);
        EXPECT_EQ(decoded.interlace, 0);
        std::size_t mismatches = 0;
        for (std::int32_t y = 0; y < size.height; ++y) {
            for (std::int32_t x = 0; x < size.width; ++x) {
                const std::uint32_t pixel = patternPixel(x, y);
                const std::uint8_t* got = decoded.pixels.data() + (static_cast<std::size_t>(y) * size.width + x) * 4;
                mismatches += got[0] != ((pixel >> 16) & 0xFF) || got[1] != ((pixel >> 8) & 0xFF)
                    || got[2] != (pixel & 0xFF) || got[3] != 0xFF;
            }
        }
        EXPECT_EQ(mismatches, 0U);
    }
}

TEST(PngStreamWriter, ChunksAreBoundedAndCheckedAndIendIsLast)
{
    TempDir dir;
    const Bytes file = readAll(writePattern(dir / "big.png", 1000, 300));
    ASSERT_GE(file.size(), 45U);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 8), (Bytes { 0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A }));
    const std::vector<RawChunk> chunks = chunksOf(file);
    ASSERT_GE(chunks.size(), 4U);
    EXPECT_EQ(chunks.front().type, "IHDR");
    EXPECT_EQ(chunks.front().bytes.size(), 25U);
    EXPECT_EQ(chunks.back().type, "IEND");
    std::size_t imageChunks = 0;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const RawChunk& raw = chunks[i];
        EXPECT_EQ(storedCrc(raw), crcOfChunk(raw)) << raw.type << " " << i;
        if (raw.type == "IDAT") {
            ++imageChunks;
            const std::size_t length = raw.bytes.size() - 12;
            EXPECT_GE(length, 1U);
            EXPECT_LE(length, 65536U);
            if (i + 2 < chunks.size()) {
                EXPECT_EQ(length, 65536U) << "only the last image chunk is short";
            }
        } else {
            EXPECT_TRUE(raw.type == "IHDR" || raw.type == "IEND") << raw.type;
        }
    }
    EXPECT_GE(imageChunks, 2U);
    const Bytes iend(file.end() - 12, file.end());
    EXPECT_EQ(iend, (Bytes { 0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82 }));
}

TEST(PngStreamWriter, PremultipliedPixelsAreWrittenStraight)
{
    TempDir dir;
    {
        PngStreamWriter writer(dir / "alpha.png", 4, 1);
        // Half-transparent red, transparent, opaque grey, quarter-transparent blue (premultiplied).
        const std::vector<std::uint32_t> row { 0x80800000U, 0x00000000U, 0xFF808080U, 0x40000040U };
        writer.writeRow(row);
        writer.finish();
    }
    const testing_support::LibpngImage decoded = decodeWithLibpng(dir / "alpha.png");
    EXPECT_EQ(
        decoded.pixels, (std::vector<std::uint8_t> { 255, 0, 0, 128, 0, 0, 0, 0, 128, 128, 128, 255, 0, 0, 255, 64 }));
}

TEST(PngStreamWriter, RestartPointsFallOnTheRowsAskedFor)
{
    TempDir dir;
    PngStreamWriter writer(dir / "restarts.png", 50, 1100, 512);
    std::vector<std::uint32_t> row(50, 0xFF102030U);
    for (int y = 0; y < 1100; ++y) {
        writer.writeRow(row);
    }
    writer.finish();
    ASSERT_EQ(writer.restarts().size(), 2U);
    EXPECT_EQ(writer.restarts()[0].row, 512);
    EXPECT_EQ(writer.restarts()[1].row, 1024);
    EXPECT_GE(writer.restarts()[0].chunkOffset, 33U);
}

TEST(PngStreamWriter, RefusesBadSizesRowsAndUnwritableFiles)
{
    TempDir dir;
    EXPECT_THROW(PngStreamWriter(dir / "a.png", 0, 1), InvalidArgument);
    EXPECT_THROW(PngStreamWriter(dir / "missing" / "a.png", 1, 1), IoError);
    PngStreamWriter writer(dir / "b.png", 2, 1);
    EXPECT_THROW(writer.writeRow(std::vector<std::uint32_t>(3)), InvalidArgument);
    EXPECT_THROW((void)writer.finish(), InvalidArgument) << "a row is missing";
    writer.writeRow(std::vector<std::uint32_t>(2));
    EXPECT_THROW(writer.writeRow(std::vector<std::uint32_t>(2)), InvalidArgument);
    const std::uint64_t size = writer.finish();
    EXPECT_EQ(size, std::filesystem::file_size(dir / "b.png"));
}

} // namespace
} // namespace core
