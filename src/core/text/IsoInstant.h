#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace core::text {

/// An instant read from ISO-8601 text: whole seconds since 1970-01-01T00:00:00Z (rounded
/// toward the past) and the nanoseconds after them.
struct IsoInstant {
    std::int64_t epochSecond = 0;
    std::int32_t nanosecond = 0; ///< 0–999 999 999

    bool operator==(const IsoInstant&) const = default;

    /// Milliseconds since the epoch, rounded toward the past (digits past the third
    /// fraction digit are dropped); saturates at the 64-bit limits.
    [[nodiscard]] std::int64_t epochMillis() const noexcept;
};

/// Reads a whole text as an ISO-8601 instant with a mandatory offset, strictly:
///  - year: four ASCII digits, optionally after "-"; or "+"/"-" and five to ten digits, a
///    ten-digit year beginning with 0 or 1 ("+2024" is refused);
///  - "-MM-dd", then "T" or "t", then "HH:mm:ss" (seconds are mandatory);
///  - optionally "." and one to nine fraction digits;
///  - offset "Z", "z", or a sign with hh, hh:mm or hh:mm:ss, within ±18:00.
/// Month, day (leap years included), hour 0–23, minutes and seconds 0–59 are checked.
/// No blanks, no other digits than ASCII, nothing before or after; else nothing.
[[nodiscard]] std::optional<IsoInstant> parseIsoInstant(std::string_view text) noexcept;

} // namespace core::text
