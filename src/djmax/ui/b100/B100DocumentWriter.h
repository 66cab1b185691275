#pragma once

#include "djmax/ui/b100/B100Document.h"
#include "djmax/ui/b100/B100Scene.h"

#include <filesystem>
#include <functional>

namespace djmax::ui {

/// Rows per band: the most of the image held in memory at once.
inline constexpr std::int32_t kB100BandRows = 512;
/// Rows per preview region; the file can be read from the start of each one.
inline constexpr std::int32_t kB100RegionRows = 1024;

/// Renders the B100 image of `scene` band by band and streams it into a new PNG file
/// "b100-<UUID>.png" in `directory` (made when missing). The file is written as "<name>.part" and
/// renamed once complete, so a file of that name is always whole. After each band `progress` gets
/// min(band top + 512, height) × 100 ÷ height on the calling worker. On any failure or cancellation
/// nothing is left behind and the failure passes on. Blocks; worker thread.
[[nodiscard]] B100Document writeB100Document(
    const std::filesystem::path& directory, const B100Scene& scene, const std::function<void(int percent)>& progress);

} // namespace djmax::ui
