// The JSON reader: what it accepts writes back as text that reads to the same tree, strings of any
// bytes are written as valid JSON, and numbers read by record fields survive being written again.
#include "FuzzTarget.h"

#include "core/json/Decoding.h"
#include "core/json/JsonError.h"
#include "core/json/JsonText.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "core/text/Utf8.h"

#include <bit>
#include <optional>
#include <string>

namespace {

using core::json::Kind;
using core::json::Value;

// Scalars count 0 and each array or object adds one over its deepest child, so 7 gives 0, [] gives
// 1 and [{"a":1}] gives 2. The limit is compared against this count, so changing the base case
// shifts the check by one level.
std::size_t depthOf(const Value& value)
{
    std::size_t deepest = 0;
    if (value.isArray()) {
        for (const Value& element : value.elements()) {
            deepest = std::max(deepest, depthOf(element));
        }
        return deepest + 1;
    }
    if (value.isObject()) {
        for (const auto& member : value.members()) {
            deepest = std::max(deepest, depthOf(member.value));
        }
        return deepest + 1;
    }
    return 0;
}

void checkNumber(std::string_view literal)
{
    using core::json::numberAs;
    // A literal that fits 64 bits is checked for agreement between the two widths; any other must
    // be refused by the narrow read as well.
    if (const auto whole = numberAs<std::int64_t>(literal)) {
        std::string text;
        core::json::appendInteger(text, *whole);
        fuzz::expect(numberAs<std::int64_t>(text) == whole, "a 64-bit field reads back what it wrote");
        const auto narrow = numberAs<std::int32_t>(literal);
        // The equality works both ways: 2147483647 has to read as 32 bits, while 2147483648 has to
        // be refused though the 64-bit read takes it.
        fuzz::expect(narrow.has_value() == (*whole >= INT32_MIN && *whole <= INT32_MAX),
            "a 32-bit field takes exactly the whole numbers that fit");
    } else {
        fuzz::expect(!numberAs<std::int32_t>(literal), "a 32-bit field refuses what a 64-bit one refuses");
    }
    if (const auto real = numberAs<double>(literal)) {
        std::string text;
        core::json::appendDouble(text, *real);
        const auto again = numberAs<double>(text);
        // Bits are compared because == holds 0.0 and -0.0 equal, which would hide a lost sign.
        fuzz::expect(again && std::bit_cast<std::uint64_t>(*again) == std::bit_cast<std::uint64_t>(*real),
            "a double reads back from the text written for it");
    }
}

void checkNumbers(const Value& value)
{
    switch (value.kind()) {
    case Kind::Number:
        checkNumber(value.literal());
        break;
    case Kind::Array:
        for (const Value& element : value.elements()) {
            checkNumbers(element);
        }
        break;
    case Kind::Object:
        for (const auto& member : value.members()) {
            checkNumbers(member.value);
        }
        break;
    default:
        break;
    }
}

void checkQuoting(std::string_view bytes)
{
    std::string quoted;
    core::json::appendQuoted(quoted, bytes);
    const Value read = core::json::parse(quoted);
    fuzz::expect(read.isString(), "a quoted text reads as a string");
    // The bytes can be malformed UTF-8, so the string read back is held against their repaired
    // form, not against the bytes themselves.
    fuzz::expect(read.asString() == core::text::toValidUtf8(bytes), "a quoted text reads back as its valid form");
}

} // namespace

SCORVANE_FUZZ_TARGET(json_tree)
{
    const std::string_view text = fuzz::asText(input);
    // Runs before the parse, so that inputs which are no JSON document still exercise the quoting.
    checkQuoting(text);
    std::optional<Value> tree;
    try {
        tree = core::json::parse(text);
    } catch (const core::json::JsonError&) {
        return;
    }
    fuzz::expect(depthOf(*tree) <= core::json::kMaxDepth, "no accepted document nests past the limit");
    const std::string written = tree->toText();
    // Stands outside the try: a JsonError here would mean the writer produced text the parser
    // refuses, and must not pass for a refused input.
    const Value again = core::json::parse(written);
    fuzz::expect(again.toText() == written, "written text reads back to the same tree");
    const Value copy = *tree;
    fuzz::expect(copy.toText() == written, "a copy writes as its original");
    checkNumbers(*tree);
}
