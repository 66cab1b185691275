/*
 * Parses an ISO-8601 instant strictly from left to right with a cursor, then converts it to UTC
 * seconds and nanoseconds. Reader consumes characters only when they match, and the field readers
 * return false as soon as something does not fit. Ranges of month, day and time are checked after
 * the whole text has been read, and only then is the date turned into a day count. Nothing here
 * throws or allocates.
 */
#include "core/text/IsoInstant.h"

#include "core/text/LocalDate.h"

#include <limits>

namespace core::text {
namespace {

// A cursor over the text that reads fixed-width ASCII fields.
class Reader {
public:
    explicit Reader(std::string_view text) noexcept
        : text_(text)
    {
    }

    [[nodiscard]] bool atEnd() const noexcept { return pos_ == text_.size(); }

    // The '\0' at the end matches no character the parser asks for, so accept fails there without
    // a separate check.
    [[nodiscard]] char peek() const noexcept { return atEnd() ? '\0' : text_[pos_]; }

    bool accept(char c) noexcept
    {
        if (peek() != c) {
            return false;
        }
        ++pos_;
        return true;
    }

    bool acceptEither(char a, char b) noexcept { return accept(a) || accept(b); }

    // Only counts and does not move, so a caller can check the length before digits() consumes it.
    [[nodiscard]] std::size_t digitRun() const noexcept
    {
        std::size_t end = pos_;
        while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') {
            ++end;
        }
        return end - pos_;
    }

    // Reads exactly `count` digits (the caller has checked they are there).
    std::int64_t digits(std::size_t count) noexcept
    {
        std::int64_t value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            value = value * 10 + (text_[pos_++] - '0');
        }
        return value;
    }

    bool twoDigits(std::int64_t& value) noexcept
    {
        // Takes just two digits of a longer run; in "123:" the third then fails the separator
        // check that follows.
        if (digitRun() < 2) {
            return false;
        }
        value = digits(2);
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool readYear(Reader& reader, std::int64_t& year) noexcept
{
    // Peeked before acceptEither, which moves past the sign.
    const char sign = reader.peek();
    const bool signed_ = reader.acceptEither('+', '-');
    const std::size_t count = reader.digitRun();
    // A four-digit year may carry "-" but not "+"; longer years need a sign.
    if (count == 4) {
        if (sign == '+') {
            return false;
        }
    } else if (!signed_ || count < 5 || count > 10) {
        return false;
    }
    // Keeps ten-digit years at or below 1999999999, so the later arithmetic on days and seconds
    // stays well within 64 bits.
    if (count == 10 && reader.peek() > '1') {
        return false;
    }
    const std::int64_t magnitude = reader.digits(count);
    year = sign == '-' ? -magnitude : magnitude;
    return true;
}

bool readOffset(Reader& reader, std::int64_t& offsetSeconds) noexcept
{
    if (reader.acceptEither('Z', 'z')) {
        offsetSeconds = 0;
        return true;
    }
    const char sign = reader.peek();
    if (!reader.acceptEither('+', '-')) {
        return false;
    }
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    if (!reader.twoDigits(hours)) {
        return false;
    }
    // Seconds are looked for only after minutes, so +08, +08:30 and +08:30:15 are read, while "+8"
    // already failed above.
    if (reader.accept(':')) {
        if (!reader.twoDigits(minutes)) {
            return false;
        }
        if (reader.accept(':') && !reader.twoDigits(seconds)) {
            return false;
        }
    }
    if (minutes > 59 || seconds > 59) {
        return false;
    }
    const std::int64_t total = hours * 3600 + minutes * 60 + seconds;
    // This limits the hours too: 19 hours make 68400 seconds, over the 64800 allowed, while
    // exactly 18:00 passes.
    if (total > 18 * 3600) {
        return false;
    }
    offsetSeconds = sign == '-' ? -total : total;
    return true;
}

} // namespace

std::int64_t IsoInstant::epochMillis() const noexcept
{
    std::int64_t millis = 0;
    // The nanoseconds always count forward, so half a second before the epoch is second -1 with
    // 500000000 ns: -1000 + 500 = -500.
    if (__builtin_mul_overflow(epochSecond, 1000, &millis)
        || __builtin_add_overflow(millis, nanosecond / 1'000'000, &millis)) {
        return epochSecond < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return millis;
}

std::optional<IsoInstant> parseIsoInstant(std::string_view text) noexcept
{
    Reader reader(text);
    std::int64_t year = 0;
    std::int64_t month = 0;
    std::int64_t day = 0;
    std::int64_t hour = 0;
    std::int64_t minute = 0;
    std::int64_t second = 0;
    // The order of the calls is the format itself: each consumes its part, and || stops at the
    // first mismatch.
    if (!readYear(reader, year) || !reader.accept('-') || !reader.twoDigits(month) || !reader.accept('-')
        || !reader.twoDigits(day) || !reader.acceptEither('T', 't') || !reader.twoDigits(hour) || !reader.accept(':')
        || !reader.twoDigits(minute) || !reader.accept(':') || !reader.twoDigits(second)) {
        return std::nullopt;
    }
    std::int64_t nanosecond = 0;
    if (reader.accept('.')) {
        const std::size_t count = reader.digitRun();
        if (count < 1 || count > 9) {
            return std::nullopt;
        }
        nanosecond = reader.digits(count);
        // Scales the fraction to nine digits: ".25" reads as 25 and seven steps make it 250000000.
        for (std::size_t i = count; i < 9; ++i) {
            nanosecond *= 10;
        }
    }
    std::int64_t offsetSeconds = 0;
    if (!readOffset(reader, offsetSeconds) || !reader.atEnd()) {
        return std::nullopt;
    }
    // The month must be checked before daysInMonth, which uses it as an array index.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, static_cast<int>(month)) || hour > 23
        || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t days = epochDayOf(year, static_cast<int>(month), static_cast<int>(day));
    // Local time minus offset gives UTC: 1970-01-01T08:00:00+08:00 is 28800 - 28800 = 0. Offsets
    // are whole seconds, so the nanoseconds are unaffected.
    return IsoInstant { days * 86400 + hour * 3600 + minute * 60 + second - offsetSeconds,
        static_cast<std::int32_t>(nanosecond) };
}

} // namespace core::text
