#pragma once

#include "core/Bitmap.h"
#include "core/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace core {

/// Encodes `image` (premultiplied, see Bitmap) as an 8-bit sRGB PNG without metadata: RGBA with
/// straight alpha when some pixel is not opaque, else RGB. Favours speed over size: every row
/// takes the Sub filter, and libdeflate's fastest level packs them. The image is taken by value
/// and released once its rows are filtered, so a caller that moves it in never holds both.
/// Nothing when the PNG would be larger than `maxBytes`. Throws std::bad_alloc when memory runs
/// out, Failure when the compressor cannot be made.
[[nodiscard]] std::optional<Bytes> encodePng(Bitmap image, std::size_t maxBytes);

/// As encodePng(Bitmap), from `width` × `height` words laid out as a Bitmap's pixels, which it
/// takes over: they are filtered in place and released as early.
[[nodiscard]] std::optional<Bytes> encodePng(
    std::int32_t width, std::int32_t height, std::unique_ptr<std::uint32_t[]> pixels, std::size_t maxBytes);

} // namespace core
