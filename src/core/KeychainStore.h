#pragma once

#include "core/Bytes.h"

#include <optional>
#include <string_view>

namespace core {

/// The app's secret store: items of raw bytes, each named by a service and an account, kept on
/// this device only. Calls block the calling thread and may run on any thread; the store keeps no
/// cache, so every call asks the backing store again. Failures are InvalidState with one of the
/// texts::kKeychain… texts (core/CoreTexts.h), never the backend's own details.
class KeychainStore {
public:
    virtual ~KeychainStore() = default;

    /// The item's bytes (possibly none at all), or nothing when there is no such item.
    [[nodiscard]] virtual std::optional<Bytes> read(std::string_view service, std::string_view account) const = 0;

    /// Creates the item or replaces its bytes in one step, so it is never briefly absent; a
    /// failed save leaves the earlier item as it was.
    virtual void save(std::string_view service, std::string_view account, ByteView bytes) = 0;

    /// Deletes the item; a missing item is not an error.
    virtual void clear(std::string_view service, std::string_view account) = 0;

    /// Deletes every item of `service`, whatever its account; none at all is not an error.
    virtual void clearService(std::string_view service) = 0;
};

} // namespace core
