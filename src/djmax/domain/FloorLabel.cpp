/*
 * Makes a floor name displayable: it trims the name, then adds the suffix only if the whole
 * remainder is a plain number. " 13.5 " becomes "13.5F", while "13F" stays as it is.
 */
#include "djmax/domain/FloorLabel.h"

#include "core/text/Whitespace.h"

#include <string_view>

namespace djmax {

namespace {

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// The whole text matches [0-9]+(\.[0-9]+)?.
bool isPlainNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isAsciiDigit(text[i])) {
        ++i;
    }
    if (i == 0) {
        return false;
    }
    if (i == text.size()) {
        return true;
    }
    // The increment steps over the point, so "13." ends here and is refused.
    if (text[i] != '.' || ++i == text.size()) {
        return false;
    }
    while (i < text.size() && isAsciiDigit(text[i])) {
        ++i;
    }
    // Anything left over refuses the text, such as the second point in "1.2.3".
    return i == text.size();
}

} // namespace

std::optional<std::string> floorLabel(const std::optional<std::string>& floorName)
{
    if (!floorName) {
        return std::nullopt;
    }
    const std::string_view trimmed = core::text::trim(*floorName);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    std::string label(trimmed);
    if (isPlainNumber(trimmed)) {
        label += 'F';
    }
    return label;
}

} // namespace djmax
