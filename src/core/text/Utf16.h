#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

// Where the app counts, cuts or orders characters it means UTF-16 code units, as the
// platform it mirrors does, while keeping UTF-8 in memory. Ill-formed bytes count as
// one U+FFFD (one unit), see Utf8.h.

namespace core::text {

/// Number of UTF-16 code units of `text`; does not allocate.
[[nodiscard]] std::size_t utf16Length(std::string_view text) noexcept;

/// The longest prefix of `text` of at most `maxUnits` UTF-16 units. A surrogate pair that
/// would be split is left out whole, so the prefix may hold `maxUnits` − 1 units.
[[nodiscard]] std::string_view utf16Prefix(std::string_view text, std::size_t maxUnits) noexcept;

/// Byte offset in `text` of UTF-16 index `index`; an index between the two units of a
/// pair gives the pair's start, one past the end gives `text.size()`.
[[nodiscard]] std::size_t byteOffsetOfUtf16Index(std::string_view text, std::size_t index) noexcept;

/// UTF-16 index of the code point holding byte `offset`; past the end gives the length.
[[nodiscard]] std::size_t utf16IndexOfByteOffset(std::string_view text, std::size_t offset) noexcept;

/// Orders texts by their UTF-16 code units, the platform's plain text order. It differs
/// from byte order: a supplementary character sorts before U+E000–U+FFFF.
[[nodiscard]] std::strong_ordering compareUtf16(std::string_view a, std::string_view b) noexcept;

/// Comparator for sorting and ordered containers by UTF-16 code units.
struct Utf16Less {
    using is_transparent = void;
    [[nodiscard]] bool operator()(std::string_view a, std::string_view b) const noexcept
    {
        return compareUtf16(a, b) < 0;
    }
};

/// The UTF-16 form of `text`.
[[nodiscard]] std::u16string toUtf16(std::string_view text);

/// The UTF-8 form of UTF-16 `units`; an unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string fromUtf16(std::u16string_view units);

} // namespace core::text
