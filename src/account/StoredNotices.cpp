#include "account/StoredNotices.h"

#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"

namespace account {

void encodeStoredNotices(core::json::ObjectWriter& writer, const StoredNotices& stored)
{
    writer.record("snapshot", stored.snapshot, encodeServiceBootstrap);
    writer.field("fetched", stored.fetched);
    writer.fieldUnlessDefault("confirmedForce", stored.confirmedForce, false);
    writer.record("forceNotice", stored.forceNotice, encodeServiceNotice);
}

StoredNotices decodeStoredNotices(const core::json::Value& value)
{
    const core::json::ObjectReader reader(value, "StoredNotices");
    return StoredNotices {
        .snapshot = reader.required("snapshot", decodeServiceBootstrap),
        .fetched = reader.required<std::int64_t>("fetched"),
        .confirmedForce = reader.optional<bool>("confirmedForce", false),
        .forceNotice = reader.nullable("forceNotice", decodeServiceNotice),
    };
}

} // namespace account
