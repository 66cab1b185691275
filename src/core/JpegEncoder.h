#pragma once

#include "core/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace core {

/// Encodes `width` × `height` words laid out as a Bitmap's pixels (premultiplied 0xAARRGGBB) as
/// a baseline JPEG at `quality` (1..100) through libjpeg-turbo, flattened onto white: what was
/// transparent comes out white. Carries nothing but the pixels (a JFIF header, no Exif or
/// colour profile). Nothing when the JPEG would be larger than `maxBytes`; it stops writing as
/// soon as it passes that. Rows are encoded straight from `pixels`, a few at a time, so only the
/// output grows. Inside a task it ends with the task's cancellation. Throws InvalidArgument for
/// sides below 1 or a quality outside 1..100, InvalidState when libjpeg fails, std::bad_alloc
/// when memory runs out.
[[nodiscard]] std::optional<Bytes> encodeJpeg(
    std::int32_t width, std::int32_t height, const std::uint32_t* pixels, std::int32_t quality, std::size_t maxBytes);

} // namespace core
