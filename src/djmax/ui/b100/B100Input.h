#pragma once

#include "core/json/Forward.h"
#include "core/record/OrderedMap.h"
#include "djmax/data/PackLook.h"
#include "djmax/ui/b100/B100Entry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace djmax {
struct AppData;
}

namespace djmax::ui {

/// Everything the B100 image of one player in one key mode shows, self-contained: the image is
/// drawn from it and from nothing else of the records.
struct B100Input {
    /// The archive service's player number.
    std::int64_t user = 0;
    std::string name;
    /// The key mode.
    std::int32_t mode = 0;
    /// When the records were fetched, epoch milliseconds.
    std::int64_t queriedAt = 0;
    /// The DJ POWER conversion score; absent without a DJ CLASS reply.
    std::optional<double> conversion;
    /// The DJ POWER total; absent without a DJ CLASS reply.
    std::optional<double> contribution;
    /// The DJ CLASS name; "" without one.
    std::string klass;
    /// Demo data: the image carries the demo mark.
    bool demo = false;
    /// The BASIC half, best first, at most 70.
    std::vector<B100Entry> basic;
    /// The NEW half, best first, at most 30.
    std::vector<B100Entry> fresh;
    /// The look of every pack an entry belongs to, in the resource data's order.
    core::OrderedMap<std::string, PackLook> looks;
    /// The QQ number whose avatar the image shows; "" for none.
    std::string qq;

    [[nodiscard]] bool operator==(const B100Input& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "B100Input(user=…, name=…, …, qq=…)", every field in declaration order.
    [[nodiscard]] std::string toString() const;
};

/// Reads an input object. Keys may come in any order and unknown keys are ignored; "qq" may be
/// missing (""), "conversion" and "contribution" missing or null (absent); every other key is
/// required, and a core::json::JsonError names all the missing ones at once.
[[nodiscard]] B100Input decodeB100Input(const core::json::Value& value);
/// Writes the twelve keys in declaration order, leaving out absent numbers and an empty "qq".
void encodeB100Input(core::json::ObjectWriter& writer, const B100Input& input);

/// The input as JSON text, and back (throwing core::json::JsonError for text that is not one).
[[nodiscard]] std::string b100InputJson(const B100Input& input);
[[nodiscard]] B100Input b100InputFromJson(std::string_view json);

} // namespace djmax::ui
