#pragma once

#include "core/Bytes.h"

#include <array>
#include <cstdint>
#include <string>

namespace core {

/// A SHA-256 digest.
using Sha256Digest = std::array<std::uint8_t, 32>;

/// SHA-256 (FIPS 180-4) of `bytes`.
[[nodiscard]] Sha256Digest sha256(ByteView bytes);

/// SHA-256 of `bytes` as 64 lower-case hexadecimal digits.
[[nodiscard]] std::string sha256Hex(ByteView bytes);

/// HMAC-SHA256 (RFC 2104) of `message` under `key`.
[[nodiscard]] Sha256Digest hmacSha256(ByteView key, ByteView message);

/// MD5 of `bytes` as 32 lower-case hexadecimal digits; for matching files by their published
/// checksum only, never for security.
[[nodiscard]] std::string md5Hex(ByteView bytes);

} // namespace core
