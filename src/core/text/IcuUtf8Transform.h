#pragma once

#include "core/text/IcuStatus.h"
#include "core/text/Utf8.h"

#include <cstdint>
#include <string>
#include <string_view>

#include <unicode/bytestream.h>
#include <unicode/stringpiece.h>

namespace core::text::detail {

/// What `transform(source, sink, status)`, one of ICU's UTF-8 transforms, writes for `text`.
/// ICU passes ill-formed bytes through, so they become U+FFFD first: the app's texts stay
/// well-formed. Fails as throwIfFailed does, naming `operation`.
template <class Transform>
std::string icuUtf8Transform(std::string_view text, const char* operation, Transform&& transform)
{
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
    transform(icu::StringPiece(source.data(), static_cast<std::int32_t>(source.size())), sink, status);
    throwIfFailed(status, operation);
    return out;
}

} // namespace core::text::detail
