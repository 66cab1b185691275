#pragma once

#include "osu/data/BeatmapFile.h"

#include <cstdint>

namespace osu {

/// Where a difficulty given by id comes from.
class BeatmapSource {
public:
    virtual ~BeatmapSource() = default;

    /// The osu!mania difficulty `id`. Blocks its worker (never Main) and ends with the task's
    /// cancellation; every failure is a BeatmapException whose message is shown unchanged.
    [[nodiscard]] virtual BeatmapFile download(std::int64_t id) = 0;
};

} // namespace osu
