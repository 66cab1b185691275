#include "core/json/JsonText.h"

#include "core/json/JsonError.h"
#include "core/json/Value.h"
#include "core/text/DoubleText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace core::json {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

constexpr std::array<bool, 256> kNeedsEscape = [] {
    std::array<bool, 256> table {};
    for (std::size_t c = 0; c < table.size(); ++c) {
        table[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    }
    return table;
}();

bool needsEscape(unsigned char c)
{
    return kNeedsEscape[c];
}

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at the start of `rest` (rest[0] >= 0x80), or,
// negated, the length of the maximal ill-formed subpart to replace by one U+FFFD.
int sequenceLength(std::string_view rest)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
    const unsigned char lead = at(0);
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) >= rest.size()) {
            return -i;
        }
        const unsigned char c = at(static_cast<std::size_t>(i));
        const bool fits = i == 1 ? (c >= low && c <= high) : isContinuation(c);
        if (!fits) {
            return -i;
        }
    }
    return length;
}

void appendEscape(std::string& out, unsigned char c)
{
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default: {
        static constexpr char hex[] = "0123456789abcdef";
        const char escaped[] = { '\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF] };
        out.append(escaped, sizeof escaped);
    }
    }
}

[[noreturn]] void notAJsonNumber(const std::string& text)
{
    throw JsonError("JSON has no number for " + text);
}

std::size_t plainPrefix(std::string_view text)
{
    std::size_t plain = 0;
    while (plain < text.size() && !needsEscape(static_cast<unsigned char>(text[plain]))) {
        ++plain;
    }
    return plain;
}

// Writes `lead`, a short `text` needing no escape, and `trail` with one append, checking the
// text while copying it; false, with nothing written, for a longer text or one to escape. Keys and
// short texts are written by the hundred thousand, and growing the buffer piece by piece costs
// more than their bytes.
bool appendShortPlain(std::string& out, std::string_view lead, std::string_view text, std::string_view trail)
{
    constexpr std::size_t kShort = 64;
    if (text.size() > kShort) {
        return false;
    }
    char framed[kShort + 8];
    char* to = std::copy(lead.begin(), lead.end(), framed);
    for (const char c : text) {
        if (needsEscape(static_cast<unsigned char>(c))) {
            return false;
        }
        *to++ = c;
    }
    to = std::copy(trail.begin(), trail.end(), to);
    out.append(framed, to);
    return true;
}

// nearbyint in the default rounding mode, without a call into the maths library for each of the
// thousands of scores: adding and taking away 2^52 leaves the nearest integer, ties to
// even, for any |x| below 2^52.
double nearestInteger(double x)
{
    constexpr double kShift = 0x1p52;
    return std::copysign((std::fabs(x) + kShift) - kShift, x);
}

// Scores and powers mostly have a few decimals. When value is m / 10^k for some k up to 4, the
// decimal m / 10^k is the one shortest fixed form that reads back as value (below 1e7 a double's
// spacing is under 10^-6, so no other text with k decimals does), which the platform's shortest
// fixed form finds at several times the cost. Such a value is also m * 10^(4-k) / 10^4, so one
// scaling by 10^4 finds it, and the fraction's trailing zeros give the smallest k.
bool appendFewDecimals(std::string& out, double value)
{
    constexpr double kScale = 10000.0;
    const double scaled = nearestInteger(value * kScale);
    if (scaled / kScale != value) {
        return false;
    }
    char digits[32];
    char* end = digits;
    if (scaled < 0) {
        *end++ = '-';
    }
    const auto units = static_cast<std::uint64_t>(std::fabs(scaled));
    end = std::to_chars(end, std::end(digits), units / 10000).ptr;
    *end++ = '.';
    auto fraction = static_cast<std::uint32_t>(units % 10000);
    if (fraction == 0) {
        *end++ = '0';
    } else {
        int decimals = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --decimals;
        }
        for (int i = decimals; i > 0; --i) {
            end[i - 1] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        end += decimals;
    }
    out.append(digits, end);
    return true;
}

} // namespace

