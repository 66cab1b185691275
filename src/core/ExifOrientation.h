#pragma once

#include "core/Bytes.h"

#include <cstdint>

namespace core {

/// The EXIF orientation of an encoded image: 1 (stored upright) to 8, read from the Exif block of
/// a JPEG (APP1), a PNG (eXIf chunk) or a WebP (EXIF chunk). 1 when there is no block, no
/// orientation tag, a value outside 1..8 or anything damaged on the way: a picture is never
/// refused for its metadata.
[[nodiscard]] std::int32_t exifOrientation(ByteView encoded) noexcept;

/// The orientation tag of a TIFF structure (the body of an Exif block), as above.
[[nodiscard]] std::int32_t tiffOrientation(ByteView tiff) noexcept;

} // namespace core
