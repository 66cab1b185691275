/*
 * Hashes bytes with SipHash-1-3: a random key is mixed into the state, whole eight-byte words go
 * in first, then one last word with the leftover bytes, then three closing rounds. The key is
 * drawn on the first call and shared by later ones, so hashes compare only within one process and
 * must not be stored or sent.
 */
#include "core/record/SeededHash.h"

#include <bit>
#include <cstring>
#include <random>

namespace core {

namespace {

struct Key {
    std::uint64_t k0;
    std::uint64_t k1;
};

Key drawKey()
{
    std::random_device source;
    const auto word = [&source] { return static_cast<std::uint64_t>(source()) << 32 | source(); };
    return Key { word(), word() };
}

const Key& processKey()
{
    // Static initialisation runs once even when threads race here, so they all hash under the same
    // key.
    static const Key key = drawKey();
    return key;
}

// One SipHash round over the four state words.
inline void round(std::uint64_t& v0, std::uint64_t& v1, std::uint64_t& v2, std::uint64_t& v3)
{
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
}

} // namespace

std::uint64_t seededHash(std::string_view bytes) noexcept
{
    static_assert(std::endian::native == std::endian::little, "words are read little-endian");
    const Key& key = processKey();
    std::uint64_t v0 = key.k0 ^ 0x736f6d6570736575ULL;
    std::uint64_t v1 = key.k1 ^ 0x646f72616e646f6dULL;
    std::uint64_t v2 = key.k0 ^ 0x6c7967656e657261ULL;
    std::uint64_t v3 = key.k1 ^ 0x7465646279746573ULL;
    const std::size_t size = bytes.size();
    const char* at = bytes.data();
    // For 13 bytes, 13 & ~7 is 8: one word goes through the loop and five bytes are left over.
    const char* const wholeEnd = at + (size & ~std::size_t { 7 });
    for (; at != wholeEnd; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        v3 ^= word;
        round(v0, v1, v2, v3);
        v0 ^= word;
    }
    // The last word holds the remaining bytes and the length's low byte at the top.
    std::uint64_t last = static_cast<std::uint64_t>(size) << 56;
    for (std::size_t i = 0; i < (size & 7); ++i) {
        // Without the unsigned char step, a byte such as 0xE4 could sign-extend and set the bits
        // above its place.
        last |= static_cast<std::uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
    }
    v3 ^= last;
    round(v0, v1, v2, v3);
    v0 ^= last;
    v2 ^= 0xFF;
    round(v0, v1, v2, v3);
    round(v0, v1, v2, v3);
    round(v0, v1, v2, v3);
    return v0 ^ v1 ^ v2 ^ v3;
}

} // namespace core
