#include "account/StoredSession.h"

#include "account/AccountId.h"

#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/text/Whitespace.h"

namespace account {

bool isRestorable(const StoredSession& session)
{
    return isAccountId(session.userId) && !core::text::isBlank(session.email) && !core::text::isBlank(session.access)
        && !core::text::isBlank(session.refresh);
}

void encodeStoredSession(core::json::ObjectWriter& writer, const StoredSession& session)
{
    writer.field("userId", session.userId);
    writer.field("email", session.email);
    writer.field("access", session.access);
    writer.field("refresh", session.refresh);
    writer.field("expires", session.expires);
    writer.field("pendingRefreshId", session.pendingRefreshId);
}

StoredSession decodeStoredSession(const core::json::Value& value)
{
    const core::json::ObjectReader reader(value, "StoredSession");
    return StoredSession {
        .userId = reader.required<std::string>("userId"),
        .email = reader.required<std::string>("email"),
        .access = reader.required<std::string>("access"),
        .refresh = reader.required<std::string>("refresh"),
        .expires = reader.required<std::int64_t>("expires"),
        .pendingRefreshId = reader.nullable<std::string>("pendingRefreshId"),
    };
}

} // namespace account
