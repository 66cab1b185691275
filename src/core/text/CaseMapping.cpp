#include "core/text/CaseMapping.h"

#include "core/text/IcuStatus.h"
#include "core/text/Utf8.h"

#include <algorithm>

#include <unicode/bytestream.h>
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

using CaseMapper = void (*)(icu::StringPiece, icu::ByteSink&, UErrorCode&);

std::string mapCase(std::string_view text, CaseMapper map, const char* operation)
{
    // ICU passes ill-formed bytes through; the app's texts stay well-formed.
    std::string repaired;
    std::string_view source = text;
    if (!isValidUtf8(text)) {
        repaired = toValidUtf8(text);
        source = repaired;
    }
    std::string out;
    out.reserve(source.size());
    icu::StringByteSink<std::string> sink(&out);
    UErrorCode status = U_ZERO_ERROR;
    map(icu::StringPiece(source.data(), static_cast<int32_t>(source.size())), sink, status);
    detail::throwIfFailed(status, operation);
    return out;
}

} // namespace

std::string toLowerCase(std::string_view text)
{
    if (isAscii(text)) {
        std::string out(text);
        std::transform(out.begin(), out.end(), out.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
        });
        return out;
    }
    return mapCase(text, lower, "Lower-casing");
}

std::string toUpperCase(std::string_view text)
{
    if (isAscii(text)) {
        std::string out(text);
        std::transform(out.begin(), out.end(), out.begin(), [](char c) {
            return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
        });
        return out;
    }
    return mapCase(text, upper, "Upper-casing");
}

} // namespace core::text
