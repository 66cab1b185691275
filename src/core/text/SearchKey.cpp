#include "core/text/SearchKey.h"

#include "core/text/CaseMapping.h"
#include "core/text/CharClass.h"
#include "core/text/Normalization.h"

#include <algorithm>

namespace core::text {

std::string searchKey(std::string_view text)
{
    // ASCII text is its own NFKC form and lower-cases within ASCII, so it needs one pass and
    // no allocation besides the result.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string key;
        key.reserve(text.size());
        for (const char c : text) {
            if (c >= 'A' && c <= 'Z') {
                key += static_cast<char>(c - 'A' + 'a');
            } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
                key += c;
            }
        }
        return key;
    }
    return keepLettersAndDigits(toLowerCase(normalizeNfkc(text)));
}

} // namespace core::text
