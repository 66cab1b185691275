#pragma once

#include <cstdint>

namespace core {

/// A place in a PNG's image data where inflating can start afresh: the compressed data of row `row`
/// begins `skip` bytes into the data of the IDAT chunk whose header lies at file offset `chunkOffset`,
/// and needs nothing that came before (the writer reset the compressor's window there).
struct PngRestart {
    std::int32_t row = 0;
    std::uint64_t chunkOffset = 0;
    std::uint32_t skip = 0;

    friend bool operator==(const PngRestart&, const PngRestart&) = default;
};

} // namespace core
