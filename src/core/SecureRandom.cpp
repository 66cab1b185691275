#include "core/SecureRandom.h"

#include "core/Failure.h"

#include <array>
#include <climits>
#include <openssl/rand.h>

namespace core {

namespace {

void fillRandom(std::uint8_t* target, std::size_t count)
{
    // RAND_bytes takes an int count; large requests go in slices.
    while (count > 0) {
        const std::size_t slice = count < INT_MAX ? count : INT_MAX;
        check(RAND_bytes(target, static_cast<int>(slice)) == 1);
        target += slice;
        count -= slice;
    }
}

} // namespace

Bytes secureRandomBytes(std::size_t count)
{
    Bytes bytes(count);
    fillRandom(bytes.data(), count);
    return bytes;
}

std::string randomUuid()
{
    std::array<std::uint8_t, 16> bytes {};
    fillRandom(bytes.data(), bytes.size());
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0f]);
    }
    return text;
}

} // namespace core
