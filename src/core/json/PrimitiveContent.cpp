/*
 * Reduces a scalar JSON value to text, and reads text as an integer, a floating-point number or a
 * boolean. The readers judge the whole text, trim nothing and answer nullopt when they refuse it.
 * parseInteger takes plain digits with an optional minus, and parseWholeNumber also an exponent,
 * provided the result is whole. The two decimal readers share one template, which checks the
 * grammar itself before std::from_chars converts.
 */
#include "core/json/PrimitiveContent.h"

#include "core/json/Value.h"
#include "core/text/CharClass.h"

#include <charconv>
#include <limits>
#include <string>

namespace core::json {

namespace {

using core::text::isAsciiDigit;

std::size_t skipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && isAsciiDigit(text[i])) {
        ++i;
    }
    return i;
}

// Reads an exponent's optional sign and digits from `i`; its value saturates, which is enough to
// tell a huge exponent from a small one. Returns false when it is not exactly that up to the end.
bool readExponent(std::string_view text, std::size_t i, std::int64_t& exponent)
{
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t end = skipDigits(text, i);
    // Refuses an exponent without digits ("e+") as well as one with a tail ("e5x").
    if (end == i || end != text.size()) {
        return false;
    }
    constexpr std::int64_t cap = 1'000'000;
    std::int64_t value = 0;
    for (; i < end; ++i) {
        // Capping after each digit keeps the intermediate value at 10,000,009 or less, so a long
        // run of digits cannot overflow it.
        value = std::min(cap, value * 10 + (text[i] - '0'));
    }
    exponent = negative ? -value : value;
    return true;
}

// A magnitude of at most 19 digits, with its sign, within the 64-bit range.
std::optional<std::int64_t> signedValue(bool negative, std::string_view digits)
{
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    constexpr auto maxMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        // The negative side reaches one further: 9223372036854775808 is accepted only with a
        // minus. That magnitude does not fit the signed type, so the minimum is returned directly
        // instead of by negating a cast.
        if (magnitude > maxMagnitude + 1) {
            return std::nullopt;
        }
        return magnitude == maxMagnitude + 1 ? std::numeric_limits<std::int64_t>::min()
                                             : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > maxMagnitude) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

template <class Floating> std::optional<Floating> parseFloating(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    const std::size_t integerEnd = skipDigits(text, i);
    std::size_t mantissaEnd = integerEnd;
    if (mantissaEnd < text.size() && text[mantissaEnd] == '.') {
        mantissaEnd = skipDigits(text, mantissaEnd + 1);
    }
    // The point itself is not counted: "1.5" gives 1 + (3 - 1 - 1) = 2 digits, while "." gives 0.
    // Digits on one side are enough, so "5." and ".5" pass.
    const std::size_t digitCount = (integerEnd - start) + (mantissaEnd > integerEnd ? mantissaEnd - integerEnd - 1 : 0);
    // This stops "inf" and "nan", which from_chars would accept, and "+-5", whose plus is stripped
    // below. It also stops empty text, so front() below has a character to read.
    if (digitCount == 0) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (mantissaEnd < text.size()) {
        if ((text[mantissaEnd] != 'e' && text[mantissaEnd] != 'E') || !readExponent(text, mantissaEnd + 1, exponent)) {
            return std::nullopt;
        }
    }
    // from_chars takes no plus sign, and the grammar above is already checked.
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    Floating value {};
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc() && end == last) {
        return value;
    }
    // from_chars leaves the value untouched when the result is out of range, so zero or infinity
    // has to be chosen here.
    if (error != std::errc::result_out_of_range) {
        return std::nullopt;
    }
    // Out of range either way: the power of ten of the first significant digit says which.
    std::int64_t power = exponent;
    std::size_t firstSignificant = start;
    while (firstSignificant < mantissaEnd && (text[firstSignificant] == '0' || text[firstSignificant] == '.')) {
        ++firstSignificant;
    }
    // "123e400" has power 400 + 3 - 1 = 402 and becomes infinity; "0.001e-400" has -400 - 3 = -403
    // and becomes zero. The digits' own position counts, not just the written exponent. A mantissa
    // of zeros alone converts without error and does not get this far.
    if (firstSignificant < integerEnd) {
        power += static_cast<std::int64_t>(integerEnd - firstSignificant) - 1;
    } else {
        power -= static_cast<std::int64_t>(firstSignificant - integerEnd);
    }
    if (power < 0) {
        return negative ? -Floating(0) : Floating(0);
    }
    return negative ? -std::numeric_limits<Floating>::infinity() : std::numeric_limits<Floating>::infinity();
}

} // namespace

