#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text is UTF-8 throughout the app. Input from outside may be ill-formed; every helper
// here reads each maximal ill-formed subsequence (as Unicode recommends) as one U+FFFD
// and never throws for it. Helpers that return a slice of their input keep its bytes;
// helpers that build new text write U+FFFD in place of ill-formed bytes.

namespace core::text {

/// U+FFFD, the stand-in for ill-formed UTF-8.
inline constexpr char32_t replacementCharacter = 0xFFFD;

namespace detail {
char32_t decodeUtf8Multibyte(std::string_view text, std::size_t& pos) noexcept;
}

/// Decodes the code point starting at byte `pos` (which must be inside `text`) and moves
/// `pos` past it; an ill-formed sequence gives U+FFFD and skips its maximal subpart.
inline char32_t decodeUtf8(std::string_view text, std::size_t& pos) noexcept
{
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
        ++pos;
        return byte;
    }
    return detail::decodeUtf8Multibyte(text, pos);
}

/// Appends the UTF-8 form of `codePoint`; surrogates and values past U+10FFFF append U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);

/// True when every byte of `text` is ASCII.
[[nodiscard]] bool isAscii(std::string_view text) noexcept;

/// True when `text` is well-formed UTF-8.
[[nodiscard]] bool isValidUtf8(std::string_view text) noexcept;

/// `text` with each ill-formed subsequence replaced by U+FFFD.
[[nodiscard]] std::string toValidUtf8(std::string_view text);

} // namespace core::text
