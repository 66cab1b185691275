#pragma once

#include "account/inbox/InboxStore.h"

#include <cstdint>
#include <string>

namespace core {
class KeychainStore;
}

namespace account::inbox {

/// The desktop's inbox store: one file per owner, "inbox/<owner hash>.bin" of the application
/// support directory (folder 0700, file 0600), sealed with AES-256-GCM under a random 32-byte key
/// that lies in the secret store (the owner's inbox service, account "key"). Every save takes a
/// fresh 96-bit nonce and binds the owner hash and the format version as associated data, so a
/// file of another owner or version, or one changed by a single bit, does not open. The secret
/// store is asked for one small key instead of every message. Calls block; one at a time.
class EncryptedInboxStore final : public InboxStore {
public:
    static constexpr std::uint8_t FORMAT_VERSION = 1;
    static constexpr const char* KEY_ACCOUNT = "key";

    /// `keychain` outlives the store.
    EncryptedInboxStore(core::KeychainStore& keychain, const std::string& owner);

    [[nodiscard]] InboxItems load() override;
    void save(const InboxItems& items) override;
    void erase() override;

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    /// Deletes the file and its sibling; used when what is stored cannot be opened.
    void removeFile() const;

    core::KeychainStore& keychain_;
    std::string ownerHash_;
    std::string service_;
    std::string path_;
};

} // namespace account::inbox
