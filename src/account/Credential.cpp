#include "account/Credential.h"

#include "account/AccountTexts.h"
#include "core/Base64.h"
#include "core/Bytes.h"
#include "core/Digest.h"
#include "core/Failure.h"
#include "core/text/Utf16.h"

#include <openssl/crypto.h>

namespace account {

namespace {

// 21 characters and a NUL: the same for every user, address and device.
constexpr std::string_view kPrefix { "pm-gask:vorbultine:q5\0", 22 };
constexpr std::string_view kTag = "qz2.";

bool isHigh(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLow(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void checkSurrogates(std::u16string_view password)
{
    for (std::size_t i = 0; i < password.size(); ++i) {
        if (isHigh(password[i])) {
            if (i + 1 >= password.size() || !isLow(password[i + 1])) {
                throw core::InvalidArgument(std::string(texts::kInvalidPassword));
            }
            ++i;
        } else if (isLow(password[i])) {
            throw core::InvalidArgument(std::string(texts::kInvalidPassword));
        }
    }
}

} // namespace

std::string deriveCredential(std::u16string_view password)
{
    checkSurrogates(password);
    std::string utf8 = core::text::fromUtf16(password);
    std::string joined;
    joined.reserve(kPrefix.size() + utf8.size());
    joined += kPrefix;
    joined += utf8;
    const core::Sha256Digest digest = core::sha256(core::bytesOf(joined));
    // The password's bytes go as soon as the digest exists.
    OPENSSL_cleanse(utf8.data(), utf8.size());
    OPENSSL_cleanse(joined.data(), joined.size());
    return std::string(kTag) + core::base64UrlEncode(digest);
}

} // namespace account
