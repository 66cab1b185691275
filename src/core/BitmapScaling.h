#pragma once

#include "core/Bitmap.h"

#include <cstdint>

namespace core {

/// `source` reduced by the power-of-two `factor` to (width div factor) × (height div factor),
/// each side at least 1, every target pixel the average of a factor × factor block (fewer along
/// a side shorter than `factor`). Each block is centred on the part of the source its target pixel
/// stands for, so the few pixels that the truncation leaves over are skipped across the image
/// rather than cut from one edge.
[[nodiscard]] Bitmap downscaleBitmap(const Bitmap& source, std::int32_t factor);

} // namespace core
