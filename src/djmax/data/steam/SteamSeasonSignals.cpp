/*
 * Judges from a list of news items whether a given season is over. All items are read before
 * judging starts, so a malformed one throws before either pass. The first pass goes by the pass
 * number, date and keywords in titles, plus a keyword in the contents; the second looks in the
 * contents for a sentence that states the end time. Item dates are in seconds while now is in
 * milliseconds, and dates found in text are taken as Seoul time.
 */
#include "djmax/data/steam/SteamSeasonSignals.h"

#include "djmax/data/steam/NewsMarkup.h"
#include "djmax/data/steam/SteamAnswer.h"
#include "djmax/data/steam/SteamDates.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/async/CurrentJob.h"
#include "core/json/JsonError.h"
#include "core/json/Value.h"
#include "core/text/CaseMapping.h"
#include "core/text/LocalDate.h"
#include "core/text/Regex.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace djmax {

using core::json::Value;

namespace {

// Spelled in ASCII: the announcements' numbers and blanks are plain ones.
constexpr std::string_view kBlank = "[ \\t\\n\\x0B\\f\\r]";

// Finds "Clear Pass Season 12" as well as "clear pass s12": a blank is needed before the season
// word, but not before the number. Group 1 is the number.
const core::text::Regex& clearPassTitle()
{
    static const core::text::Regex pattern(
        std::string("Clear Pass") + std::string(kBlank) + "+(?:Season|S)" + std::string(kBlank) + "*([0-9]+)",
        core::text::CaseSensitivity::Insensitive);
    return pattern;
}

// Accepts a year of two or four digits, as in "23.03.09" or "2023-03-09".
const core::text::Regex& titleDatePattern()
{
    static const core::text::Regex pattern("(20[0-9]{2}|[0-9]{2})[.-]([0-9]{2})[.-]([0-9]{2})");
    return pattern;
}

struct NewsItem {
    std::string title;
    // In seconds; none when the key is missing, null or not an integer.
    std::optional<std::int64_t> date;
    std::string contents;
};

std::string textMember(const Value& item, std::string_view key)
{
    const Value* value = item.find(key);
    return value == nullptr || value->isNull() ? std::string() : std::string(contentOf(*value));
}

NewsItem readItem(const Value& item)
{
    if (!item.isObject()) {
        throw core::json::JsonError("Expected an object for a news item but found " + item.summary());
    }
    NewsItem news;
    news.title = textMember(item, "title");
    news.contents = std::string(boundedContents(textMember(item, "contents")));
    if (const Value* date = item.find("date"); date != nullptr && !date->isNull()) {
        (void)contentOf(*date);
        news.date = integerContent(*date);
    }
    return news;
}

// Only the text is lowered, so the word must be given in lower case. It also matches inside longer
// words: "end" is found in "ended".
bool containsIgnoringCase(const std::string& text, std::string_view word)
{
    return core::text::toLowerCase(text).find(word) != std::string::npos;
}

// The parse result is not checked because the callers pass regex groups of one to four digits,
// which can neither fail nor overflow.
int number(std::string_view digits)
{
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Seconds to milliseconds, held at the ends of the 64-bit range where the product would overflow.
std::int64_t saturatingSeconds(std::int64_t seconds)
{
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 1000;
    if (seconds > limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (seconds < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return seconds * 1000;
}

// A time that cannot be converted becomes the extreme value on its side of 1970, so comparing it
// with now still gives an answer.
std::int64_t saturatingStart(const core::text::LocalDateTime& time)
{
    try {
        return SEOUL().epochMillisOf(time);
    } catch (const core::InvalidArgument&) {
        return time.date.year < 1970 ? std::numeric_limits<std::int64_t>::min()
                                     : std::numeric_limits<std::int64_t>::max();
    }
}

std::optional<std::int64_t> titleDate(const std::string& title)
{
    const auto match = titleDatePattern().find(title);
    if (!match) {
        return std::nullopt;
    }
    int year = number(*match->groups[1]);
    // "23" becomes 2023.
    if (year < 100) {
        year += 2000;
    }
    const int month = number(*match->groups[2]);
    const int day = number(*match->groups[3]);
    // The month is checked first because daysInMonth needs a real one. An impossible day gives no
    // date here, whereas announcesEnd shortens some of them.
    if (month < 1 || month > 12 || day < 1 || day > core::text::daysInMonth(year, month)) {
        return std::nullopt;
    }
    return saturatingStart(core::text::LocalDateTime { core::text::LocalDate { year, month, day } });
}

std::int32_t seasonNumber(std::string_view digits)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Unlike number(), this faces a digit run of unlimited length. One that does not fit 32 bits,
    // such as 99999999999, throws, and seasonSignals does not catch it.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw core::NumberFormatError("For input string: \"" + std::string(digits) + "\"");
    }
    return value;
}

bool announcesEnd(const NewsItem& item, const core::text::Regex& seasonEnd, std::int64_t now)
{
    // An item without a date never counts here, although the title pass accepts one. Dividing now
    // avoids the overflow that multiplying the date could cause.
    if (!item.date || *item.date > now / 1000) {
        return false;
    }
    const std::string text = blankNewsMarkup(item.contents);
    const auto match = seasonEnd.find(text);
    if (!match) {
        return false;
    }
    const std::optional<int> month = monthOfName(MONTH_NAMES, *match->groups[1]);
    const int year = number(*match->groups[3]);
    int day = number(*match->groups[2]);
    const int hour = number(*match->groups[4]);
    const int minute = number(*match->groups[5]);
    if (!month || day < 1 || day > 31 || hour > 23 || minute > 59) {
        return false;
    }
    // Days up to 31 are cut to the month's length, so June 31 is read as June 30, while June 32
    // was already refused above.
    day = std::min(day, core::text::daysInMonth(year, *month));
    const std::int64_t end
        = saturatingStart(core::text::LocalDateTime { core::text::LocalDate { year, *month, day }, hour, minute });
    return now >= end;
}

} // namespace

SeasonSignals seasonSignals(const Value& items, std::int32_t season, std::int64_t now)
{
    std::vector<NewsItem> news;
    for (const Value& item : items.elements()) {
        core::ensureActive();
        news.push_back(readItem(item));
    }
    bool endSignal = false;
    bool updateReached = false;
    for (const NewsItem& item : news) {
        core::ensureActive();
        // Items dated in the future are skipped; undated ones go on.
        if (item.date && saturatingSeconds(*item.date) > now) {
            continue;
        }
        const auto title = clearPassTitle().find(item.title);
        if (!title) {
            continue;
        }
        // This local hides the function number() for the rest of the loop body.
        const std::int32_t number = seasonNumber(*title->groups[1]);
        const std::optional<std::int64_t> dated = titleDate(item.title);
        const bool update = containsIgnoringCase(item.title, "update");
        if (number == season && containsIgnoringCase(item.title, "end")) {
            endSignal = true;
        }
        // An update for a later season means the asked one is over. For season 12, "Clear Pass S13
        // Update 24.01.11" counts once that day has begun in Seoul; without a date in the title it
        // counts at once.
        if (number > season && update && (!dated || *dated <= now)) {
            endSignal = true;
        }
        if (number == season) {
            if (containsIgnoringCase(blankHtmlTags(item.contents), "ended")) {
                endSignal = true;
            }
            // Here the title must carry a date that has been reached; an undated update is not
            // enough.
            if (dated && *dated <= now && update) {
                updateReached = true;
            }
        }
    }
    SeasonSignals signals;
    // Settled after the loop, because an end signal from any item, even a later one, overrides the
    // update.
    signals.candidate = updateReached && !endSignal;
    // The group order is relied on by announcesEnd: month, day, year, hour, minute. "Season 12 of
    // DJMAX RESPECT V will conclude on March 9th, 2023 at 11:00 (KST)" gives March, 9, 2023, 11
    // and 00.
    const core::text::Regex seasonEnd("Season " + core::decimalText(season)
        + " of DJMAX RESPECT V will conclude on ([A-Za-z]+),? ([0-9]{1,2})(?:st|nd|rd|th)?,? (20[0-9]{2}),? at "
          "([0-9]{1,2}):([0-9]{2}) \\(KST\\)");
    // Covers all items, including those whose title names no pass, and one match is enough. The
    // result does not alter candidate.
    for (const NewsItem& item : news) {
        core::ensureActive();
        if (announcesEnd(item, seasonEnd, now)) {
            signals.endReached = true;
            break;
        }
    }
    return signals;
}

} // namespace djmax
