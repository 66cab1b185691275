/*
 * Turns service replies and cache files into price histories, and a history into a reference
 * quote. A reply is checked strictly: each price becomes a point or the whole reply is refused,
 * then the points are sorted and repeats dropped. Cache files are only decoded here, so their
 * limits and order are left to the caller. Amounts are worked out on decimal digits in hundredths,
 * without floating point, so no rounding can creep in.
 */
#include "djmax/data/steam/SteamPriceHistory.h"

#include "djmax/data/steam/SteamAnswer.h"
#include "djmax/data/steam/SteamPriceText.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/json/PrimitiveContent.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace djmax {

using core::json::ObjectReader;
using core::json::ObjectWriter;
using core::json::Value;

namespace {

SteamPricePoint decodePoint(const Value& value)
{
    const ObjectReader r(value, "SteamPricePoint");
    return SteamPricePoint { r.required<std::int64_t>("at"), r.required<std::int64_t>("amount"),
        r.required<std::int32_t>("discount") };
}

void encodePoint(ObjectWriter& writer, const SteamPricePoint& point)
{
    writer.field("at", point.at);
    writer.field("amount", point.amount);
    writer.field("discount", point.discount);
}

SteamPriceHistory decodeHistory(const Value& value)
{
    const ObjectReader r(value, "SteamPriceHistory");
    SteamPriceHistory history;
    history.appId = r.required<std::int32_t>("appId");
    history.region = r.required<std::string>("region");
    history.currency = r.required<std::string>("currency");
    history.points = r.requiredList("points", decodePoint);
    history.checkedAt = r.required<std::int64_t>("checkedAt");
    history.sourceLow = r.nullable<std::int64_t>("sourceLow");
    return history;
}

void encodeHistory(ObjectWriter& writer, const SteamPriceHistory& history)
{
    writer.field("appId", history.appId);
    writer.field("region", history.region);
    writer.field("currency", history.currency);
    writer.list("points", history.points, encodePoint);
    writer.field("checkedAt", history.checkedAt);
    writer.field("sourceLow", history.sourceLow);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// The parts of a decimal text: sign, whole digits, fraction digits and exponent text, when the
/// whole text is `[+-]?[0-9]*(\.[0-9]*)?([eE][+-]?[0-9]+)?`. Scanned by hand: it runs once per
/// price of a reply, ten thousand times for a long history.
struct DecimalParts {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    // The text after the e with its sign, such as "-2"; empty only when there is no exponent,
    // since an e without digits is refused.
    std::string_view exponent;
};

// "-12.50e1" splits into negative, "12", "50" and "1". Empty text and a lone "." pass with both
// digit parts empty, so the caller has to refuse them.
std::optional<DecimalParts> splitDecimal(std::string_view text)
{
    DecimalParts parts;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    const std::size_t wholeStart = i;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    parts.whole = text.substr(wholeStart, i - wholeStart);
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        parts.fraction = text.substr(fractionStart, i - fractionStart);
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const std::size_t exponentStart = ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        // Kept apart from exponentStart so that a sign alone, as in "1e+", does not count as
        // digits.
        const std::size_t digitsStart = i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        if (i == digitsStart) {
            return std::nullopt;
        }
        parts.exponent = text.substr(exponentStart, i - exponentStart);
    }
    // Anything left over, such as a trailing space or a second point, refuses the text.
    if (i != text.size()) {
        return std::nullopt;
    }
    return parts;
}

std::optional<std::int32_t> parseExponent(std::string_view text)
{
    // std::from_chars reads a minus sign but not a plus sign, so the plus is removed first. An
    // exponent beyond 32 bits yields none.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> wholeNumber(const Value* value)
{
    return value != nullptr ? integerContent(*value) : std::nullopt;
}

/// One price of a reply as a point, or none when it is invalid in any way.
std::optional<SteamPricePoint> pointOf(const Value& element, std::string_view currency, std::int64_t now)
{
    if (!element.isObject()) {
        return std::nullopt;
    }
    const Value* code = element.find("currency");
    const std::optional<std::string_view> codeText = code ? core::json::primitiveContent(*code) : std::nullopt;
    // An empty optional differs from every currency, so a missing code is refused along with a
    // foreign one.
    if (codeText != currency) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> date = wholeNumber(element.find("date"));
    // The range is checked before seconds become milliseconds, because signed overflow in the
    // multiplication would be undefined behaviour.
    if (!date || *date > std::numeric_limits<std::int64_t>::max() / 1000
        || *date < std::numeric_limits<std::int64_t>::min() / 1000) {
        return std::nullopt;
    }
    const std::int64_t at = *date * 1000;
    // Since now becomes the history's checkedAt, refusing later points also keeps the rule that
    // the store checks when it reads the file back.
    if (at < HISTORY_EARLIEST_AT || at > now) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> amount = parseHistoryAmount(element.find("price"));
    const std::optional<std::int64_t> discount = wholeNumber(element.find("discount"));
    if (!amount || !discount || *discount < 0 || *discount > 100) {
        return std::nullopt;
    }
    return SteamPricePoint { at, *amount, static_cast<std::int32_t>(*discount) };
}

// This figure is optional: without the block, in another currency or with an unreadable price it
// is simply none, and the reply still counts.
std::optional<std::int64_t> sourceLowOf(const Value& result, std::string_view currency, std::int64_t lowest)
{
    const Value* info = result.find("lowest_info_v2");
    if (info == nullptr || !info->isObject()) {
        return std::nullopt;
    }
    const Value* code = info->find("currency");
    if (code == nullptr || contentOf(*code) != currency) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> amount = parseHistoryAmount(info->find("price"));
    // With a lowest point of 1990, a reported low of 1490 is kept, while 2490 contradicts the
    // points and is dropped.
    return amount && *amount <= lowest ? amount : std::nullopt;
}

} // namespace

std::string historyKey(std::int32_t appId, std::string_view region)
{
    return core::decimalText(appId) + "-" + std::string(region);
}

std::string steamPriceHistoryJson(const SteamPriceHistory& history)
{
    return core::json::encode(history, encodeHistory);
}

SteamPriceHistory parseSteamPriceHistory(std::string_view json)
{
    return core::json::decode(json, decodeHistory);
}

// Joins the whole and fraction digits, then shifts the decimal point to hundredths by cutting or
// appending digits. "29.9" gives "299", one zero is appended, and the result is 2990; "2.5e3"
// gives "25" and four zeros, 250000.
std::optional<std::int64_t> parseHistoryAmount(const Value* element)
{
    if (element == nullptr) {
        return std::nullopt;
    }
    const std::optional<std::string_view> content = core::json::primitiveContent(*element);
    const std::optional<DecimalParts> parts = content ? splitDecimal(*content) : std::nullopt;
    if (!parts || (parts->whole.empty() && parts->fraction.empty())) {
        return std::nullopt;
    }
    std::int32_t exponent = 0;
    if (!parts->exponent.empty()) {
        const std::optional<std::int32_t> parsed = parseExponent(parts->exponent);
        if (!parsed) {
            return std::nullopt;
        }
        exponent = *parsed;
    }
    std::string digits;
    digits.reserve(parts->whole.size() + parts->fraction.size() + 2);
    digits.append(parts->whole).append(parts->fraction);
    // When every digit is zero, the search returns npos and the erase empties the string, so
    // "0.000" and "-0" both return 0 here.
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty()) {
        return 0;
    }
    // The number of digits beyond the hundredths; a negative value counts the zeros to append. It
    // is computed in 64 bits because the exponent can be close to the 32-bit limits.
    const std::int64_t drop = static_cast<std::int64_t>(parts->fraction.size()) - exponent - 2;
    if (drop > 0) {
        // Prices finer than a hundredth are refused, never rounded.
        if (drop >= static_cast<std::int64_t>(digits.size())) {
            // The first digit is not zero, so cutting every digit would lose value: "0.001" leaves
            // "1" with one digit to drop.
            return std::nullopt;
        }
        const std::size_t keep = digits.size() - static_cast<std::size_t>(drop);
        // Only zeros may be cut: "0.010" becomes "10", loses its last zero and gives 1, while
        // "29.999" would lose a 9 and is refused.
        if (digits.find_first_not_of('0', keep) != std::string::npos) {
            return std::nullopt;
        }
        digits.resize(keep);
    } else if (drop < 0) {
        // A 64-bit amount has at most 19 digits. Checking before the append also keeps an exponent
        // such as 2000000000 from building a huge string.
        if (-drop > 19 - static_cast<std::int64_t>(digits.size())) {
            return std::nullopt;
        }
        digits.append(static_cast<std::size_t>(-drop), '0');
    }
    if (digits.size() > 19) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    // Nineteen digits can still exceed 64 bits, which std::from_chars reports as an error.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), magnitude).ec != std::errc()) {
        return std::nullopt;
    }
    const std::int64_t amount = parts->negative ? -magnitude : magnitude;
    // Zero has returned earlier, so a minus sign here always means a negative amount and is
    // refused.
    if (amount < 0 || amount > HISTORY_MAX_AMOUNT) {
        return std::nullopt;
    }
    return amount;
}

