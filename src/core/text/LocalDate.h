#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core::text {

/// A date of the proleptic Gregorian calendar (the ISO calendar), without a zone.
struct LocalDate {
    std::int32_t year = 1970;
    std::int32_t month = 1; ///< 1–12
    std::int32_t day = 1; ///< 1–31, valid for the month

    auto operator<=>(const LocalDate&) const = default;

    /// The date `epochDay` days after 1970-01-01; fails (InvalidArgument) past a 32-bit year.
    [[nodiscard]] static LocalDate ofEpochDay(std::int64_t epochDay);

    /// Days from 1970-01-01 to this date (negative before it).
    [[nodiscard]] std::int64_t toEpochDay() const noexcept;

    /// This date moved by `days` days.
    [[nodiscard]] LocalDate plusDays(std::int64_t days) const;

    /// This date moved by `months` calendar months; a day past the new month's end becomes
    /// its last day (2024-01-31 plus one month is 2024-02-29).
    [[nodiscard]] LocalDate plusMonths(std::int64_t months) const;

    /// The ISO text: "yyyy-MM-dd" for years 0–9999; other years in the expanded form with a
    /// sign and at least four digits ("+10000-01-01", "-0001-12-31").
    [[nodiscard]] std::string toIsoText() const;
};

/// True for a leap year of the proleptic Gregorian calendar.
[[nodiscard]] constexpr bool isLeapYear(std::int64_t year) noexcept
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

/// Days in `month` (1–12) of `year`.
[[nodiscard]] int daysInMonth(std::int64_t year, int month) noexcept;

namespace detail {
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) noexcept
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
} // namespace detail

/// Days from 1970-01-01 to a valid date given by its fields (years within ±1e12).
// After Howard Hinnant's days_from_civil, on eras of 400 years so that negative years
// need no special case.
[[nodiscard]] constexpr std::int64_t epochDayOf(std::int64_t year, int month, int day) noexcept
{
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = detail::floorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

/// Reads exactly "yyyy-MM-dd" (four ASCII digits, two, two, joined by "-") naming a real
/// date; anything else, such as "2023-02-29", "2024-1-05" or a trailing blank, gives nothing.
[[nodiscard]] std::optional<LocalDate> parseIsoDate(std::string_view text) noexcept;

} // namespace core::text
