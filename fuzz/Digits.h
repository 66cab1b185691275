#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace fuzz {

/// `text` read as "-?[0-9]+" within 64 bits, digit by digit in 128-bit arithmetic: the reading the
/// targets hold the app's number parsing to, written apart from it.
inline std::optional<std::int64_t> digitsValue(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    __int128 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > static_cast<__int128>(std::numeric_limits<std::int64_t>::max()) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<std::int64_t>::max() || value < std::numeric_limits<std::int64_t>::min()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

} // namespace fuzz