SteamPriceHistory parseSteamHistory(const Value& reply, std::int32_t id, std::string_view region, std::int64_t now)
{
    const Value* status = member(reply, "status");
    core::require(status != nullptr && contentOf(*status) == "ok");
    const Value* result = reply.find("result");
    if (result == nullptr || !result->isObject()) {
        throw core::json::JsonError("Expected an object for 'result' but found "
            + (result == nullptr ? std::string("nothing") : result->summary()));
    }
    const Value* prices = result->find("prices");
    if (prices == nullptr || !prices->isArray()) {
        throw core::InvalidState("missing prices");
    }
    const std::span<const Value> elements = prices->elements();
    // The count is checked before any element is read, which bounds the reserve and the loop
    // below.
    core::require(elements.size() <= HISTORY_MAX_POINTS);
    const std::optional<std::string_view> currency = steamCurrency(region);
    core::require(currency.has_value());

    std::vector<SteamPricePoint> points;
    points.reserve(elements.size());
    for (const Value& element : elements) {
        const std::optional<SteamPricePoint> point = pointOf(element, *currency, now);
        // One invalid element rejects the whole reply.
        core::require(point.has_value());
        points.push_back(*point);
    }
    core::require(!points.empty());
    // Sorting puts equal times next to each other, so the loop below only has to compare each
    // point with the last one kept.
    std::stable_sort(
        points.begin(), points.end(), [](const SteamPricePoint& a, const SteamPricePoint& b) { return a.at < b.at; });
    std::vector<SteamPricePoint> distinct;
    distinct.reserve(points.size());
    for (const SteamPricePoint& point : points) {
        if (!distinct.empty() && distinct.back().at == point.at) {
            // An exact repeat is skipped. The same time with another amount or discount leaves no
            // way to choose, so the reply is refused.
            core::require(distinct.back() == point);
            continue;
        }
        distinct.push_back(point);
    }
    // There is at least one point here, so the iterator can be dereferenced. The minimum has to be
    // taken before distinct is moved into the history.
    const std::int64_t lowest = std::min_element(distinct.begin(), distinct.end(), [](const auto& a, const auto& b) {
        return a.amount < b.amount;
    })->amount;

    SteamPriceHistory history;
    history.appId = id;
    history.region = std::string(region);
    history.currency = std::string(*currency);
    history.points = std::move(distinct);
    history.checkedAt = now;
    history.sourceLow = sourceLowOf(*result, *currency, lowest);
    return history;
}

// Relies on ascending points, as the last one is taken for the newest.
std::optional<SteamQuote> recentQuote(const SteamPriceHistory& history, std::int64_t now)
{
    if (history.points.empty()) {
        return std::nullopt;
    }
    const SteamPricePoint& newest = history.points.back();
    // The first test ensures that now is not before the point, so the unsigned difference is exact
    // even where a signed one would overflow, as with a hugely negative time from a file. An age
    // of exactly 36 hours still passes.
    if (now < newest.at || static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(newest.at) > RECENT_QUOTE_MS) {
        return std::nullopt;
    }
    // The point's discount is not passed on. Both now and the point's own time go into the quote,
    // which keeps the moment of asking apart from the moment of observation.
    return SteamQuote { history.currency, newest.amount, newest.amount, 0, "",
        formatSteamPrice(newest.amount, history.currency), now, "heybox", newest.at };
}

} // namespace djmax
