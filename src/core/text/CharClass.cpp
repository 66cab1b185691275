/*
 * Answers class questions from ICU's Unicode properties, with a plain range check for ASCII, and
 * filters UTF-8 text by decoding it one code point at a time.
 */
#include "core/text/CharClass.h"

#include "core/text/Utf8.h"

#include <unicode/uchar.h>

namespace core::text {

bool isLetter(char16_t unit) noexcept
{
    return u_isalpha(unit) != 0;
}

bool isDigit(char16_t unit) noexcept
{
    return u_isdigit(unit) != 0;
}

int digitValue(char16_t unit) noexcept
{
    return isDigit(unit) ? u_charDigitValue(unit) : -1;
}

bool isLetterOrDigit(char16_t unit) noexcept
{
    if (unit < 0x80) {
        return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    }
    return isLetter(unit) || isDigit(unit);
}

std::string keepLettersAndDigits(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // decodeUtf8 moves pos past the code point, so start keeps where its bytes begin.
        const std::size_t start = pos;
        const char32_t codePoint = decodeUtf8(text, pos);
        // Both units of a pair are surrogates: never kept.
        if (codePoint <= 0xFFFF && isLetterOrDigit(static_cast<char16_t>(codePoint))) {
            // The original bytes are copied as they stand, so nothing has to be encoded again.
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

} // namespace core::text
