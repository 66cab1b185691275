#pragma once

#include "djmax/ui/b100/B100Scene.h"

#include <QImage>

#include <cstdint>

namespace djmax::ui {

class B100ImageCache;

/// Draws rows bandTop … bandTop + bandRows − 1 of the B100 image (fewer at the bottom) into a new
/// image of the output width: the background, the header and statistics (only in bands that reach
/// them), both board halves and the footer. Every band draws in the whole picture's coordinates, so
/// bands join without seams. Ends with the running task's cancellation; throws std::bad_alloc when
/// the band does not fit memory.
[[nodiscard]] QImage renderB100(
    const B100Scene& scene, B100ImageCache& images, std::int32_t bandRows, std::int32_t bandTop);

} // namespace djmax::ui
