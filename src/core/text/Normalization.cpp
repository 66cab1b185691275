#include "core/text/Normalization.h"

#include "core/text/IcuStatus.h"
#include "core/text/Utf8.h"

#include <algorithm>

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

namespace core::text {

std::string normalizeNfkc(std::string_view text)
{
    // ASCII is its own NFKC form.
    if (isAscii(text)) {
        return std::string(text);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    detail::throwIfFailed(status, "NFKC normalisation");
    std::string repaired;
    std::string_view source = text;
    if (!isValidUtf8(text)) {
        repaired = toValidUtf8(text);
        source = repaired;
    }
    std::string out;
    out.reserve(source.size());
    icu::StringByteSink<std::string> sink(&out);
    nfkc->normalizeUTF8(0, icu::StringPiece(source.data(), static_cast<int32_t>(source.size())), sink, nullptr, status);
    detail::throwIfFailed(status, "NFKC normalisation");
    return out;
}

} // namespace core::text
