#pragma once

#include "account/ServiceNotice.h"
#include "account/ServicePolicy.h"

#include "core/json/Forward.h"

#include <cstdint>
#include <vector>

namespace account {

/// The public answer of "/v1/app/bootstrap": the current notices and update policy, as the
/// service's clock stood when it answered. Also the snapshot kept in the notice cache.
struct ServiceBootstrap {
    /// Only 1 is accepted.
    std::int32_t schema = 1;
    /// Service seconds.
    std::int64_t server_time = 0;
    /// In the service's order.
    std::vector<ServiceNotice> notices;
    ServicePolicy policy;

    friend bool operator==(const ServiceBootstrap&, const ServiceBootstrap&) = default;

    /// Throws InvalidArgument("Failed requirement.") at the first rule that does not hold: schema
    /// 1 and a positive service time, at most 10 notices, a known mode and source, a non-negative
    /// policy revision, a minimum code in 1..2100000000, a reason of at most 500 UTF-16 units, a
    /// target code within minimum..2100000000 unless the mode is "none", and every notice checked.
    void checked() const;
};

void encodeServiceBootstrap(core::json::ObjectWriter& writer, const ServiceBootstrap& bootstrap);

/// All four keys required; "policy" must be an object. Throws core::json::JsonError.
[[nodiscard]] ServiceBootstrap decodeServiceBootstrap(const core::json::Value& value);

} // namespace account
