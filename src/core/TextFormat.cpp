#include "core/TextFormat.h"

#include "core/Failure.h"
#include "core/text/CaseMapping.h"
#include "core/text/CharClass.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8.h"

#include <charconv>
#include <optional>

namespace core {
namespace {

std::string decimal(std::uint64_t value)
{
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// One conversion's argument index, flags, width and precision: everything between "%" and its letter.
struct Conversion {
    std::optional<std::int32_t> index;
    bool leftAlign = false;
    bool zeroPad = false;
    bool plus = false;
    bool space = false;
    bool group = false;
    std::int32_t width = 0;
    std::optional<std::int32_t> precision;
};

using text::isAsciiDigit;

// Reads a run of digits as a 32-bit number; the platform's formatter fails the same way
// on an index that does not fit, and a wrapped width would pad absurdly.
std::int32_t readNumber(std::string_view pattern, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < pattern.size() && isAsciiDigit(pattern[pos])) {
        ++pos;
    }
    if (pos == start) {
        return 0;
    }
    std::int32_t value = 0;
    const auto result = std::from_chars(pattern.data() + start, pattern.data() + pos, value);
    if (result.ec != std::errc()) {
        throw NumberFormatError("For input string: \"" + std::string(pattern.substr(start, pos - start)) + "\"");
    }
    return value;
}

std::string padToWidth(std::string text, std::int32_t width, bool leftAlign)
{
    const std::size_t length = text::utf16Length(text);
    if (width <= 0 || length >= static_cast<std::size_t>(width)) {
        return text;
    }
    const std::size_t padding = static_cast<std::size_t>(width) - length;
    if (leftAlign) {
        text.append(padding, ' ');
        return text;
    }
    return std::string(padding, ' ') + text;
}

std::string signAndPad(bool negative, std::string_view digits, const Conversion& conversion)
{
    const std::string_view sign = negative ? "-" : conversion.plus ? "+" : conversion.space ? " " : "";
    const std::size_t length = sign.size() + digits.size();
    std::string out;
    if (conversion.zeroPad && !conversion.leftAlign && conversion.width > 0
        && length < static_cast<std::size_t>(conversion.width)) {
        out.reserve(static_cast<std::size_t>(conversion.width));
        out.append(sign);
        out.append(static_cast<std::size_t>(conversion.width) - length, '0');
        out.append(digits);
        return out;
    }
    out.reserve(length);
    out.append(sign);
    out.append(digits);
    return padToWidth(std::move(out), conversion.width, conversion.leftAlign);
}

std::string groupThousands(std::string_view digits)
{
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(digits[i]);
    }
    return out;
}

struct RoundedDecimal {
    std::string integer;
    std::string fraction;
};

// Rounds half up on the decimal digits of the text, never on the binary value, so that
// 2.675 (stored as 2.67499999…) still gives 2.68.
RoundedDecimal roundDecimalText(std::string_view text, std::int32_t precision)
{
    std::int64_t exponent = 0;
    std::string_view mantissa = text;
    if (const std::size_t e = text.find_first_of("eE"); e != std::string_view::npos) {
        mantissa = text.substr(0, e);
        std::string_view expText = text.substr(e + 1);
        if (!expText.empty() && expText.front() == '+') {
            expText.remove_prefix(1);
        }
        std::int32_t value = 0;
        const auto result = std::from_chars(expText.data(), expText.data() + expText.size(), value);
        if (expText.empty() || result.ec != std::errc() || result.ptr != expText.data() + expText.size()) {
            throw NumberFormatError("For input string: \"" + std::string(text.substr(e + 1)) + "\"");
        }
        exponent = value;
    }
    const std::size_t dot = mantissa.find('.');
    const std::string_view intPart = mantissa.substr(0, dot);
    std::string digits(intPart);
    if (dot != std::string_view::npos) {
        digits.append(mantissa.substr(dot + 1));
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return { "0", std::string(static_cast<std::size_t>(precision), '0') };
    }
    const std::string_view significant = std::string_view(digits).substr(first);
    std::int64_t point = exponent + static_cast<std::int64_t>(intPart.size()) - static_cast<std::int64_t>(first);
    std::int64_t keep = point + precision;

    std::string kept;
    if (keep >= 0 && keep < static_cast<std::int64_t>(significant.size())) {
        kept.assign(significant.substr(0, static_cast<std::size_t>(keep)));
        if (significant[static_cast<std::size_t>(keep)] >= '5') {
            std::size_t i = kept.size();
            while (i > 0 && kept[i - 1] == '9') {
                kept[--i] = '0';
            }
            if (i == 0) {
                kept.insert(kept.begin(), '1');
                ++point;
                ++keep;
            } else {
                ++kept[i - 1];
            }
        }
    } else if (keep >= static_cast<std::int64_t>(significant.size())) {
        kept.reserve(static_cast<std::size_t>(keep));
        kept.append(significant);
        kept.append(static_cast<std::size_t>(keep) - significant.size(), '0');
    }

    if (point < 1) {
        std::string fraction(static_cast<std::size_t>(precision) - kept.size(), '0');
        fraction.append(kept);
        return { "0", std::move(fraction) };
    }
    const auto split = static_cast<std::size_t>(point);
    const std::string_view integer = std::string_view(kept).substr(0, split);
    const std::size_t nonZero = integer.find_first_not_of('0');
    return { nonZero == std::string_view::npos ? std::string("0") : std::string(integer.substr(nonZero)),
        kept.substr(split) };
}

std::string convertInteger(const FormatArg& arg, const Conversion& conversion)
{
    if (!arg.isNumber()) {
        throw InvalidState("%d needs a number");
    }
    const std::int64_t value = arg.truncatedInteger();
    const std::uint64_t magnitude
        = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = decimal(magnitude);
    if (conversion.group) {
        digits = groupThousands(digits);
    }
    return signAndPad(value < 0, digits, conversion);
}

std::string convertFixed(const FormatArg& arg, const Conversion& conversion)
{
    if (!arg.isNumber()) {
        throw InvalidState("%f needs a number");
    }
    const std::string decimalText = arg.decimalText();
    std::string_view text = decimalText;
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    if (text == "NaN") {
        return padToWidth("NaN", conversion.width, conversion.leftAlign);
    }
    if (text == "Infinity") {
        const std::string prefix = negative ? "-" : conversion.plus ? "+" : "";
        return padToWidth(prefix + "Infinity", conversion.width, conversion.leftAlign);
    }
    RoundedDecimal rounded = roundDecimalText(text, conversion.precision.value_or(6));
    std::string body = conversion.group ? groupThousands(rounded.integer) : std::move(rounded.integer);
    if (!rounded.fraction.empty()) {
        body.push_back('.');
        body.append(rounded.fraction);
    }
    return signAndPad(negative, body, conversion);
}

std::string convertHex(const FormatArg& arg, const Conversion& conversion, bool upper)
{
    if (!arg.isInteger()) {
        throw InvalidState("%x needs an integer");
    }
    char buffer[24];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, arg.unsignedBits(), 16).ptr;
    if (upper) {
        for (char* c = buffer; c != end; ++c) {
            if (*c >= 'a' && *c <= 'f') {
                *c = static_cast<char>(*c - 'a' + 'A');
            }
        }
    }
    Conversion withoutSign = conversion;
    withoutSign.plus = false;
    withoutSign.space = false;
    return signAndPad(false, std::string_view(buffer, static_cast<std::size_t>(end - buffer)), withoutSign);
}

