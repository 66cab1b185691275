#include "core/TextFormat.h"

#include "core/Failure.h"
#include "core/text/CaseMapping.h"
#include "core/text/DoubleText.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace core {
namespace {

template <typename Integer>
std::string decimal(Integer value)
{
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Everything between "%" and the conversion character.
struct Spec {
    std::optional<std::int32_t> index;
    bool leftAlign = false;
    bool zeroPad = false;
    bool plus = false;
    bool space = false;
    bool group = false;
    std::int32_t width = 0;
    std::optional<std::int32_t> precision;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a run of digits as a 32-bit number; the platform's formatter fails the same way
// on an index that does not fit, and a wrapped width would pad absurdly.
std::int32_t readNumber(std::string_view pattern, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < pattern.size() && isDigit(pattern[pos])) {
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

std::string signAndPad(bool negative, std::string_view digits, const Spec& spec)
{
    const std::string_view sign = negative ? "-" : spec.plus ? "+" : spec.space ? " " : "";
    const std::size_t length = sign.size() + digits.size();
    std::string out;
    if (spec.zeroPad && !spec.leftAlign && spec.width > 0 && length < static_cast<std::size_t>(spec.width)) {
        out.reserve(static_cast<std::size_t>(spec.width));
        out.append(sign);
        out.append(static_cast<std::size_t>(spec.width) - length, '0');
        out.append(digits);
        return out;
    }
    out.reserve(length);
    out.append(sign);
    out.append(digits);
    return padToWidth(std::move(out), spec.width, spec.leftAlign);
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
        return {"0", std::string(static_cast<std::size_t>(precision), '0')};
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
        return {"0", std::move(fraction)};
    }
    const auto split = static_cast<std::size_t>(point);
    const std::string_view integer = std::string_view(kept).substr(0, split);
    const std::size_t nonZero = integer.find_first_not_of('0');
    return {nonZero == std::string_view::npos ? std::string("0") : std::string(integer.substr(nonZero)),
        kept.substr(split)};
}

std::string convertInteger(const FormatArg& arg, const Spec& spec)
{
    if (!arg.isNumber()) {
        throw InvalidState("%d needs a number");
    }
    const std::int64_t value = arg.truncatedInteger();
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = decimal(magnitude);
    if (spec.group) {
        digits = groupThousands(digits);
    }
    return signAndPad(value < 0, digits, spec);
}

std::string convertFixed(const FormatArg& arg, const Spec& spec)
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
        return padToWidth("NaN", spec.width, spec.leftAlign);
    }
    if (text == "Infinity") {
        const std::string prefix = negative ? "-" : spec.plus ? "+" : "";
        return padToWidth(prefix + "Infinity", spec.width, spec.leftAlign);
    }
    RoundedDecimal rounded = roundDecimalText(text, spec.precision.value_or(6));
    std::string body = spec.group ? groupThousands(rounded.integer) : std::move(rounded.integer);
    if (!rounded.fraction.empty()) {
        body.push_back('.');
        body.append(rounded.fraction);
    }
    return signAndPad(negative, body, spec);
}

std::string convertHex(const FormatArg& arg, const Spec& spec, bool upper)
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
    Spec hexSpec = spec;
    hexSpec.plus = false;
    hexSpec.space = false;
    return signAndPad(false, std::string_view(buffer, static_cast<std::size_t>(end - buffer)), hexSpec);
}

std::string convertText(const FormatArg& arg, const Spec& spec, bool upper)
{
    std::string text = arg.textForm();
    if (spec.precision) {
        text.resize(text::utf16Prefix(text, static_cast<std::size_t>(*spec.precision)).size());
    }
    if (upper) {
        text = text::toUpperCase(text);
    }
    return padToWidth(std::move(text), spec.width, spec.leftAlign);
}

const FormatArg& take(std::span<const FormatArg> args, const Spec& spec, std::size_t& sequential)
{
    const std::size_t position =
        spec.index && *spec.index >= 1 ? static_cast<std::size_t>(*spec.index) - 1 : sequential++;
    if (position >= args.size()) {
        throw IndexOutOfRange("Index " + decimal(position) + " out of bounds for length " + decimal(args.size()));
    }
    return args[position];
}

