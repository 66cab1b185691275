#pragma once

#include "core/Bytes.h"

#include <cstddef>
#include <string>

namespace core {

/// `count` bytes from the operating system's cryptographic generator (through OpenSSL).
/// Throws InvalidState when the generator cannot deliver.
[[nodiscard]] Bytes secureRandomBytes(std::size_t count);

/// A new random (version 4) UUID in the 8-4-4-4-12 form, 36 lower-case characters.
[[nodiscard]] std::string randomUuid();

} // namespace core
