#pragma once

#include <openssl/types.h>

#include <optional>
#include <string>

namespace core::detail {

/// Reads trust anchors into `store` now, all of them: the certificates of `bundle` (a PEM file),
/// else those of every file in `directory`, else those of OpenSSL's default file and directory.
/// Nothing is left to be looked up later, so the store never reads a file during a handshake and
/// may be shared read-only by concurrent ones. Throws HttpTransportFailure (a bad CA file) when the
/// bundle cannot be read or no anchor at all was found.
void loadTrustAnchors(
    X509_STORE* store, const std::optional<std::string>& bundle, const std::optional<std::string>& directory);

} // namespace core::detail
