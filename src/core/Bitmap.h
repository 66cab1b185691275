#pragma once

#include <cstdint>
#include <vector>

namespace core {

/// A decoded image: rows top to bottom without padding, one 32-bit word per pixel holding
/// 0xAARRGGBB with premultiplied alpha, in host byte order (bytes B, G, R, A on little-endian
/// machines) — the layout of QImage::Format_ARGB32_Premultiplied, so the UI wraps it without
/// converting.
struct Bitmap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    /// width × height pixels.
    std::vector<std::uint32_t> pixels;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

} // namespace core
