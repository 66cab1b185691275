#include "account/ServiceNotice.h"

#include "account/AccountId.h"

#include "core/Failure.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/text/Utf16.h"

namespace account {

void ServiceNotice::checked() const
{
    using core::text::utf16Length;
    core::require(isAccountId(id));
    core::require(utf16Length(title) >= 1 && utf16Length(title) <= 80);
    core::require(utf16Length(summary) <= 200);
    core::require(utf16Length(body) >= 1 && utf16Length(body) <= 4000);
    core::require(audience == "all" || audience == "djmax" || audience == "osu");
    core::require(min_code >= 1 && max_code >= min_code);
    core::require(alert_revision >= 0);
}

void encodeServiceNotice(core::json::ObjectWriter& writer, const ServiceNotice& notice)
{
    const ServiceNotice defaults;
    writer.field("id", notice.id);
    writer.field("title", notice.title);
    writer.field("body", notice.body);
    writer.fieldUnlessDefault("summary", notice.summary, defaults.summary);
    writer.fieldUnlessDefault("revision", notice.revision, defaults.revision);
    writer.fieldUnlessDefault("alert_revision", notice.alert_revision, defaults.alert_revision);
    writer.fieldUnlessDefault("audience", notice.audience, defaults.audience);
    writer.fieldUnlessDefault("min_code", notice.min_code, defaults.min_code);
    writer.fieldUnlessDefault("max_code", notice.max_code, defaults.max_code);
    writer.fieldUnlessDefault("starts_at", notice.starts_at, defaults.starts_at);
    writer.fieldUnlessDefault("expires_at", notice.expires_at, defaults.expires_at);
    writer.fieldUnlessDefault("pinned", notice.pinned, defaults.pinned);
    writer.fieldUnlessDefault("popup", notice.popup, defaults.popup);
    writer.fieldUnlessDefault("updated", notice.updated, defaults.updated);
}

ServiceNotice decodeServiceNotice(const core::json::Value& value)
{
    const core::json::ObjectReader reader(value, "ServiceNotice");
    const ServiceNotice defaults;
    return ServiceNotice {
        .id = reader.required<std::string>("id"),
        .title = reader.required<std::string>("title"),
        .body = reader.required<std::string>("body"),
        .summary = reader.optional<std::string>("summary", defaults.summary),
        .revision = reader.optional<std::int64_t>("revision", defaults.revision),
        .alert_revision = reader.optional<std::int64_t>("alert_revision", defaults.alert_revision),
        .audience = reader.optional<std::string>("audience", defaults.audience),
        .min_code = reader.optional<std::int64_t>("min_code", defaults.min_code),
        .max_code = reader.optional<std::int64_t>("max_code", defaults.max_code),
        .starts_at = reader.optional<std::int64_t>("starts_at", defaults.starts_at),
        .expires_at = reader.optional<std::int64_t>("expires_at", defaults.expires_at),
        .pinned = reader.optional<bool>("pinned", defaults.pinned),
        .popup = reader.optional<bool>("popup", defaults.popup),
        .updated = reader.optional<std::int64_t>("updated", defaults.updated),
    };
}

} // namespace account
