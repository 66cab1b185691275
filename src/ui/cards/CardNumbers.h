#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cards {

/// `value` in fixed point with `decimals` digits (half up), the integer digits grouped in threes
/// with ",": 1234567.891 with 2 gives "1,234,567.89".
[[nodiscard]] std::string groupedNumber(std::int32_t decimals, double value);

/// The decimal digits of `value` grouped in threes with ",": 1234567 gives "1,234,567".
[[nodiscard]] std::string groupedInteger(std::int64_t value);

/// The calendar date of `epochMillis` in the system's time zone, "yyyy-MM-dd".
[[nodiscard]] std::string cardDateText(std::int64_t epochMillis);

/// The same in the zone named `zoneId` ("Asia/Shanghai").
[[nodiscard]] std::string cardDateText(std::int64_t epochMillis, std::string_view zoneId);

} // namespace cards
