#pragma once

#include "account/StoredSession.h"

#include <optional>
#include <string>

namespace core {
class KeychainStore;
}

namespace account {

/// Keeps the signed-in session across launches: one secret-store item plus an install marker in
/// the app data directory. A missing marker means a fresh installation, whose leftover item is
/// deleted before anything is read or written. Holds no copy of the session and no lock: the
/// account service serialises its calls. Every call blocks on the store or the file system.
class SessionVault {
public:
    /// The item's account name.
    static constexpr std::string_view kAccount = "session";

    SessionVault(core::KeychainStore& keychain, std::string service, std::string markerPath);

    /// The app's vault: service "<bundle identifier>.account-session-v1", marker
    /// "account-install.marker" in the app data directory.
    [[nodiscard]] static SessionVault forApp(core::KeychainStore& keychain);

    [[nodiscard]] const std::string& service() const { return service_; }

    /// The install-marker rule: when the marker is missing, delete the item, then write the marker
    /// ("1"). A failed deletion writes no marker and passes through, so the next call tries again.
    void ensureInstalled();

    /// The stored session, or none. Throws the store's failures and JSON decoding failures.
    [[nodiscard]] std::optional<StoredSession> read();

    /// Replaces the stored session in one update; returns only once the store has it.
    void write(const StoredSession& session);

    /// Deletes the item (a missing one is fine); the marker stays.
    void clear();

private:
    core::KeychainStore& keychain_;
    std::string service_;
    std::string markerPath_;
};

} // namespace account
