#pragma once

#include <cstdint>

namespace core {

/// Wall-clock milliseconds since 1970-01-01T00:00:00Z, truncated toward zero. It follows the
/// system clock, so it jumps (also backwards) when the clock is set; intervals use a monotonic clock.
[[nodiscard]] std::int64_t currentTimeMillis();

} // namespace core
