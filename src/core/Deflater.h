#pragma once

#include "core/Bytes.h"
#include "core/CompressionFormat.h"

#include <functional>
#include <memory>

namespace core {

/// A streaming deflate compressor (zlib). Output goes to a sink in pieces of at most 64 KiB.
class Deflater {
public:
    /// Receives each piece of compressed output; the view is valid during the call only.
    using Sink = std::function<void(ByteView)>;

    /// zlib's default level (6).
    static constexpr int kDefaultLevel = -1;

    /// Starts a stream with a 32 KiB window, memory level 8 and the default strategy.
    explicit Deflater(CompressionFormat format, int level = kDefaultLevel);
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    /// Compresses `input`; output comes as zlib releases it, without flush points.
    void write(ByteView input, const Sink& sink);

    /// Hands over all output so far and resets the window (a full flush): the data written after it
    /// can be inflated on its own, as a raw stream, starting at the next output byte.
    void restartPoint(const Sink& sink);

    /// Ends the stream and hands over the rest of the output. Nothing may be written afterwards.
    void finish(const Sink& sink);

private:
    struct Stream;
    void run(ByteView input, int flush, const Sink& sink);

    std::unique_ptr<Stream> stream_;
};

/// `bytes` compressed as one stream of `format` at zlib's default level.
[[nodiscard]] Bytes compressBytes(ByteView bytes, CompressionFormat format);

} // namespace core
