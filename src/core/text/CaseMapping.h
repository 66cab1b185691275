#pragma once

#include <string>
#include <string_view>

// Full Unicode case mapping in the root locale, whatever the device's locale: "ß" upper-cases
// to "SS", and "I" lower-cases to "i" even for a Turkish user.

namespace core::text {

/// The full lower-case mapping of `text`.
[[nodiscard]] std::string toLowerCase(std::string_view text);

/// The full upper-case mapping of `text`.
[[nodiscard]] std::string toUpperCase(std::string_view text);

} // namespace core::text
