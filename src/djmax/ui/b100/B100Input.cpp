/*
 * Gives the drawing input its hash, its text form and its JSON, and reads that JSON back. Decoding
 * goes over the object twice: requireKeys first looks for every missing key at once, then
 * decodeB100Input reads the fields one by one. Hash, text, encoder and decoder each list the
 * fields by hand and the key names are repeated as literals, so a new field has to be entered in
 * each of them; the defaulted operator== picks it up by itself.
 */
#include "djmax/ui/b100/B100Input.h"

#include "core/AppJson.h"
#include "core/json/Codec.h"
#include "core/json/Decoding.h"
#include "core/json/JsonError.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"
#include "djmax/domain/JsonMaps.h"

#include <array>

namespace djmax::ui {

namespace {

using core::json::Value;

// Has to match the required reads in decodeB100Input: a key read there as required but not listed
// here would be left out of the joint message. "conversion", "contribution" and "qq" are not
// listed because a document may omit them.
constexpr std::array<std::string_view, 9> kRequired { "user", "name", "mode", "queriedAt", "klass", "demo", "basic",
    "fresh", "looks" };

/// One failure for every required key the object lacks (or holds as null), so a broken document
/// says all that is wrong with it.
void requireKeys(const core::json::ObjectReader& reader)
{
    std::string missing;
    for (const std::string_view key : kRequired) {
        if (reader.nullableValue(key) == nullptr) {
            // The separator goes before each key but the first. An object without "looks" and
            // "mode" yields "mode, looks": the order is that of kRequired, not of the document.
            missing += missing.empty() ? "" : ", ";
            missing += key;
        }
    }
    if (!missing.empty()) {
        throw core::json::JsonError("Fields [" + missing + "] are required for type B100Input, but they were missing");
    }
}

} // namespace

// Takes in all twelve fields that operator== compares; a field added to the struct should be added
// here too.
std::int32_t B100Input::hashCode() const
{
    return core::HashCode()
        .add(user)
        .add(name)
        .add(mode)
        .add(queriedAt)
        .add(conversion)
        .add(contribution)
        .add(klass)
        .add(demo)
        .add(basic)
        .add(fresh)
        .add(looks)
        .add(qq)
        .value();
}

std::string B100Input::toString() const
{
    return core::TextForm("B100Input")
        .field("user", user)
        .field("name", name)
        .field("mode", mode)
        .field("queriedAt", queriedAt)
        .field("conversion", conversion)
        .field("contribution", contribution)
        .field("klass", klass)
        .field("demo", demo)
        .field("basic", basic)
        .field("fresh", fresh)
        .field("looks", looks)
        .field("qq", qq)
        .str();
}

B100Input decodeB100Input(const Value& value)
{
    const core::json::ObjectReader r(value, "B100Input");
    requireKeys(r);
    B100Input input;
    input.user = r.required<std::int64_t>("user");
    input.name = r.required<std::string>("name");
    input.mode = r.required<std::int32_t>("mode");
    input.queriedAt = r.required<std::int64_t>("queriedAt");
    input.conversion = r.nullable<double>("conversion");
    input.contribution = r.nullable<double>("contribution");
    input.klass = r.required<std::string>("klass");
    input.demo = r.required<bool>("demo");
    input.basic = r.requiredList("basic", decodeB100Entry);
    input.fresh = r.requiredList("fresh", decodeB100Entry);
    input.looks = toOrderedMap(r.requiredMap("looks", decodePackLook));
    input.qq = r.optional<std::string>("qq", "");
    return input;
}

void encodeB100Input(core::json::ObjectWriter& writer, const B100Input& input)
{
    writer.field("user", input.user);
    writer.field("name", input.name);
    writer.field("mode", input.mode);
    writer.field("queriedAt", input.queriedAt);
    writer.field("conversion", input.conversion);
    writer.field("contribution", input.contribution);
    writer.field("klass", input.klass);
    writer.field("demo", input.demo);
    writer.list("basic", input.basic, encodeB100Entry);
    writer.list("fresh", input.fresh, encodeB100Entry);
    writer.map("looks", input.looks, encodePackLook);
    // Mirrors the optional read in decodeB100Input: an empty number is not written, and its
    // absence is read back as "".
    writer.fieldUnlessDefault("qq", input.qq, std::string());
}

std::string b100InputJson(const B100Input& input)
{
    return core::json::encode(input, encodeB100Input, core::appJson);
}

B100Input b100InputFromJson(std::string_view json)
{
    return core::json::decode(json, decodeB100Input);
}

} // namespace djmax::ui
