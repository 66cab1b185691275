#include "osu/preview/PreviewDownloadFailure.h"

#include "osu/preview/PreviewTexts.h"

#include "core/DecimalText.h"
#include "core/json/PrimitiveContent.h"
#include "core/text/Regex.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace osu::preview {

namespace {

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kMaxRetrySeconds = 31'536'000;

std::int32_t digits(std::string_view text)
{
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool isLeap(std::int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

/// Milliseconds from the epoch to the date, days past the month's end counting on into the next.
std::int64_t epochMillis(std::int64_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
    std::int32_t minute, std::int32_t second)
{
    static constexpr std::array<std::int32_t, 12> kMonthDays { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    std::int64_t days = 0;
    for (std::int64_t y = 1970; y < year; ++y) {
        days += isLeap(y) ? 366 : 365;
    }
    for (std::int32_t m = 1; m < month; ++m) {
        days += kMonthDays[static_cast<std::size_t>(m - 1)];
    }
    if (month > 2 && isLeap(year)) {
        days += 1;
    }
    days += day - 1;
    return ((days * 24 + hour) * 60 + minute) * 60'000 + static_cast<std::int64_t>(second) * 1000;
}

std::optional<std::int64_t> httpDate(const std::string& text)
{
    // ICU's \d takes every script's digits: the ASCII ones are spelled out.
    static const core::text::Regex pattern(
        "[A-Za-z]{3}, ([0-9]{2}) ([A-Za-z]{3}) ([0-9]{4}) ([0-9]{2}):([0-9]{2}):([0-9]{2}) GMT");
    const std::optional<core::text::RegexMatch> match = pattern.matchEntire(text);
    if (!match) {
        return std::nullopt;
    }
    static constexpr std::array<std::string_view, 12> kMonths { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug",
        "Sep", "Oct", "Nov", "Dec" };
    const auto month = std::find(kMonths.begin(), kMonths.end(), *match->groups[2]);
    if (month == kMonths.end()) {
        return std::nullopt;
    }
    const std::int32_t day = digits(*match->groups[1]);
    const std::int32_t year = digits(*match->groups[3]);
    const std::int32_t hour = digits(*match->groups[4]);
    const std::int32_t minute = digits(*match->groups[5]);
    const std::int32_t second = digits(*match->groups[6]);
    if (year < 1970 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return epochMillis(year, static_cast<std::int32_t>(month - kMonths.begin()) + 1, day, hour, minute, second);
}

std::string messageOf(std::int32_t status)
{
    return std::string(refusalText(status)) + "（HTTP " + core::decimalText(status) + "）";
}

} // namespace

std::string_view refusalText(std::int32_t status)
{
    if (status == 403) {
        return texts::kSourceRefused;
    }
    if (status == 404) {
        return texts::kSourceLacksSet;
    }
    if (status == 429) {
        return texts::kSourceLimited;
    }
    if (status >= 500 && status <= 599) {
        return texts::kSourceUnavailable;
    }
    return texts::kRequestFailed;
}

std::int64_t retryTimeOf(const std::optional<std::string>& retryAfter, std::int64_t nowWallMillis)
{
    if (!retryAfter) {
        return nowWallMillis + kMinute;
    }
    if (const std::optional<std::int64_t> seconds = core::json::parseInteger(core::text::trim(*retryAfter))) {
        return nowWallMillis + std::clamp<std::int64_t>(*seconds, 1, kMaxRetrySeconds) * 1000;
    }
    if (const std::optional<std::int64_t> instant = httpDate(*retryAfter)) {
        return std::max(*instant, nowWallMillis + 1000);
    }
    return nowWallMillis + kMinute;
}

PreviewDownloadFailure::PreviewDownloadFailure(
    std::int32_t status, const std::optional<std::string>& retryAfter, std::int64_t nowWallMillis)
    : core::Failure(messageOf(status))
    , status_(status)
{
    if (status == 429) {
        retryAt_ = retryTimeOf(retryAfter, nowWallMillis);
        retryDelay_ = *retryAt_ - nowWallMillis;
    }
}

PreviewDownloadFailure::PreviewDownloadFailure(const std::string& message)
    : core::Failure(message)
{
}

std::string retryWaitText(std::int64_t remainingMillis)
{
    constexpr std::int64_t second = 1'000;
    constexpr std::int64_t minute = 60 * second;
    constexpr std::int64_t hour = 60 * minute;
    const std::int64_t left = std::max<std::int64_t>(remainingMillis, 1);
    const auto roundedUp = [left](std::int64_t unit) { return (left + unit - 1) / unit; };
    if (left < minute) {
        return texts::retryInSeconds(roundedUp(second));
    }
    if (left < hour) {
        return texts::retryInMinutes(roundedUp(minute));
    }
    return texts::retryInHours(roundedUp(hour));
}

} // namespace osu::preview
