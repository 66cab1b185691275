#pragma once

#include <cstdint>

namespace motion {

/// Whole milliseconds on the monotonic clock since the UI services were first used; only the
/// difference of two readings means anything. Never decreases; any thread.
[[nodiscard]] std::int64_t elapsedUiMillis();

} // namespace motion
