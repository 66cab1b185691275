#pragma once

#include "core/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

/// Standard Base64 (RFC 4648 section 4): "+" and "/", "=" padding, no line breaks.
[[nodiscard]] std::string base64Encode(ByteView bytes);

/// URL-safe Base64 (RFC 4648 section 5): "-" and "_", without padding.
[[nodiscard]] std::string base64UrlEncode(ByteView bytes);

/// Strict standard Base64: the standard alphabet only, complete "=" padding, no white space,
/// and unused trailing bits zero. Nothing for any other text.
[[nodiscard]] std::optional<Bytes> base64Decode(std::string_view text);

/// Strict URL-safe Base64: the URL-safe alphabet only, with complete padding or none, no white
/// space, and unused trailing bits zero. Nothing for any other text.
[[nodiscard]] std::optional<Bytes> base64UrlDecode(std::string_view text);

/// Lenient Base64 for texts from servers and pages: both alphabets, spaces, tabs, carriage
/// returns and line feeds skipped, up to two "=" accepted at the end but not required.
/// Nothing for any other text.
[[nodiscard]] std::optional<Bytes> base64DecodeLenient(std::string_view text);

} // namespace core
