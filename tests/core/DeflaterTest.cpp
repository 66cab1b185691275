/*
 * Compresses sample data in the raw, zlib and gzip formats and reads it back with decompressBytes.
 * Beyond the round trip, the tests fix the exact gzip header and trailer and a whole zlib stream,
 * so equal input must keep giving equal bytes. The streaming test feeds a Deflater in small writes
 * and collects its output through a sink, with finish as the last step.
 */
#include "core/Deflater.h"

#include "core/Crc32.h"
#include "core/Failure.h"
#include "core/Inflater.h"

#include <gtest/gtest.h>

namespace {

using core::Bytes;
using core::CompressionFormat;

// The numbers repeat after 1000 lines, since 7919 and 1000 share no factor; this repetition lets
// the text shrink to under a quarter.
Bytes sampleText()
{
    Bytes bytes;
    for (int i = 0; i < 5000; ++i) {
        const std::string line = "line " + std::to_string(i * 7919 % 1000) + " of the sample\n";
        bytes.insert(bytes.end(), line.begin(), line.end());
    }
    return bytes;
}

TEST(CompressBytes, RoundTripsInEveryFormat)
{
    const Bytes input = sampleText();
    for (const CompressionFormat format :
        { CompressionFormat::Raw, CompressionFormat::Zlib, CompressionFormat::Gzip }) {
        const Bytes compressed = core::compressBytes(input, format);
        EXPECT_LT(compressed.size(), input.size() / 4);
        EXPECT_EQ(core::decompressBytes(compressed, format, input.size()), input);
    }
}

TEST(CompressBytes, GzipMemberIsDeterministicWithAFixedHeaderAndTrailer)
{
    const Bytes input = sampleText();
    const Bytes compressed = core::compressBytes(input, CompressionFormat::Gzip);
    // Magic, deflate, no flags, time 0, extra flags 0, operating system 0.
    const Bytes header { 0x1f, 0x8b, 0x08, 0x00, 0, 0, 0, 0, 0x00, 0x00 };
    // 18 is the 10-byte header plus the 8-byte trailer; stopping here keeps the indexing below in
    // range.
    ASSERT_GT(compressed.size(), 18u);
    EXPECT_EQ(Bytes(compressed.begin(), compressed.begin() + 10), header);
    const std::size_t end = compressed.size();
    // Each byte is widened to 32 bits unsigned before its shift, so a high byte moved up by 24
    // cannot reach a sign bit.
    const auto littleEndian = [&](std::size_t at) {
        return std::uint32_t { compressed[at] } | std::uint32_t { compressed[at + 1] } << 8
            | std::uint32_t { compressed[at + 2] } << 16 | std::uint32_t { compressed[at + 3] } << 24;
    };
    // A gzip trailer holds the CRC-32 of the uncompressed data, then its length, both with the
    // lowest byte first.
    EXPECT_EQ(littleEndian(end - 8), core::crc32(input));
    EXPECT_EQ(littleEndian(end - 4), input.size());
    EXPECT_EQ(core::compressBytes(input, CompressionFormat::Gzip), compressed);
}

TEST(CompressBytes, ZlibStreamHasTheDefaultHeader)
{
    const Bytes compressed = core::compressBytes(core::bytesOf("hello"), CompressionFormat::Zlib);
    // 78 9c is the zlib header and the last four bytes, 06 2c 02 15, are the Adler-32 of "hello",
    // highest byte first.
    EXPECT_EQ(compressed, (Bytes { 0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9, 0x07, 0x00, 0x06, 0x2c, 0x02, 0x15 }));
}

TEST(Deflater, StreamsInPiecesOfAtMost64KiB)
{
    Bytes input(300000);
    for (std::size_t i = 0; i < input.size(); ++i) {
        input[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13); // poorly compressible
    }
    Bytes output;
    std::size_t largest = 0;
    const auto sink = [&](core::ByteView piece) {
        largest = std::max(largest, piece.size());
        output.insert(output.end(), piece.begin(), piece.end());
    };
    core::Deflater deflater(CompressionFormat::Zlib);
    for (std::size_t at = 0; at < input.size(); at += 1000) {
        deflater.write(core::ByteView(input).subspan(at, std::min<std::size_t>(1000, input.size() - at)), sink);
    }
    // finish emits what the deflater still holds, so the output is complete only after this call;
    // a later write throws.
    deflater.finish(sink);
    EXPECT_LE(largest, 65536u);
    EXPECT_EQ(core::decompressBytes(output, CompressionFormat::Zlib, input.size()), input);
    EXPECT_THROW(deflater.write(core::bytesOf("more"), sink), core::InvalidState);
}

} // namespace
