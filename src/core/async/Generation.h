#pragma once

#include <atomic>
#include <cstdint>

namespace core {

/// A counter that makes earlier work stale: work takes the current number when it starts and publishes only
/// while that number is still current; the owner advances it whenever the work's premise changes.
class Generation {
public:
    /// Makes every number taken so far stale; returns the new current number.
    std::uint64_t advance() noexcept { return value_.fetch_add(1, std::memory_order_acq_rel) + 1; }

    [[nodiscard]] std::uint64_t current() const noexcept { return value_.load(std::memory_order_acquire); }

    [[nodiscard]] bool isCurrent(std::uint64_t taken) const noexcept { return taken == current(); }

private:
    std::atomic<std::uint64_t> value_ { 0 };
};

} // namespace core
