#pragma once

#include "core/json/Forward.h"

#include <cstdint>
#include <optional>
#include <string>

namespace account {

/// The signed-in session as the secret store keeps it. It carries the tokens, so it has no text
/// form and is never shown or logged.
struct StoredSession {
    std::string userId;
    std::string email;
    /// The bearer token.
    std::string access;
    std::string refresh;
    /// End of the access token's life, epoch milliseconds.
    std::int64_t expires = 0;
    /// Request id of a refresh that was sent but whose result is not stored yet.
    std::optional<std::string> pendingRefreshId;

    friend bool operator==(const StoredSession&, const StoredSession&) = default;
};

/// Whether `session` is one a later start restores: a well-formed account id, an e-mail and both
/// tokens that are not blank. Sign-in and renewal keep only such a session, so what they keep is
/// never refused (and deleted) at the next start.
[[nodiscard]] bool isRestorable(const StoredSession& session);

/// Members in declaration order, "pendingRefreshId" only when set.
void encodeStoredSession(core::json::ObjectWriter& writer, const StoredSession& session);

/// The first five members are required; "pendingRefreshId" may be missing or null; others are
/// ignored. Throws core::json::JsonError.
[[nodiscard]] StoredSession decodeStoredSession(const core::json::Value& value);

} // namespace account
