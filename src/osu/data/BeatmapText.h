#pragma once

#include "core/Bytes.h"

#include <cstddef>
#include <optional>
#include <string>

namespace osu {

/// The largest .osu file read or downloaded: 16 MiB.
inline constexpr std::size_t kMaxBeatmapBytes = 16'777'216;

/// The .osu text of a file's bytes: 1 byte to 16 MiB, decoded as UTF-8 (ill-formed bytes become
/// U+FFFD), one leading byte-order mark removed; none unless parseBeatmapHeader accepts it.
[[nodiscard]] std::optional<std::string> decodeBeatmapText(core::ByteView bytes);

} // namespace osu
