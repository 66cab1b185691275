#include "account/ServiceBootstrap.h"

#include "core/Failure.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/text/Utf16.h"

namespace account {

namespace {

constexpr std::int64_t kMaxCode = 2'100'000'000;

} // namespace

void ServiceBootstrap::checked() const
{
    core::require(schema == 1 && server_time >= 1);
    core::require(notices.size() <= 10);
    core::require(policy.mode == "none" || policy.mode == "recommend" || policy.mode == "force");
    core::require(policy.revision >= 0);
    core::require(policy.minimum_code >= 1 && policy.minimum_code <= kMaxCode);
    core::require(policy.source == "ZOZ" || policy.source == "GitHub");
    core::require(core::text::utf16Length(policy.reason) <= 500);
    if (policy.mode != "none") {
        core::require(policy.target_code <= kMaxCode && policy.target_code >= policy.minimum_code);
    }
    for (const ServiceNotice& notice : notices) {
        notice.checked();
    }
}

void encodeServiceBootstrap(core::json::ObjectWriter& writer, const ServiceBootstrap& bootstrap)
{
    writer.field("schema", bootstrap.schema);
    writer.field("server_time", bootstrap.server_time);
    writer.list("notices", bootstrap.notices, encodeServiceNotice);
    writer.record("policy", bootstrap.policy, encodeServicePolicy);
}

ServiceBootstrap decodeServiceBootstrap(const core::json::Value& value)
{
    const core::json::ObjectReader reader(value, "ServiceBootstrap");
    return ServiceBootstrap {
        .schema = reader.required<std::int32_t>("schema"),
        .server_time = reader.required<std::int64_t>("server_time"),
        .notices = reader.requiredList("notices", decodeServiceNotice),
        .policy = reader.required("policy", decodeServicePolicy),
    };
}

} // namespace account
