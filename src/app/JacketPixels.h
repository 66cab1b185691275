#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace images {
class ImageLoaders;
}

namespace app {

/// The side a jacket is sampled at: small enough that the colours stay few and cheap to walk.
inline constexpr int kJacketSampleSide = 12;

/// The colours of the image at `url`, loaded by the process's loader toward 12 × 12 pixels: each
/// pixel as 32-bit ARGB (not premultiplied), column by column (every row of column 0, then column
/// 1, …). None when the image cannot be loaded. Blocks; worker threads only. A cancellation of the
/// running task passes through, since its caller is gone anyway.
[[nodiscard]] std::optional<std::vector<std::uint32_t>> jacketPixels(
    images::ImageLoaders& loaders, const std::string& url);

} // namespace app