void appendQuoted(std::string& out, std::string_view text)
{
    if (appendShortPlain(out, "\"", text, "\"")) {
        return;
    }
    std::size_t i = plainPrefix(text);
    if (i == text.size()) {
        // Most texts need no escape: one copy, quotes included.
        const std::size_t at = out.size();
        out.resize(at + text.size() + 2);
        char* to = out.data() + at;
        to[0] = '"';
        text.copy(to + 1, text.size());
        to[text.size() + 1] = '"';
        return;
    }
    out += '"';
    out.append(text.data(), i);
    while (i < text.size()) {
        std::size_t plain = i;
        while (plain < text.size() && !needsEscape(static_cast<unsigned char>(text[plain]))) {
            ++plain;
        }
        out.append(text.data() + i, plain - i);
        i = plain;
        if (i == text.size()) {
            break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            appendEscape(out, c);
            ++i;
            continue;
        }
        const int length = sequenceLength(text.substr(i));
        if (length > 0) {
            out.append(text.data() + i, static_cast<std::size_t>(length));
            i += static_cast<std::size_t>(length);
        } else {
            out += kReplacement;
            i += static_cast<std::size_t>(-length);
        }
    }
    out += '"';
}

void appendMemberKey(std::string& out, std::string_view key, bool first)
{
    if (appendShortPlain(out, first ? std::string_view("\"") : std::string_view(",\""), key, "\":")) {
        return;
    }
    if (plainPrefix(key) != key.size()) {
        if (!first) {
            out += ',';
        }
        appendQuoted(out, key);
        out += ':';
        return;
    }
    // The comma, the quoted key and the colon in one copy.
    const std::size_t at = out.size();
    const std::size_t lead = first ? 0 : 1;
    out.resize(at + lead + key.size() + 3);
    char* to = out.data() + at;
    to[0] = ',';
    to[lead] = '"';
    key.copy(to + lead + 1, key.size());
    to[lead + 1 + key.size()] = '"';
    to[lead + 2 + key.size()] = ':';
}

void appendInteger(std::string& out, std::int64_t value)
{
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void appendDouble(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        notAJsonNumber(core::text::doubleToText(value));
    }
    // Records mostly hold plain magnitudes: their shortest fixed form is the platform's text, with
    // ".0" added to whole numbers, and costs one conversion instead of a scientific form laid out.
    const double magnitude = std::fabs(value);
    if (magnitude == 0) {
        out += std::signbit(value) ? "-0.0" : "0.0";
        return;
    }
    if (magnitude >= 1e-3 && magnitude < 1e7) {
        if (appendFewDecimals(out, value)) {
            return;
        }
        char digits[32];
        char* end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr;
        if (std::find(digits, end, '.') == end) {
            *end++ = '.';
            *end++ = '0';
        }
        out.append(digits, end);
        return;
    }
    core::text::appendDoubleText(out, value);
}

void appendFloat(std::string& out, float value)
{
    if (!std::isfinite(value)) {
        notAJsonNumber(core::text::floatToText(value));
    }
    core::text::appendFloatText(out, value);
}

void appendValue(std::string& out, const Value& value)
{
    switch (value.kind()) {
    case Kind::Null:
        out += "null";
        return;
    case Kind::Bool:
        out += value.asBool() ? "true" : "false";
        return;
    case Kind::Number:
        out += value.literal();
        return;
    case Kind::String:
        appendQuoted(out, value.asString());
        return;
    case Kind::Array: {
        out += '[';
        bool first = true;
        for (const Value& element : value.elements()) {
            if (!first) {
                out += ',';
            }
            first = false;
            appendValue(out, element);
        }
        out += ']';
        return;
    }
    case Kind::Object: {
        out += '{';
        bool first = true;
        for (const Member& member : value.members()) {
            if (!first) {
                out += ',';
            }
            first = false;
            appendQuoted(out, member.key);
            out += ':';
            appendValue(out, member.value);
        }
        out += '}';
        return;
    }
    }
}

} // namespace core::json
