#pragma once

#include "core/KeychainStore.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace testing_support {

/// A secret store in memory for the tests of its callers. Each operation can be made to fail
/// with the store's own text, to check what a caller does then.
class InMemoryKeychainStore final : public core::KeychainStore {
public:
    [[nodiscard]] std::optional<core::Bytes> read(std::string_view service, std::string_view account) const override;
    void save(std::string_view service, std::string_view account, core::ByteView bytes) override;
    void clear(std::string_view service, std::string_view account) override;
    void clearService(std::string_view service) override;

    /// Makes later calls of the given kind fail (true) or work again (false).
    void failReads(bool fail);
    void failSaves(bool fail);
    void failClears(bool fail);

    /// How many items the store holds, over all services.
    [[nodiscard]] std::size_t size() const;

private:
    using Key = std::pair<std::string, std::string>;

    mutable std::mutex mutex_;
    std::map<Key, core::Bytes> items_;
    bool failReads_ = false;
    bool failSaves_ = false;
    bool failClears_ = false;
};

} // namespace testing_support
