#include "core/AvatarRecord.h"

#include "core/DecimalText.h"
#include "core/TextHash.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/record/HashCode.h"

namespace core {

std::int32_t AvatarRecord::hashCode() const
{
    const auto text = [](const std::optional<std::string>& value) { return value ? textHash(*value) : 0; };
    return HashCode()
        .add(textHash(source))
        .add(checkedAt)
        .add(textHash(image))
        .add(text(etag))
        .add(text(lastModified))
        .value();
}

std::string AvatarRecord::toString() const
{
    return "AvatarRecord(source=" + source + ", checkedAt=" + decimalText(checkedAt) + ", image=" + image
        + ", etag=" + etag.value_or("null") + ", lastModified=" + lastModified.value_or("null") + ")";
}

AvatarRecord decodeAvatarRecord(const json::Value& value)
{
    const json::ObjectReader reader(value, "AvatarRecord");
    return AvatarRecord {
        reader.required<std::string>("source"),
        reader.required<std::int64_t>("checkedAt"),
        reader.required<std::string>("image"),
        reader.nullable<std::string>("etag"),
        reader.nullable<std::string>("lastModified"),
    };
}

void encodeAvatarRecord(json::ObjectWriter& writer, const AvatarRecord& record)
{
    writer.field("source", record.source);
    writer.field("checkedAt", record.checkedAt);
    writer.field("image", record.image);
    writer.field("etag", record.etag);
    writer.field("lastModified", record.lastModified);
}

} // namespace core
