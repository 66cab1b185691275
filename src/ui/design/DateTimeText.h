#pragma once

#include "core/text/LocalDateTime.h"

#include <cstdint>
#include <string>

// Short local date and time texts in the device's current zone, read afresh at every call;
// the same numeric form in every locale.

namespace design {

/// The wall-clock date and time of the instant in the device's current zone.
[[nodiscard]] core::text::LocalDateTime localDateTime(std::int64_t epochMillis);

/// "2024-03-05 07:04"; years outside 0–9999 in the ISO expanded form ("+10000-01-01 00:00").
[[nodiscard]] std::string formatDateTime(std::int64_t epochMillis);

/// "03-05 07:04".
[[nodiscard]] std::string formatMonthDayTime(std::int64_t epochMillis);

/// "03-05".
[[nodiscard]] std::string formatMonthDay(std::int64_t epochMillis);

} // namespace design
