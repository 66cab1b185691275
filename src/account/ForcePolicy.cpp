#include "account/ForcePolicy.h"

#include "core/DecimalText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace account {

std::int64_t estimatedServerTime(const StoredNotices& document, std::int64_t wallMillis)
{
    // The service's time and the fetch time come from outside (a reply, the cache file): the sum
    // saturates rather than overflow.
    if (wallMillis <= document.fetched) {
        return document.snapshot.server_time;
    }
    const auto elapsedSeconds = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(wallMillis) - static_cast<std::uint64_t>(document.fetched)) / 1000);
    const std::int64_t serverTime = document.snapshot.server_time;
    return serverTime > std::numeric_limits<std::int64_t>::max() - elapsedSeconds
        ? std::numeric_limits<std::int64_t>::max()
        : serverTime + elapsedSeconds;
}

bool blocksVersion(const StoredNotices& document, std::int64_t versionCode, std::int64_t wallMillis)
{
    const ServicePolicy& policy = document.snapshot.policy;
    if (policy.mode != "force" || versionCode >= policy.minimum_code) {
        return false;
    }
    return document.confirmedForce || estimatedServerTime(document, wallMillis) >= policy.effective_at;
}

std::string missingForceKey(const ServicePolicy& policy)
{
    return core::decimalText(policy.revision) + ":" + policy.announcement_id.value_or("null");
}

std::string forceKeyOf(const ServicePolicy& policy, const std::optional<ServiceNotice>& forceNotice)
{
    return missingForceKey(policy) + ":" + core::decimalText(forceNotice ? forceNotice->revision : -1);
}

std::string provisionalForceKey(const ServicePolicy& policy)
{
    return forceKeyOf(policy, std::nullopt);
}

std::optional<ServiceNotice> forceCandidate(const StoredNotices& document)
{
    const std::optional<std::string>& announcement = document.snapshot.policy.announcement_id;
    if (!announcement) {
        return std::nullopt;
    }
    std::optional<ServiceNotice> candidate;
    const auto consider = [&](const ServiceNotice& notice) {
        if (notice.id == *announcement && (!candidate || notice.revision > candidate->revision)) {
            candidate = notice;
        }
    };
    std::for_each(document.snapshot.notices.begin(), document.snapshot.notices.end(), consider);
    if (document.forceNotice) {
        consider(*document.forceNotice);
    }
    return candidate;
}

} // namespace account
