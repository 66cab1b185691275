/*
 * Parses and normalizes hex colour texts. readHexColor does the checking for both parsers and
 * reports what was wrong; parseHexColor turns that into one of two exceptions, tryParseHexColor
 * into an empty result. normalizeHexColor works separately, since it accepts surrounding
 * whitespace and a missing "#" but no alpha digits.
 */
#include "ui/motion/HexColor.h"

#include "core/Failure.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <charconv>
#include <cstdint>

namespace motion {

namespace {

enum class HexProblem { None, Shape, Digits };

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// True for an empty text, so callers check the length themselves.
bool allHexDigits(std::string_view digits)
{
    for (const char c : digits) {
        if (!isHexDigit(c)) {
            return false;
        }
    }
    return true;
}

// Lengths count UTF-16 units, so a non-ASCII character in the right slot reads as a bad
// digit rather than a bad shape.
HexProblem readHexColor(std::string_view text, Color& out)
{
    const std::size_t length = core::text::utf16Length(text);
    // The length test comes first, so front() is not called on an empty text. "#12345é" has 7
    // units though 8 bytes, and passes on to the digit check.
    if ((length != 7 && length != 9) || text.front() != '#') {
        return HexProblem::Shape;
    }
    const std::string_view digits = text.substr(1);
    // Only digits make a colour: a sign ("#-00001") is refused like any other character.
    if (!allHexDigits(digits)) {
        return HexProblem::Digits;
    }
    std::uint32_t value = 0;
    // Needs no error check: at most eight verified hex digits always fit 32 bits.
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    out = digits.size() == 6 ? Color::rgb(value) : Color { value };
    return HexProblem::None;
}

} // namespace

Color parseHexColor(std::string_view text)
{
    Color color;
    switch (readHexColor(text, color)) {
    case HexProblem::None:
        return color;
    case HexProblem::Shape:
        throw core::InvalidArgument("Unknown color");
    case HexProblem::Digits:
        break;
    }
    // Only the Digits case gets here, so the text has a first character to drop.
    throw core::NumberFormatError("Invalid number format: '" + std::string(text.substr(1)) + "'");
}

std::optional<Color> tryParseHexColor(std::string_view text)
{
    Color color;
    if (readHexColor(text, color) != HexProblem::None) {
        return std::nullopt;
    }
    return color;
}

std::optional<std::string> normalizeHexColor(std::string_view text)
{
    // " #ff8000 " becomes "#FF8000"; a second "#" fails the digit check.
    std::string_view digits = core::text::trim(text);
    if (!digits.empty() && digits.front() == '#') {
        digits.remove_prefix(1);
    }
    if (digits.size() != 6 || !allHexDigits(digits)) {
        return std::nullopt;
    }
    std::string normalized = "#";
    for (const char c : digits) {
        normalized += (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return normalized;
}

} // namespace motion