Spec readSpec(std::string_view pattern, std::size_t& pos)
{
    Spec spec;
    std::size_t digitsEnd = pos;
    while (digitsEnd < pattern.size() && isDigit(pattern[digitsEnd])) {
        ++digitsEnd;
    }
    if (digitsEnd > pos && digitsEnd < pattern.size() && pattern[digitsEnd] == '$') {
        spec.index = readNumber(pattern, pos);
        ++pos;
    }
    for (; pos < pattern.size(); ++pos) {
        const char c = pattern[pos];
        if (c == '-') {
            spec.leftAlign = true;
        } else if (c == '0') {
            spec.zeroPad = true;
        } else if (c == '+') {
            spec.plus = true;
        } else if (c == ' ') {
            spec.space = true;
        } else if (c == ',') {
            spec.group = true;
        } else {
            break;
        }
    }
    spec.width = readNumber(pattern, pos);
    if (pos < pattern.size() && pattern[pos] == '.') {
        ++pos;
        spec.precision = readNumber(pattern, pos);
    }
    return spec;
}

} // namespace

std::int64_t FormatArg::checkedInt64(std::uint64_t value)
{
    require(value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
    return static_cast<std::int64_t>(value);
}

FormatArg::Kind FormatArg::kind() const noexcept
{
    static constexpr Kind kinds[] = {Kind::Null, Kind::Int8, Kind::Int16, Kind::Int32, Kind::Int64, Kind::Float,
        Kind::Double, Kind::Boolean, Kind::Text, Kind::Text};
    return kinds[value_.index()];
}

bool FormatArg::isInteger() const noexcept
{
    const Kind k = kind();
    return k == Kind::Int8 || k == Kind::Int16 || k == Kind::Int32 || k == Kind::Int64;
}

bool FormatArg::isNumber() const noexcept
{
    return isInteger() || kind() == Kind::Float || kind() == Kind::Double;
}

std::int64_t FormatArg::truncatedInteger() const noexcept
{
    return std::visit(
        [](const auto& value) -> std::int64_t {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                if (std::isnan(value)) {
                    return 0;
                }
                // 2^63 is exact as a double; anything from there on clamps.
                constexpr double limit = 9223372036854775808.0;
                if (value >= limit) {
                    return std::numeric_limits<std::int64_t>::max();
                }
                if (value <= -limit) {
                    return std::numeric_limits<std::int64_t>::min();
                }
                return static_cast<std::int64_t>(value);
            } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                return value;
            } else {
                return 0;
            }
        },
        value_);
}

std::uint64_t FormatArg::unsignedBits() const noexcept
{
    return std::visit(
        [](const auto& value) -> std::uint64_t {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                return static_cast<std::make_unsigned_t<T>>(value);
            } else {
                return 0;
            }
        },
        value_);
}

std::string FormatArg::decimalText() const
{
    if (const auto* f = std::get_if<float>(&value_)) {
        return text::floatToText(*f);
    }
    if (const auto* d = std::get_if<double>(&value_)) {
        return text::doubleToText(*d);
    }
    return text::doubleToText(static_cast<double>(truncatedInteger()));
}

std::string FormatArg::textForm() const
{
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return value ? "true" : "false";
            } else if constexpr (std::is_same_v<T, float>) {
                return text::floatToText(value);
            } else if constexpr (std::is_same_v<T, double>) {
                return text::doubleToText(value);
            } else if constexpr (std::is_integral_v<T>) {
                return decimal(value);
            } else {
                return std::string(value);
            }
        },
        value_);
}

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
        const Spec spec = readSpec(pattern, pos);
        if (pos >= pattern.size()) {
            throw InvalidArgument("Unterminated format specifier: " + std::string(pattern));
        }
        const char conversion = pattern[pos];
        if (conversion == 'n') {
            out.push_back('\n');
            ++pos;
            continue;
        }
        if (conversion == '%') {
            out.append(padToWidth("%", spec.width, spec.leftAlign));
            ++pos;
            continue;
        }
        const FormatArg& arg = take(args, spec, sequential);
        switch (conversion) {
        case 'd': out.append(convertInteger(arg, spec)); break;
        case 'f': out.append(convertFixed(arg, spec)); break;
        case 'x': out.append(convertHex(arg, spec, false)); break;
        case 'X': out.append(convertHex(arg, spec, true)); break;
        case 's': out.append(convertText(arg, spec, false)); break;
        case 'S': out.append(convertText(arg, spec, true)); break;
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
