#pragma once

#include "core/png/PngRestart.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace core {

/// Decoded pixels: straight red, green, blue, alpha bytes, rows top to bottom without padding.
struct RgbaPixels {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> bytes;
};

/// The reduction for showing an image `width` pixels wide at `targetWidth`: the largest power of
/// two f for which width ÷ f (integer division) is still at least `targetWidth`; 1 when even
/// halving would fall below it.
[[nodiscard]] std::int32_t regionReduction(std::int32_t width, std::int32_t targetWidth);

/// Reads rows top … top + count − 1 of the PNG `file`, an image of width × height pixels as
/// PngStreamWriter writes them (8-bit RGBA, filter type 0, no interlacing; anything else is
/// refused), keeping every f-th pixel of every f-th row for f = regionReduction(width,
/// targetWidth): ceil(width ÷ f) × ceil(count ÷ f) pixels. Only the image data up to the region's
/// last row is inflated; with `restarts` it starts at the last restart point at or above `top`
/// instead of at the first row. Blocks; ends with the running task's cancellation.
///
/// Throws InvalidArgument for a region outside the image or a chunk over 1 MiB, InvalidState for a
/// file that is not such a PNG of that size or whose data ends before the region does, IoError when
/// the file cannot be read or ends inside a chunk, std::bad_alloc when the pixels do not fit memory.
[[nodiscard]] RgbaPixels readPngRegion(const std::filesystem::path& file, std::int32_t width, std::int32_t height,
    std::int32_t top, std::int32_t count, std::int32_t targetWidth, std::span<const PngRestart> restarts = {});

} // namespace core
