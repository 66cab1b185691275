#pragma once

#include "core/KeychainStore.h"

namespace core {

/// The secret store over the desktop's Secret Service (libsecret): items of the app's own schema
/// with "service" and "account" attributes in the default collection, values kept as binary.
/// There is no fallback: when no Secret Service answers, every call fails.
class DesktopKeychainStore final : public KeychainStore {
public:
    [[nodiscard]] std::optional<Bytes> read(std::string_view service, std::string_view account) const override;
    void save(std::string_view service, std::string_view account, ByteView bytes) override;
    void clear(std::string_view service, std::string_view account) override;
    void clearService(std::string_view service) override;
};

} // namespace core
