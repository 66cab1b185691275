#pragma once

#include <cstddef>
#include <string_view>

namespace core::json {

/// An object member's key. A string literal is checked while compiling, and one that needs no
/// escape is written as it is; any other text is escaped when it is written.
class MemberKey {
public:
    // Implicit, so that codecs name their keys as plain literals.
    template <std::size_t N> consteval MemberKey(const char (&literal)[N])
    {
        // Up to the first NUL, as the text the literal names.
        std::size_t length = 0;
        bool plain = true;
        for (; length + 1 < N && literal[length] != '\0'; ++length) {
            const auto c = static_cast<unsigned char>(literal[length]);
            plain = plain && c >= 0x20 && c != '"' && c != '\\' && c < 0x80;
        }
        text_ = std::string_view(literal, length);
        plain_ = plain;
    }

    // A key known only at run time, such as a map's.
    MemberKey(std::string_view text)
        : text_(text)
    {
    }

    [[nodiscard]] constexpr std::string_view text() const { return text_; }
    /// Known to need no escape.
    [[nodiscard]] constexpr bool plain() const { return plain_; }

private:
    std::string_view text_;
    bool plain_ = false;
};

} // namespace core::json
