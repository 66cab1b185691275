#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {
class KeychainStore;
}

namespace djmax {

/// The archive-service access token of one data space, kept in the secret store under the service
/// "<bundle identifier>.query-credential" and the account "varchive-query" (the empty storage id) or
/// "varchive-query-<storageId>". Calls block the caller.
class TokenVault {
public:
    /// Throws InvalidArgument when `storageId` is neither empty nor a lower-case UUID text. `keychain`
    /// must outlive the vault.
    TokenVault(core::KeychainStore& keychain, std::string_view storageId);

    [[nodiscard]] const std::string& service() const { return service_; }
    [[nodiscard]] const std::string& account() const { return account_; }

    /// Stores the token's bytes unchanged, or deletes the item when the token is blank. Throws
    /// InvalidState with the secret store's text ("无法保存安全存储", "无法清除安全存储"); the item is then
    /// as it was.
    void save(std::string_view token);

    /// The stored token (ill-formed UTF-8 read as U+FFFD), or none when no item exists. Throws
    /// InvalidState("无法读取安全存储").
    [[nodiscard]] std::optional<std::string> read() const;

private:
    core::KeychainStore& keychain_;
    std::string service_;
    std::string account_;
};

} // namespace djmax
