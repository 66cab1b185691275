/*
 * Compresses a stream through zlib in fixed-size pieces handed to a sink. Writing, restart points
 * and finishing share one loop, run, and differ only in the flush mode they give it. The zlib
 * state, gzip header and output piece sit together on the heap for the life of the Deflater.
 */
#include "core/Deflater.h"

#include "core/Failure.h"

#include <algorithm>
#include <array>
#include <zlib.h>

namespace core {

// zlib keeps pointers into the stream record and the gzip header, so both stay at one address.
struct Deflater::Stream {
    z_stream zlib {};
    gz_header header {};
    std::array<std::uint8_t, kCompressionPieceSize> piece {};
    bool finished = false;
};

Deflater::Deflater(CompressionFormat format, int level)
    : stream_(std::make_unique<Stream>())
{
    check(deflateInit2(&stream_->zlib, level, Z_DEFLATED, zlibWindowBits(format), 8, Z_DEFAULT_STRATEGY) == Z_OK);
    if (format == CompressionFormat::Gzip) {
        // No time, no name, operating system 0: equal input gives equal bytes on every device.
        stream_->header.os = 0;
        check(deflateSetHeader(&stream_->zlib, &stream_->header) == Z_OK);
    }
}

Deflater::~Deflater()
{
    deflateEnd(&stream_->zlib);
}

void Deflater::write(ByteView input, const Sink& sink)
{
    run(input, Z_NO_FLUSH, sink);
}

void Deflater::restartPoint(const Sink& sink)
{
    run({}, Z_FULL_FLUSH, sink);
}

void Deflater::finish(const Sink& sink)
{
    run({}, Z_FINISH, sink);
    stream_->finished = true;
}

void Deflater::run(ByteView input, int flush, const Sink& sink)
{
    // Once finish has completed, every further call fails here, a second finish included.
    check(!stream_->finished);
    z_stream& zlib = stream_->zlib;
    // The body runs once even for empty input, so a flush or finish without data still reaches
    // deflate.
    do {
        // zlib counts input in 32-bit units; larger inputs go in slices.
        const std::size_t slice = std::min<std::size_t>(input.size(), 1u << 30);
        zlib.next_in = const_cast<Bytef*>(input.data());
        zlib.avail_in = static_cast<uInt>(slice);
        input = input.subspan(slice);
        // Only the last slice carries the flush: 2.5 GiB goes in as 1, 1 and 0.5 GiB, the first
        // two with Z_NO_FLUSH.
        const int sliceFlush = input.empty() ? flush : Z_NO_FLUSH;
        int result = Z_OK;
        do {
            zlib.next_out = stream_->piece.data();
            zlib.avail_out = static_cast<uInt>(kCompressionPieceSize);
            result = deflate(&zlib, sliceFlush);
            // Z_BUF_ERROR only means that no progress was possible, as when the previous round
            // filled the piece exactly and nothing was left.
            check(result == Z_OK || result == Z_STREAM_END || result == Z_BUF_ERROR);
            const std::size_t produced = kCompressionPieceSize - zlib.avail_out;
            if (produced > 0) {
                sink(ByteView(stream_->piece.data(), produced));
            }
        } while (zlib.avail_out == 0 || (sliceFlush == Z_FINISH && result != Z_STREAM_END));
    } while (!input.empty());
}

Bytes compressBytes(ByteView bytes, CompressionFormat format)
{
    Bytes output;
    const auto append = [&output](ByteView piece) { output.insert(output.end(), piece.begin(), piece.end()); };
    Deflater deflater(format);
    deflater.write(bytes, append);
    deflater.finish(append);
    return output;
}

} // namespace core
