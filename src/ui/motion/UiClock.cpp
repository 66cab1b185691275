/*
 * Counts whole milliseconds from the first call, which sets the zero point.
 */
#include "ui/motion/UiClock.h"

#include <chrono>

namespace motion {

std::int64_t elapsedUiMillis()
{
    using Clock = std::chrono::steady_clock;
    // Initialised once, even if several threads make the first call together.
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

} // namespace motion
