/*
 * Reads the system clock and cuts its finer ticks down to whole milliseconds.
 */
#include "core/CurrentTime.h"

#include <chrono>

namespace core {

std::int64_t currentTimeMillis()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

} // namespace core
