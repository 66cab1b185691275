#pragma once

#include "account/NoticesState.h"
#include "account/StoredNotices.h"

#include <cstdint>
#include <optional>
#include <string>

namespace account {

// The forced-update rules that ServiceNotices applies at each adoption of a notice document.

/// The service's clock estimated from `document`: its server time plus the device time elapsed
/// since it was fetched (none when the device clock went back), in seconds; the largest 64-bit
/// value where the sum would pass it.
[[nodiscard]] std::int64_t estimatedServerTime(const StoredNotices& document, std::int64_t wallMillis);

/// Whether `document`'s policy holds an app of `versionCode`: it forces an update, the version is
/// below its minimum, and it is in effect (confirmed at fetch time, or the estimated service time
/// has reached its start).
[[nodiscard]] bool blocksVersion(const StoredNotices& document, std::int64_t versionCode, std::int64_t wallMillis);

/// "<policy revision>:<announcement id or null>:<force notice revision or -1>".
[[nodiscard]] std::string forceKeyOf(const ServicePolicy& policy, const std::optional<ServiceNotice>& forceNotice);

/// The force key of `policy` while no force notice is known (third part -1).
[[nodiscard]] std::string provisionalForceKey(const ServicePolicy& policy);

/// "<policy revision>:<announcement id>", the key of an announcement the service did not find.
[[nodiscard]] std::string missingForceKey(const ServicePolicy& policy);

/// The force announcement that `document` carries: of its notices with the announcement's id, then
/// its stored force notice with that id, the one with the highest revision (the first on ties).
[[nodiscard]] std::optional<ServiceNotice> forceCandidate(const StoredNotices& document);

} // namespace account
