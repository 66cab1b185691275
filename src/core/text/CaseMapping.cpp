/*
 * Maps case along two paths: pure ASCII text is changed byte by byte, and other text goes through
 * the shared ICU helper, which repairs ill-formed bytes and throws if ICU fails. Both paths use
 * root-locale rules.
 */
#include "core/text/CaseMapping.h"

#include "core/text/IcuUtf8Transform.h"
#include "core/text/Utf8.h"

#include <algorithm>

#include <unicode/casemap.h>

namespace core::text {
namespace {

// "" is the root locale: no language-specific rules such as the Turkish dotless i.
void lower(icu::StringPiece source, icu::ByteSink& sink, UErrorCode& status)
{
    icu::CaseMap::utf8ToLower("", 0, source, sink, nullptr, status);
}

void upper(icu::StringPiece source, icu::ByteSink& sink, UErrorCode& status)
{
    icu::CaseMap::utf8ToUpper("", 0, source, sink, nullptr, status);
}

} // namespace

std::string toLowerCase(std::string_view text)
{
    // The shortcut gives ICU's result, since in the root locale ASCII letters map to ASCII letters
    // one for one.
    if (isAscii(text)) {
        std::string out(text);
        std::transform(out.begin(), out.end(), out.begin(),
            [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; });
        return out;
    }
    return detail::icuUtf8Transform(text, "Lower-casing", lower);
}

std::string toUpperCase(std::string_view text)
{
    if (isAscii(text)) {
        std::string out(text);
        // The length never changes here, so the copy is rewritten in place; on the ICU path it can
        // grow, as "ß" becomes "SS".
        std::transform(out.begin(), out.end(), out.begin(),
            [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; });
        return out;
    }
    return detail::icuUtf8Transform(text, "Upper-casing", upper);
}

} // namespace core::text
