#include "account/ServicePolicy.h"

#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"

namespace account {

void encodeServicePolicy(core::json::ObjectWriter& writer, const ServicePolicy& policy)
{
    const ServicePolicy defaults;
    writer.fieldUnlessDefault("mode", policy.mode, defaults.mode);
    writer.fieldUnlessDefault("minimum_code", policy.minimum_code, defaults.minimum_code);
    writer.fieldUnlessDefault("target_code", policy.target_code, defaults.target_code);
    writer.fieldUnlessDefault("target_version", policy.target_version, defaults.target_version);
    writer.fieldUnlessDefault("reason", policy.reason, defaults.reason);
    writer.fieldUnlessDefault("effective_at", policy.effective_at, defaults.effective_at);
    writer.fieldUnlessDefault("revision", policy.revision, defaults.revision);
    writer.fieldUnlessDefault("updated", policy.updated, defaults.updated);
    writer.fieldUnlessDefault("source", policy.source, defaults.source);
    writer.field("announcement_id", policy.announcement_id);
}

ServicePolicy decodeServicePolicy(const core::json::Value& value)
{
    const core::json::ObjectReader reader(value, "ServicePolicy");
    const ServicePolicy defaults;
    return ServicePolicy {
        .mode = reader.optional<std::string>("mode", defaults.mode),
        .minimum_code = reader.optional<std::int64_t>("minimum_code", defaults.minimum_code),
        .target_code = reader.optional<std::int64_t>("target_code", defaults.target_code),
        .target_version = reader.optional<std::string>("target_version", defaults.target_version),
        .reason = reader.optional<std::string>("reason", defaults.reason),
        .effective_at = reader.optional<std::int64_t>("effective_at", defaults.effective_at),
        .revision = reader.optional<std::int64_t>("revision", defaults.revision),
        .updated = reader.optional<std::int64_t>("updated", defaults.updated),
        .source = reader.optional<std::string>("source", defaults.source),
        .announcement_id = reader.nullable<std::string>("announcement_id"),
    };
}

} // namespace account
