#pragma once

#include "core/text/LocalDate.h"

#include <compare>
#include <cstdint>

namespace core::text {

/// A date and a wall-clock time without a zone.
struct LocalDateTime {
    LocalDate date;
    std::int32_t hour = 0; ///< 0–23
    std::int32_t minute = 0; ///< 0–59
    std::int32_t second = 0; ///< 0–59
    std::int32_t nanosecond = 0; ///< 0–999 999 999

    auto operator<=>(const LocalDateTime&) const = default;
};

} // namespace core::text
