#pragma once

#include "core/Bitmap.h"
#include "core/Bytes.h"

#include <cstddef>
#include <optional>

namespace core {

/// Encodes `image` (premultiplied, see Bitmap) as an 8-bit sRGB PNG without metadata: RGBA with
/// straight alpha when some pixel is not opaque, else RGB. Favours speed over size: every row
/// takes the Sub filter, and libdeflate's fastest level packs them. The image is taken by value
/// and released once its rows are filtered, so a caller that moves it in never holds both.
/// Nothing when the PNG would be larger than `maxBytes`. Throws std::bad_alloc when memory runs
/// out, Failure when the compressor cannot be made.
[[nodiscard]] std::optional<Bytes> encodePng(Bitmap image, std::size_t maxBytes);

} // namespace core
