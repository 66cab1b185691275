#pragma once

#include "core/Bitmap.h"
#include "core/Bytes.h"

#include <cstdint>

namespace core {

/// The most pixel memory one decode may take: 8192 × 8192 pixels of 4 bytes, the largest
/// limit the app passes. Refused from the header, before anything is allocated.
inline constexpr std::uint64_t kMaxBitmapBytes = 256ull * 1024 * 1024;

/// Decodes a PNG, JPEG or WebP image under two limits. Each side must lie in 1..`limit` and the
/// pixels within kMaxBitmapBytes, checked from the header alone; otherwise InvalidArgument
/// ("Failed requirement."). The image is then reduced by the smallest power of two f for which
/// both width div f and height div f are at most `maxSide` (each reduced side at least 1).
/// Bytes that no codec reads fail with a Failure before any size check. `maxSide` and `limit`
/// must be at least 1.
[[nodiscard]] Bitmap decodeBitmap(ByteView bytes, std::int32_t maxSide, std::int32_t limit);

} // namespace core
