#pragma once

#include <cstdint>

namespace djmax::ui {

// The preview's zoom: 1 fits the list's width; it steps by 0.5 between 1 and max(3, the pixel scale),
// the zoom at which one image pixel falls on one screen pixel.

/// documentWidth ÷ (boxWidth in dp × device pixels per dp), at least 1.
[[nodiscard]] double b100PixelScale(std::int32_t documentWidth, double boxWidth, double devicePixelRatio);

[[nodiscard]] double b100ZoomIn(double zoom, double pixelScale);
[[nodiscard]] double b100ZoomOut(double zoom);

/// The pixel width a region is decoded for at `zoom` in a box `boxPixels` wide: the integer part,
/// at least 1, saturating; a value that is not a number gives 1.
[[nodiscard]] std::int32_t b100TargetWidth(double zoom, double boxPixels);

} // namespace djmax::ui
