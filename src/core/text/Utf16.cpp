#include "core/text/Utf16.h"

#include "core/text/Utf8.h"

namespace core::text {
namespace {

constexpr std::size_t unitsOf(char32_t codePoint) noexcept
{
    return codePoint > 0xFFFF ? 2 : 1;
}

// A key whose order is the order of the code points' UTF-16 forms: lead surrogates
// (D800–DBFF) sort below U+E000–U+FFFF, so those BMP characters move above all others.
constexpr char32_t utf16OrderKey(char32_t codePoint) noexcept
{
    return codePoint >= 0xE000 && codePoint <= 0xFFFF ? codePoint + 0x200000 : codePoint;
}

} // namespace

std::size_t utf16Length(std::string_view text) noexcept
{
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            ++units;
        } else {
            units += unitsOf(decodeUtf8(text, pos));
        }
    }
    return units;
}

std::string_view utf16Prefix(std::string_view text, std::size_t maxUnits) noexcept
{
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        const std::size_t width = unitsOf(decodeUtf8(text, next));
        if (units + width > maxUnits) {
            break;
        }
        units += width;
        pos = next;
    }
    return text.substr(0, pos);
}

std::size_t byteOffsetOfUtf16Index(std::string_view text, std::size_t index) noexcept
{
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        units += unitsOf(decodeUtf8(text, next));
        if (units > index) {
            return pos;
        }
        pos = next;
    }
    return text.size();
}

std::size_t utf16IndexOfByteOffset(std::string_view text, std::size_t offset) noexcept
{
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        const std::size_t width = unitsOf(decodeUtf8(text, next));
        if (next > offset) {
            return units;
        }
        units += width;
        pos = next;
    }
    return units;
}

std::strong_ordering compareUtf16(std::string_view a, std::string_view b) noexcept
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[j]);
        if (x < 0x80 && y < 0x80) {
            if (x != y) {
                return x <=> y;
            }
            ++i;
            ++j;
            continue;
        }
        const char32_t left = decodeUtf8(a, i);
        const char32_t right = decodeUtf8(b, j);
        if (left != right) {
            return utf16OrderKey(left) <=> utf16OrderKey(right);
        }
    }
    return (a.size() - i) <=> (b.size() - j);
}

std::u16string toUtf16(std::string_view text)
{
    std::u16string units;
    units.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t codePoint = decodeUtf8(text, pos);
        if (codePoint > 0xFFFF) {
            units.push_back(static_cast<char16_t>(0xD7C0 + (codePoint >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 | (codePoint & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(codePoint));
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view units)
{
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00
            && units[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, unit); // a lone surrogate becomes U+FFFD there
        }
    }
    return out;
}

} // namespace core::text
