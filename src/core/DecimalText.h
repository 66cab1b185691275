#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

namespace core {

/// `value` in decimal, without the C locale ("-12").
[[nodiscard]] inline std::string decimalText(std::int64_t value)
{
    std::array<char, 24> digits {};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

} // namespace core