// Null, arrays and objects have no content here. A number yields its literal unconverted, so the
// caller picks the reader and with it the range and precision.
std::optional<std::string_view> primitiveContent(const Value& value)
{
    switch (value.kind()) {
    case Kind::String:
        return std::string_view(value.asString());
    case Kind::Number:
        return std::string_view(value.literal());
    case Kind::Bool:
        return value.asBool() ? std::string_view("true") : std::string_view("false");
    case Kind::Null:
    case Kind::Array:
    case Kind::Object:
        break;
    }
    return std::nullopt;
}

// Takes no plus sign, point or exponent, but leading zeros pass: "007" is 7. Values beyond 64 bits
// are refused through from_chars' error.
std::optional<std::int64_t> parseInteger(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || skipDigits(digits, 0) != digits.size()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "12e3" is 12000 and "1200e-2" is 12, but "15e-1" is refused as not whole. A point is refused
// even in "1.0".
std::optional<std::int64_t> parseWholeNumber(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t digitsEnd = skipDigits(text, start);
    if (digitsEnd == start) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (digitsEnd < text.size()) {
        if ((text[digitsEnd] != 'e' && text[digitsEnd] != 'E') || !readExponent(text, digitsEnd + 1, exponent)) {
            return std::nullopt;
        }
    }
    std::string_view digits = text.substr(start, digitsEnd - start);
    // Without leading zeros the digit count measures the magnitude. For zeros alone the search
    // gives npos, and the minimum then removes them all, so zero is accepted whatever its
    // exponent.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) {
        return 0;
    }
    constexpr std::int64_t maxDigits = 19; // 10^19 is beyond the 64-bit range
    if (exponent < 0) {
        const auto dropped = static_cast<std::size_t>(-exponent);
        // The first digit is not zero here, so dropping every digit would mean a fraction below 1,
        // as in "5e-1". Testing that first also keeps the subtraction in the next condition from
        // wrapping.
        if (dropped >= digits.size()
            || digits.find_first_not_of('0', digits.size() - dropped) != std::string_view::npos) {
            return std::nullopt;
        }
        digits.remove_suffix(dropped);
        if (static_cast<std::int64_t>(digits.size()) > maxDigits) {
            return std::nullopt;
        }
        return signedValue(negative, digits);
    }
    // Checked before the zeros are appended, so a huge exponent cannot build a huge string. "1e18"
    // needs 19 digits and goes on to signedValue for the exact range check; "1e19" needs 20 and
    // stops here.
    if (static_cast<std::int64_t>(digits.size()) + exponent > maxDigits) {
        return std::nullopt;
    }
    if (exponent == 0) {
        return signedValue(negative, digits);
    }
    std::string scaled(digits);
    scaled.append(static_cast<std::size_t>(exponent), '0');
    return signedValue(negative, scaled);
}

std::optional<double> parseDecimal(std::string_view text)
{
    return parseFloating<double>(text);
}

// Converts straight to float, so rounding happens once and the range is float's own: "1e39" is
// infinity here but finite in parseDecimal.
std::optional<float> parseDecimalFloat(std::string_view text)
{
    return parseFloating<float>(text);
}

// Only ASCII capitals are folded, independent of locale, so "TRUE" passes; "1" and " true" are
// refused.
std::optional<bool> parseBoolean(std::string_view text)
{
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
            if (c != word[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsIgnoringCase("true")) {
        return true;
    }
    if (equalsIgnoringCase("false")) {
        return false;
    }
    return std::nullopt;
}

} // namespace core::json
