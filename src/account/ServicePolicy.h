#pragma once

#include "core/json/Forward.h"

#include <cstdint>
#include <optional>
#include <string>

namespace account {

/// The update policy of the service: none, recommended or forced, with the release it points to.
/// Compared field by field to tell whether the policy changed.
struct ServicePolicy {
    /// "none", "recommend" or "force".
    std::string mode = "none";
    /// Lowest version code the policy accepts.
    std::int64_t minimum_code = 1;
    std::int64_t target_code = 0;
    std::string target_version;
    std::string reason;
    /// Service seconds from which the policy takes effect.
    std::int64_t effective_at = 0;
    /// Never lower in a newer reply.
    std::int64_t revision = 0;
    std::int64_t updated = 0;
    /// "ZOZ" or "GitHub".
    std::string source = "ZOZ";
    /// The notice that announces the policy.
    std::optional<std::string> announcement_id;

    friend bool operator==(const ServicePolicy&, const ServicePolicy&) = default;
};

void encodeServicePolicy(core::json::ObjectWriter& writer, const ServicePolicy& policy);

/// Every key optional; null fails except for "announcement_id". Throws core::json::JsonError.
[[nodiscard]] ServicePolicy decodeServicePolicy(const core::json::Value& value);

} // namespace account
