/*
 * Maps level and difficulty to an index, and the index linearly to points.
 */
#include "djmax/domain/TheoreticalDjPower.h"

#include "core/Failure.h"
#include "djmax/domain/KeyModes.h"

namespace djmax {

double theoreticalDjPower(std::int32_t level, std::string_view difficulty)
{
    core::require(level >= 1 && level <= 15 && patternIndex(difficulty).has_value());
    std::int32_t index = 2 * level;
    if (difficulty == "SC") {
        // SC level 8 gives index 30 and 68.91, level 9 gives 32 and 73.35, level 15 gives 44 and
        // 99.99.
        index = level < 9 ? level + 22 : 2 * level + 14;
    }
    return static_cast<double>(index * 222 + 231) / 100.0;
}

} // namespace djmax
