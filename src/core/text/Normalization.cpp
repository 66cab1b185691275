#include "core/text/Normalization.h"

#include "core/text/IcuStatus.h"
#include "core/text/IcuUtf8Transform.h"
#include "core/text/Utf8.h"

#include <unicode/normalizer2.h>

namespace core::text {

std::string normalizeNfkc(std::string_view text)
{
    // ASCII is its own NFKC form.
    if (isAscii(text)) {
        return std::string(text);
    }
    UErrorCode lookup = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(lookup);
    detail::throwIfFailed(lookup, "NFKC normalisation");
    return detail::icuUtf8Transform(
        text, "NFKC normalisation", [nfkc](icu::StringPiece source, icu::ByteSink& sink, UErrorCode& status) {
            nfkc->normalizeUTF8(0, source, sink, nullptr, status);
        });
}

} // namespace core::text
