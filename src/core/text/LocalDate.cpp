/*
 * Does calendar arithmetic by converting between dates and plain counts. Adding days goes through
 * the epoch day and back, while adding months goes through a running month index and then shortens
 * the day to fit. Results must keep their year within 32 bits, which require enforces before a
 * date is built. The text functions write any such year but read back only the plain ten-character
 * form.
 */
#include "core/text/LocalDate.h"

#include "core/Failure.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace core::text {
namespace {

using detail::floorDiv;

constexpr std::int64_t firstEpochDay = epochDayOf(std::numeric_limits<std::int32_t>::min(), 1, 1);
constexpr std::int64_t lastEpochDay = epochDayOf(std::numeric_limits<std::int32_t>::max(), 12, 31);

// The caller must make sure that at + 1 is inside the text.
bool twoDigits(std::string_view text, std::size_t at, int& value) noexcept
{
    const char high = text[at];
    const char low = text[at + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') {
        return false;
    }
    value = (high - '0') * 10 + (low - '0');
    return true;
}

} // namespace

int daysInMonth(std::int64_t year, int month) noexcept
{
    static constexpr int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    // The month must be 1 to 12, as it indexes the table directly.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// The inverse of epochDayOf, after Hinnant's civil_from_days.
LocalDate LocalDate::ofEpochDay(std::int64_t epochDay)
{
    require(epochDay >= firstEpochDay && epochDay <= lastEpochDay);
    // Shifts the count to start at 0000-03-01, so a leap day falls at the end of its year. Epoch
    // day 0 gives era 4, day 135080 of the era, year 369, day 306 of that year and month 10 from
    // March, which is 1970-01-01.
    const std::int64_t z = epochDay + 719468;
    // Rounding down keeps dayOfEra within 0 to 146096 for days before the shifted start too.
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return LocalDate { static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
        static_cast<std::int32_t>(day) };
}

std::int64_t LocalDate::toEpochDay() const noexcept
{
    return epochDayOf(year, month, day);
}

LocalDate LocalDate::plusDays(std::int64_t days) const
{
    std::int64_t target = 0;
    // The sum is checked first, since an overflowed target could not be range-checked.
    require(!__builtin_add_overflow(toEpochDay(), days, &target));
    return ofEpochDay(target);
}

LocalDate LocalDate::plusMonths(std::int64_t months) const
{
    std::int64_t monthIndex = 0;
    require(!__builtin_add_overflow(static_cast<std::int64_t>(year) * 12 + (month - 1), months, &monthIndex));
    // Index -1 must be month 12 of year -1; division toward zero would give year 0 and month 0.
    const std::int64_t newYear = floorDiv(monthIndex, 12);
    require(newYear >= std::numeric_limits<std::int32_t>::min() && newYear <= std::numeric_limits<std::int32_t>::max());
    const int newMonth = static_cast<int>(monthIndex - newYear * 12) + 1;
    // 2024-01-31 plus one month lands in February, so the day becomes min(31, 29) = 29.
    const int newDay = std::min(day, daysInMonth(newYear, newMonth));
    return LocalDate { static_cast<std::int32_t>(newYear), newMonth, newDay };
}

std::string LocalDate::toIsoText() const
{
    char buffer[32];
    char* out = buffer;
    // Widened before negating, because the smallest 32-bit year has no positive 32-bit
    // counterpart.
    const std::int64_t absYear = year < 0 ? -static_cast<std::int64_t>(year) : year;
    if (year < 0) {
        *out++ = '-';
    } else if (year > 9999) {
        *out++ = '+';
    }
    if (absYear < 1000) {
        // Pads to four digits: 45 is below 1000 and 100 and gets two zeros, "0045". Stopping at 1
        // leaves year 0 as "0000".
        for (std::int64_t scale = 1000; scale > absYear && scale > 1; scale /= 10) {
            *out++ = '0';
        }
    }
    out = std::to_chars(out, buffer + sizeof buffer, absYear).ptr;
    *out++ = '-';
    *out++ = static_cast<char>('0' + month / 10);
    *out++ = static_cast<char>('0' + month % 10);
    *out++ = '-';
    *out++ = static_cast<char>('0' + day / 10);
    *out++ = static_cast<char>('0' + day % 10);
    return std::string(buffer, out);
}

std::optional<LocalDate> parseIsoDate(std::string_view text) noexcept
{
    // The length check comes first so that the fixed positions below can be read; it also rules
    // out the signed years toIsoText writes.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    int century = 0;
    int yearInCentury = 0;
    int month = 0;
    int day = 0;
    if (!twoDigits(text, 0, century) || !twoDigits(text, 2, yearInCentury) || !twoDigits(text, 5, month)
        || !twoDigits(text, 8, day)) {
        return std::nullopt;
    }
    const int year = century * 100 + yearInCentury;
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
        return std::nullopt;
    }
    return LocalDate { year, month, day };
}

} // namespace core::text