std::string convertText(const FormatArg& arg, const Conversion& conversion, bool upper)
{
    std::string text = arg.textForm();
    if (conversion.precision) {
        text.resize(text::utf16Prefix(text, static_cast<std::size_t>(*conversion.precision)).size());
    }
    if (upper) {
        text = text::toUpperCase(text);
    }
    return padToWidth(std::move(text), conversion.width, conversion.leftAlign);
}

const FormatArg& take(std::span<const FormatArg> args, const Conversion& conversion, std::size_t& sequential)
{
    const std::size_t position
        = conversion.index && *conversion.index >= 1 ? static_cast<std::size_t>(*conversion.index) - 1 : sequential++;
    if (position >= args.size()) {
        throw IndexOutOfRange("Index " + decimal(position) + " out of bounds for length " + decimal(args.size()));
    }
    return args[position];
}

Conversion readConversion(std::string_view pattern, std::size_t& pos)
{
    Conversion conversion;
    std::size_t digitsEnd = pos;
    while (digitsEnd < pattern.size() && isAsciiDigit(pattern[digitsEnd])) {
        ++digitsEnd;
    }
    if (digitsEnd > pos && digitsEnd < pattern.size() && pattern[digitsEnd] == '$') {
        conversion.index = readNumber(pattern, pos);
        ++pos;
    }
    for (; pos < pattern.size(); ++pos) {
        const char c = pattern[pos];
        if (c == '-') {
            conversion.leftAlign = true;
        } else if (c == '0') {
            conversion.zeroPad = true;
        } else if (c == '+') {
            conversion.plus = true;
        } else if (c == ' ') {
            conversion.space = true;
        } else if (c == ',') {
            conversion.group = true;
        } else {
            break;
        }
    }
    conversion.width = readNumber(pattern, pos);
    if (pos < pattern.size() && pattern[pos] == '.') {
        ++pos;
        conversion.precision = readNumber(pattern, pos);
    }
    return conversion;
}

} // namespace

std::string format(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string out;
    out.reserve(pattern.size() + 8);
    std::size_t sequential = 0;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::size_t percent = pattern.find('%', pos);
        if (percent == std::string_view::npos) {
            out.append(pattern.substr(pos));
            break;
        }
        out.append(pattern.substr(pos, percent - pos));
        pos = percent + 1;
        const Conversion conversion = readConversion(pattern, pos);
        if (pos >= pattern.size()) {
            throw InvalidArgument("Unterminated format specifier: " + std::string(pattern));
        }
        const char letter = pattern[pos];
        if (letter == 'n') {
            out.push_back('\n');
            ++pos;
            continue;
        }
        if (letter == '%') {
            out.append(padToWidth("%", conversion.width, conversion.leftAlign));
            ++pos;
            continue;
        }
        const FormatArg& arg = take(args, conversion, sequential);
        switch (letter) {
        case 'd':
            out.append(convertInteger(arg, conversion));
            break;
        case 'f':
            out.append(convertFixed(arg, conversion));
            break;
        case 'x':
            out.append(convertHex(arg, conversion, false));
            break;
        case 'X':
            out.append(convertHex(arg, conversion, true));
            break;
        case 's':
            out.append(convertText(arg, conversion, false));
            break;
        case 'S':
            out.append(convertText(arg, conversion, true));
            break;
        default: {
            const std::size_t start = pos;
            (void)text::decodeUtf8(pattern, pos);
            throw InvalidState("Unsupported conversion %" + std::string(pattern.substr(start, pos - start)));
        }
        }
        ++pos;
    }
    return out;
}

} // namespace core
