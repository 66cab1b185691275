#pragma once

#include <cstdint>
#include <string_view>

namespace core {

/// A keyed hash of every byte of `bytes` (SipHash-1-3) under a key drawn once per process, for
/// tables whose keys come from outside: without the key nobody can choose texts that all land
/// in one slot and turn filling the table quadratic.
[[nodiscard]] std::uint64_t seededHash(std::string_view bytes) noexcept;

} // namespace core
