#pragma once

#include "account/ServiceBootstrap.h"
#include "account/ServiceNotice.h"

#include "core/json/Forward.h"

#include <cstdint>
#include <optional>

namespace account {

/// The notice cache document "qz-public-notices.json": the last accepted bootstrap answer, when it
/// was accepted, and the force announcement's notice once the app has it.
struct StoredNotices {
    ServiceBootstrap snapshot;
    /// Device wall-clock milliseconds at acceptance.
    std::int64_t fetched = 0;
    /// At acceptance the policy forced an update and the service's clock had reached its start.
    bool confirmedForce = false;
    std::optional<ServiceNotice> forceNotice;

    friend bool operator==(const StoredNotices&, const StoredNotices&) = default;
};

void encodeStoredNotices(core::json::ObjectWriter& writer, const StoredNotices& stored);

/// "snapshot" and "fetched" are required. Throws core::json::JsonError.
[[nodiscard]] StoredNotices decodeStoredNotices(const core::json::Value& value);

} // namespace account
