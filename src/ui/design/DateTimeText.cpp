/*
 * Formats epoch milliseconds as short numeric texts. Each formatter converts the instant once
 * through localDateTime, then joins the parts built by the private helpers.
 */
#include "ui/design/DateTimeText.h"

#include "core/text/Zone.h"

namespace design {

namespace {

// Holds for 0 to 99 only: 7 gives "07", but 100 would start with ':', the character after '9'.
void appendTwoDigits(std::string& text, int value)
{
    text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
}

std::string monthDay(const core::text::LocalDate& date)
{
    std::string text;
    appendTwoDigits(text, date.month);
    text += '-';
    appendTwoDigits(text, date.day);
    return text;
}

// Seconds and fractions are dropped, never rounded: 07:04:59.999 is 07:04.
std::string hourMinute(const core::text::LocalDateTime& time)
{
    std::string text;
    appendTwoDigits(text, time.hour);
    text += ':';
    appendTwoDigits(text, time.minute);
    return text;
}

} // namespace

core::text::LocalDateTime localDateTime(std::int64_t epochMillis)
{
    return core::text::Zone::device().localDateTime(epochMillis);
}

std::string formatDateTime(std::int64_t epochMillis)
{
    // Date and time come from this one conversion, so they cannot disagree when the zone changes
    // or midnight passes between two reads.
    const auto time = localDateTime(epochMillis);
    return time.date.toIsoText() + ' ' + hourMinute(time);
}

std::string formatMonthDayTime(std::int64_t epochMillis)
{
    const auto time = localDateTime(epochMillis);
    return monthDay(time.date) + ' ' + hourMinute(time);
}

std::string formatMonthDay(std::int64_t epochMillis)
{
    return monthDay(localDateTime(epochMillis).date);
}

} // namespace design
