#include "core/Digest.h"

#include "core/Failure.h"
#include "core/Hex.h"

#include <climits>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace core {

namespace {

// OpenSSL wants a real pointer even for zero bytes; an empty span may carry none.
const std::uint8_t* dataOf(ByteView bytes)
{
    static constexpr std::uint8_t kNothing = 0;
    return bytes.empty() ? &kNothing : bytes.data();
}

template <std::size_t Size> std::array<std::uint8_t, Size> digest(ByteView bytes, const EVP_MD* algorithm)
{
    std::array<std::uint8_t, Size> result {};
    unsigned int length = 0;
    check(EVP_Digest(dataOf(bytes), bytes.size(), result.data(), &length, algorithm, nullptr) == 1 && length == Size);
    return result;
}

} // namespace

Sha256Digest sha256(ByteView bytes)
{
    return digest<32>(bytes, EVP_sha256());
}

std::string sha256Hex(ByteView bytes)
{
    return toHex(sha256(bytes));
}

Sha256Digest hmacSha256(ByteView key, ByteView message)
{
    require(key.size() <= INT_MAX);
    Sha256Digest result {};
    unsigned int length = 0;
    check(HMAC(EVP_sha256(), dataOf(key), static_cast<int>(key.size()), dataOf(message), message.size(), result.data(),
              &length)
            != nullptr
        && length == result.size());
    return result;
}

std::string md5Hex(ByteView bytes)
{
    return toHex(digest<16>(bytes, EVP_md5()));
}

} // namespace core
