/*
 * Checks and normalises short preference texts by ASCII ranges alone, so the results do not depend
 * on the locale.
 */
#include "djmax/data/PreferenceRules.h"

#include "core/text/Whitespace.h"

namespace djmax {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

bool isGameId(std::string_view text) noexcept
{
    // Emptiness needs its own test, since the loop below would accept an empty text.
    if (text.empty() || text.size() > 32) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= 'a' && c <= 'z') || isDigit(c) || c == '-')) {
            return false;
        }
    }
    return true;
}

bool isQqNumber(std::string_view text) noexcept
{
    if (text.size() < 5 || text.size() > 11 || text.front() == '0') {
        return false;
    }
    for (const char c : text) {
        if (!isDigit(c)) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> normalizeHexColor(std::string_view text)
{
    std::string_view digits = core::text::trim(text);
    // Just one "#" is dropped: "##ff8800" keeps seven characters and fails the length test.
    if (digits.starts_with('#')) {
        digits.remove_prefix(1);
    }
    if (digits.size() != 6) {
        return std::nullopt;
    }
    std::string color = "#";
    for (const char c : digits) {
        if (!isHexDigit(c)) {
            return std::nullopt;
        }
        // Lower-case letters are shifted to upper case while digits and capitals pass through, so
        // "#ff8800" and " FF8800 " both give "#FF8800".
        color += c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return color;
}

} // namespace djmax
