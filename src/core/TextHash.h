#pragma once

#include <cstdint>
#include <string_view>

namespace core {

/// The usual 31-based text hash over the UTF-16 units of `text` (UTF-8; an ill-formed sequence
/// counts as U+FFFD), wrapping at 32 bits. Record hashes combine it so that they agree with the
/// values other builds of the app compute.
[[nodiscard]] std::int32_t textHash(std::string_view text);

} // namespace core
