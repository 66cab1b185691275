#pragma once

#include "core/async/Clock.h"

namespace core {

/// The real clock: the system's wall clock and its steady clock.
class SystemClock final : public Clock {
public:
    [[nodiscard]] std::int64_t wallMillis() const override;
    [[nodiscard]] std::int64_t monotonicMillis() const override;
    bool waitUntil(std::int64_t deadline, std::stop_token stop) override;
};

/// The process-wide system clock. It holds no state, so one shared instance is harmless.
[[nodiscard]] SystemClock& systemClock();

} // namespace core
