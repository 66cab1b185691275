#pragma once

#include "core/json/Forward.h"
#include "djmax/domain/Record.h"

#include <cstdint>
#include <string>

namespace djmax::ui {

/// One record of the B100 board, prepared for drawing.
struct B100Entry {
    Record record;
    /// The song title to print.
    std::string name;
    /// The song's pack code; empty when the song is not in the catalog.
    std::string pack;
    std::string packName;
    /// Address of the jacket picture.
    std::string jacket;

    [[nodiscard]] bool operator==(const B100Entry& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "B100Entry(record=Record(…), name=…, pack=…, packName=…, jacket=…)".
    [[nodiscard]] std::string toString() const;
};

/// Reads an entry object; all five keys are required.
[[nodiscard]] B100Entry decodeB100Entry(const core::json::Value& value);
/// Writes "record", "name", "pack", "packName" and "jacket", in that order.
void encodeB100Entry(core::json::ObjectWriter& writer, const B100Entry& entry);

} // namespace djmax::ui
