#include "core/text/Whitespace.h"

#include "core/text/Utf8.h"

namespace core::text {

bool isBlank(std::string_view text) noexcept
{
    return trimStart(text).empty();
}

std::string_view trimStart(std::string_view text) noexcept
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        if (!isWhitespace(decodeUtf8(text, next))) {
            break;
        }
        pos = next;
    }
    return text.substr(pos);
}

std::string_view trimEnd(std::string_view text) noexcept
{
    // UTF-8 cannot be decoded backwards safely when ill-formed, so walk forwards and
    // remember where the last code point outside the set ended.
    std::size_t end = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!isWhitespace(decodeUtf8(text, pos))) {
            end = pos;
        }
    }
    return text.substr(0, end);
}

std::string_view trim(std::string_view text) noexcept
{
    return trimEnd(trimStart(text));
}

} // namespace core::text
