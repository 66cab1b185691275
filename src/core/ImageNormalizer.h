#pragma once

#include "core/Bytes.h"

#include <cstdint>
#include <memory>

namespace core {

/// The largest image data normalizeImage takes, and the largest PNG it gives: 32 MiB.
inline constexpr std::size_t kMaxNormalizedImageBytes = 32ull * 1024 * 1024;
/// The range of normalizeImage's `maxPixelSize`.
inline constexpr std::int32_t kMinNormalizedSide = 1;
inline constexpr std::int32_t kMaxNormalizedSide = 4096;
/// The most pixels an image may declare in its header: 64 Mi, the decoder's own pixel cap.
inline constexpr std::uint64_t kMaxNormalizedSourcePixels = 64ull * 1024 * 1024;

/// Turns PNG, JPEG or WebP data into an upright PNG whose longer side is at most `maxPixelSize`,
/// keeping the aspect ratio; a smaller image keeps its size. The EXIF orientation is applied to
/// the pixels (the PNG carries none), and the pixels are scaled while they are decoded where the
/// codec can, so a large photo is never held at full size. Blocking and CPU-heavy: never on
/// Main; inside a task it ends with the task's cancellation.
///
/// The checks, in this order, each failing before any later work:
/// - more than kMaxNormalizedImageBytes of data: InvalidArgument ("Failed requirement.");
/// - `maxPixelSize` outside 1..4096: InvalidArgument ("Failed requirement.");
/// - no data at all: InvalidState ("无法读取图片");
/// - data no decoder reads, or a damaged header: InvalidState ("图片格式暂不支持");
/// - a header declaring more than kMaxNormalizedSourcePixels pixels: InvalidArgument
///   ("Failed requirement."), before any pixel memory is taken;
/// - damaged pixel data: InvalidState ("图片格式暂不支持");
/// - memory running out on the way: InvalidState ("内存不足，无法处理图片");
/// - no PNG can be written: InvalidState ("无法转换图片");
/// - a PNG of more than kMaxNormalizedImageBytes: InvalidArgument ("Failed requirement.").
[[nodiscard]] Bytes normalizeImage(ByteView data, std::int32_t maxPixelSize);

/// An upright picture as decodeUprightImage gives it: `width` × `height` words laid out as a
/// Bitmap's pixels (premultiplied 0xAARRGGBB).
struct UprightImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::unique_ptr<std::uint32_t[]> pixels;
};

/// The pixels normalizeImage encodes, for callers that write another format: the same checks and
/// failures up to the decode (memory running out included), without the PNG.
[[nodiscard]] UprightImage decodeUprightImage(ByteView data, std::int32_t maxPixelSize);

} // namespace core
