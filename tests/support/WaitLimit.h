#pragma once

#include <chrono>

namespace testing_support {

/// `limit` of real time as a wait in this build may take it: a sanitizer build runs several times
/// slower (more so on a machine of two cores), so its waits stretch by as much. A fault still fails
/// the test rather than hanging it.
[[nodiscard]] constexpr std::chrono::milliseconds waitLimit(std::chrono::milliseconds limit)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return limit * 4;
#else
    return limit;
#endif
}

} // namespace testing_support
