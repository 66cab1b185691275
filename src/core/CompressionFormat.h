#pragma once

#include <cstddef>

namespace core {

/// The framing around a deflate stream (RFC 1951).
enum class CompressionFormat {
    /// The bare stream, as ZIP entries hold it.
    Raw,
    /// RFC 1950: two header bytes and an Adler-32, as PNG image data holds it.
    Zlib,
    /// RFC 1952: a gzip member; the writer makes a fixed header (no time, no name, system 0).
    Gzip,
};

/// The most output that Deflater and Inflater hand to their sink at once.
inline constexpr std::size_t kCompressionPieceSize = 65536;

/// zlib's `windowBits` for a 32 KiB window framed as `format`.
[[nodiscard]] int zlibWindowBits(CompressionFormat format);

} // namespace core
