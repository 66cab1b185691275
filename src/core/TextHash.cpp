#include "core/TextHash.h"

#include "core/text/CodePoints.h"

namespace core {

std::int32_t textHash(std::string_view text)
{
    std::uint32_t hash = 0;
    for (const char32_t codePoint : text::CodePoints(text)) {
        if (codePoint < 0x10000) {
            hash = 31 * hash + codePoint;
        } else {
            // A supplementary character counts as its two surrogates.
            const char32_t offset = codePoint - 0x10000;
            hash = 31 * hash + (0xd800 + (offset >> 10));
            hash = 31 * hash + (0xdc00 + (offset & 0x3ff));
        }
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace core
