#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace account {

/// The version of the derivation, sent beside every credential as a JSON number.
inline constexpr std::int32_t CREDENTIAL_VERSION = 2;

/// What the account service receives in place of a password: "qz2." and the URL-safe Base64 (no
/// padding) of SHA-256 over a fixed prefix and the password's UTF-8 bytes; always 47 characters.
/// The password is taken as UTF-16 code units, as a text field holds it, and is neither trimmed
/// nor normalised. A lone surrogate throws InvalidArgument("密码包含无效字符") before anything is
/// hashed. Any thread.
[[nodiscard]] std::string deriveCredential(std::u16string_view password);

} // namespace account
