/*
 * Reads the standard clocks in milliseconds and blocks a thread until a steady-clock deadline or a
 * stop request.
 */
#include "core/async/SystemClock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace core {

std::int64_t SystemClock::wallMillis() const
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::int64_t SystemClock::monotonicMillis() const
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

bool SystemClock::waitUntil(std::int64_t deadline, std::stop_token stop)
{
    using std::chrono::steady_clock;
    // The largest deadline the steady clock can represent, in milliseconds. With signed 64-bit
    // nanosecond ticks that is 9,223,372,036,854; converting a larger deadline to ticks would
    // overflow, so such a wait has no time limit and ends only on a stop.
    constexpr auto latest = std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::duration::max());
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // Nothing notifies `wake` but the stop request, so the wait ends at the deadline or on the stop.
    if (deadline >= latest.count()) {
        wake.wait(lock, stop, [] { return false; });
    } else {
        const steady_clock::time_point until { std::chrono::milliseconds(deadline) };
        wake.wait_until(lock, stop, until, [] { return false; });
    }
    // A stop that arrives just as the deadline passes still gives false.
    return !stop.stop_requested();
}

SystemClock& systemClock()
{
    static SystemClock clock;
    return clock;
}

} // namespace core
