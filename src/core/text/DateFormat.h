#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core::text {

class Zone;

/// Writes the instant `epochMillis` with an ICU date pattern (Unicode date-field symbols,
/// "yyyy-MM-dd HH:mm") in `zone`, with the conventions of the locale `localeId` ("zh_CN").
/// Like the platform formatter, ICU takes any pattern (unknown letters write nothing).
/// Formatters are kept per thread, so repeated calls are cheap.
[[nodiscard]] std::string formatEpochMillis(
    std::int64_t epochMillis, std::string_view pattern, const Zone& zone, std::string_view localeId);

} // namespace core::text
