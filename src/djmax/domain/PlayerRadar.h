#pragma once

#include "djmax/domain/PlayerRadarAxis.h"
#include "djmax/domain/Record.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace djmax {

struct Catalog;
struct RadarData;

/// The player radar of one key mode.
struct PlayerRadar {
    std::int32_t mode = 0;
    /// One per axis of the key mode, in RADAR_AXES order.
    std::vector<PlayerRadarAxis> axes;
    /// How many of the player's records contributed.
    std::int32_t charts = 0;
    /// How many catalog charts of the key mode have usable feature data.
    std::int32_t available = 0;

    [[nodiscard]] bool operator==(const PlayerRadar& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

/// How strongly the player's best DJ POWER results cover each pattern feature of key mode
/// `mode` (4, 5, 6 or 8, else core::InvalidArgument), next to the same measure over the whole
/// catalog played perfectly.
[[nodiscard]] PlayerRadar playerRadar(
    const Catalog& catalog, const RadarData& radar, std::span<const Record> records, std::int32_t mode);

} // namespace djmax
