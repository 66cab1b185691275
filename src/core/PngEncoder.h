#pragma once

#include "core/Bitmap.h"
#include "core/Bytes.h"

#include <cstddef>
#include <optional>

namespace core {

/// Encodes `image` (premultiplied, see Bitmap) as an 8-bit sRGB PNG without metadata: RGBA with
/// straight alpha when some pixel is not opaque, else RGB. Favours speed over size (the fastest
/// deflate level, one filter). Nothing when the encoded data would pass `maxBytes`; encoding
/// stops there. Throws Failure when libpng refuses, std::bad_alloc when memory runs out.
[[nodiscard]] std::optional<Bytes> encodePng(const Bitmap& image, std::size_t maxBytes);

} // namespace core
