#pragma once

#include <cstdint>
#include <stop_token>

namespace core {

/// The app's time seam: wall-clock and monotonic milliseconds, and a wait on the monotonic time line.
/// Tests put a clock of their own in its place, so nothing time-based needs real sleeping there.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the Unix epoch, for timestamps and freshness.
    [[nodiscard]] virtual std::int64_t wallMillis() const = 0;

    /// Milliseconds on a time line that never goes back, for throttles, back-offs and time-outs.
    [[nodiscard]] virtual std::int64_t monotonicMillis() const = 0;

    /// Blocks until monotonicMillis() reaches `deadline` (true) or `stop` is requested first (false).
    virtual bool waitUntil(std::int64_t deadline, std::stop_token stop) = 0;
};

} // namespace core
