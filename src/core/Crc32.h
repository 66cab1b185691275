#pragma once

#include "core/Bytes.h"

#include <cstdint>

namespace core {

/// The CRC-32 of ZIP, gzip and PNG (reflected, polynomial 0xEDB88320), continuing from `crc`
/// (0 to start), so a long input can be fed in pieces.
[[nodiscard]] std::uint32_t crc32(ByteView bytes, std::uint32_t crc = 0);

} // namespace core
