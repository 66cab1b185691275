#include "djmax/ui/b100/B100Entry.h"

#include "core/json/Decoding.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "djmax/domain/PlayerJson.h"

namespace djmax::ui {

std::int32_t B100Entry::hashCode() const
{
    return core::HashCode().add(record).add(name).add(pack).add(packName).add(jacket).value();
}

std::string B100Entry::toString() const
{
    return core::TextForm("B100Entry")
        .field("record", record)
        .field("name", name)
        .field("pack", pack)
        .field("packName", packName)
        .field("jacket", jacket)
        .str();
}

B100Entry decodeB100Entry(const core::json::Value& value)
{
    const core::json::ObjectReader r(value, "B100Entry");
    return B100Entry { r.required("record", decodeRecord), r.required<std::string>("name"),
        r.required<std::string>("pack"), r.required<std::string>("packName"), r.required<std::string>("jacket") };
}

void encodeB100Entry(core::json::ObjectWriter& writer, const B100Entry& entry)
{
    writer.record("record", entry.record, encodeRecord);
    writer.field("name", entry.name);
    writer.field("pack", entry.pack);
    writer.field("packName", entry.packName);
    writer.field("jacket", entry.jacket);
}

} // namespace djmax::ui
