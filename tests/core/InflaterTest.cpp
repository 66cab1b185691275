/*
 * Tests decompression of raw deflate, zlib and gzip data, both through decompressBytes, which
 * takes a whole buffer, and through core::Inflater, which is fed in pieces and hands its output to
 * a sink. Most inputs come from core::compressBytes and are then joined, cut or altered. The main
 * themes are the output cap, damaged input, and what may follow the end of a stream.
 */
#include "core/Inflater.h"

#include "core/CompressionFailure.h"
#include "core/Deflater.h"

#include <gtest/gtest.h>

namespace {

using core::Bytes;
using core::CompressionFormat;
using core::decompressBytes;

// Reads two digits per byte, so "cb48" gives cb 48. A single digit left at the end is ignored, and
// a pair that doesn't start with a hex digit makes stoi throw.
Bytes fromHex(std::string_view hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Takes first by value, so the caller's buffer stays unchanged and can be used for further cases.
Bytes concat(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(DecompressBytes, ReadsStreamsMadeByOtherWriters)
{
    // A raw stream and a gzip member with a file name and a time, both from other tools.
    EXPECT_EQ(decompressBytes(fromHex("cb48cdc9c90700"), CompressionFormat::Raw, 100),
        core::Bytes({ 'h', 'e', 'l', 'l', 'o' }));
    const std::string_view text = "hello gzip";
    EXPECT_EQ(decompressBytes(fromHex("1f8b08080100000002ff612e74787400cb48cdc9c95748afca2c0000196ad2df0a000000"),
                  CompressionFormat::Gzip, 100),
        Bytes(text.begin(), text.end()));
}

// A gzip file may consist of several members in a row, and by default their contents are joined
// into one output.
TEST(DecompressBytes, ReadsConcatenatedGzipMembers)
{
    const Bytes first = core::compressBytes(core::bytesOf("first "), CompressionFormat::Gzip);
    const Bytes second = core::compressBytes(core::bytesOf("second"), CompressionFormat::Gzip);
    EXPECT_EQ(core::textOf(decompressBytes(concat(first, second), CompressionFormat::Gzip, 100)), "first second");
}

// The cap is inclusive: 1,048,576 zeros fit a cap of that size, while a cap one lower throws
// instead of returning a shortened result.
TEST(DecompressBytes, StopsAtTheOutputCap)
{
    const Bytes zeros(1 << 20, 0);
    for (const CompressionFormat format :
        { CompressionFormat::Raw, CompressionFormat::Zlib, CompressionFormat::Gzip }) {
        const Bytes bomb = core::compressBytes(zeros, format);
        EXPECT_EQ(decompressBytes(bomb, format, zeros.size()).size(), zeros.size());
        EXPECT_THROW((void)decompressBytes(bomb, format, zeros.size() - 1), core::OutputLimitExceeded);
        EXPECT_THROW((void)decompressBytes(bomb, format, 0), core::OutputLimitExceeded);
    }
}

// Expands to 10,485,760 bytes against a cap of 100,000. The sink may have received some pieces
// before the exception, so a caller must be ready to discard partial output.
TEST(Inflater, NeverHandsMoreThanTheCapToTheSink)
{
    const Bytes bomb = core::compressBytes(Bytes(10 << 20, 'a'), CompressionFormat::Gzip);
    std::size_t received = 0;
    core::Inflater inflater(CompressionFormat::Gzip, 100000);
    EXPECT_THROW(
        inflater.write(bomb, [&](core::ByteView piece) { received += piece.size(); }), core::OutputLimitExceeded);
    EXPECT_LE(received, 100000u);
}

TEST(DecompressBytes, RefusesDamagedOrIncompleteStreams)
{
    const Bytes good = core::compressBytes(core::bytesOf("some text that compresses"), CompressionFormat::Gzip);
    Bytes badCrc = good;
    // A gzip member ends with 8 bytes, the CRC-32 and then the length, 4 each. The sixth byte from
    // the end is therefore part of the CRC.
    badCrc.at(badCrc.size() - 6) ^= 0xff;
    Bytes badBody = good;
    // A gzip header without optional fields takes 10 bytes, so offset 12 falls into the compressed
    // data.
    badBody.at(12) ^= 0xff;
    const std::pair<const char*, Bytes> cases[] = {
        { "empty", {} },
        { "truncated", Bytes(good.begin(), good.end() - 4) },
        { "trailer mismatch", badCrc },
        { "damaged body", badBody },
        { "not gzip", core::compressBytes(core::bytesOf("zlib"), CompressionFormat::Zlib) },
        { "junk after the member", concat(good, Bytes { 0, 0, 0, 0 }) },
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_THROW((void)decompressBytes(bytes, CompressionFormat::Gzip, 1000), core::CorruptData) << name;
    }
}

// Without the Refused option, bytes behind a raw or zlib stream are ignored, whereas behind a gzip
// member anything that isn't another member counts as damage.
TEST(DecompressBytes, RawAndZlibStopAtTheEndOfTheirStream)
{
    for (const CompressionFormat format : { CompressionFormat::Raw, CompressionFormat::Zlib }) {
        const Bytes stream = core::compressBytes(core::bytesOf("stream"), format);
        EXPECT_EQ(core::textOf(decompressBytes(concat(stream, Bytes { 1, 2, 3 }), format, 1000)), "stream");
    }
}

TEST(DecompressBytes, ARefusedTailAllowsExactlyOneStream)
{
    const Bytes first = core::compressBytes(core::bytesOf("first "), CompressionFormat::Gzip);
    const Bytes second = core::compressBytes(core::bytesOf("second"), CompressionFormat::Gzip);
    Bytes wrongLength = first;
    // The last byte is the highest of the little-endian length, so flipping its lowest bit turns 6
    // into 16,777,222 while data and CRC still match.
    wrongLength.back() ^= 0x01;
    EXPECT_EQ(core::textOf(decompressBytes(first, CompressionFormat::Gzip, 100, core::InflateTail::Refused)), "first ");
    const std::pair<const char*, Bytes> cases[] = {
        { "two members", concat(first, second) },
        { "one trailing byte", concat(first, Bytes { 0 }) },
        { "wrong length in the trailer", wrongLength },
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_THROW(
            (void)decompressBytes(bytes, CompressionFormat::Gzip, 100, core::InflateTail::Refused), core::CorruptData)
            << name;
    }
    // Refused also changes raw and zlib, which by default would ignore the extra byte.
    for (const CompressionFormat format : { CompressionFormat::Raw, CompressionFormat::Zlib }) {
        const Bytes stream = core::compressBytes(core::bytesOf("stream"), format);
        EXPECT_THROW((void)decompressBytes(concat(stream, Bytes { 1 }), format, 1000, core::InflateTail::Refused),
            core::CorruptData);
    }
}

// The first write ends the stream without an error, because nothing follows yet. The refusal must
// therefore outlast that call, and even 0x1f, the byte a second member would start with, is
// rejected.
TEST(Inflater, ARefusedTailIsRefusedInALaterPieceToo)
{
    const Bytes member = core::compressBytes(core::bytesOf("member"), CompressionFormat::Gzip);
    core::Inflater inflater(CompressionFormat::Gzip, 100, core::InflateTail::Refused);
    inflater.write(member, [](core::ByteView) {});
    EXPECT_TRUE(inflater.ended());
    const Bytes extra { 0x1f };
    EXPECT_THROW(inflater.write(extra, [](core::ByteView) {}), core::CorruptData);
}

TEST(Inflater, AcceptsInputInAnyPieces)
{
    const std::string_view text = "a text long enough to be split in many small pieces of input";
    const Bytes compressed = core::compressBytes(core::bytesOf(text), CompressionFormat::Raw);
    Bytes output;
    core::Inflater inflater(CompressionFormat::Raw, 1000);
    for (const std::uint8_t byte : compressed) {
        // Checked before each byte, this shows that the end is reported only once the very last
        // byte has been written.
        EXPECT_FALSE(inflater.ended());
        // The view covers just the loop's own byte and is valid only during this call; the sink
        // copies each piece into output.
        inflater.write(core::ByteView(&byte, 1),
            [&](core::ByteView piece) { output.insert(output.end(), piece.begin(), piece.end()); });
    }
    EXPECT_TRUE(inflater.ended());
    // finish confirms that the input was complete, which it can do only after the last piece.
    EXPECT_NO_THROW(inflater.finish());
    EXPECT_EQ(inflater.totalOutput(), text.size());
    EXPECT_EQ(core::textOf(output), text);
}

} // namespace
