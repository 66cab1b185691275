// The JSON reader held against RapidJSON, a second strict reader: both accept a document or both
// refuse it (but for the reader's own refusals, see readerDisagreement), and an accepted one gives
// the same tree, literals included. The direct record reader, which walks a document without a
// tree, accepts an object or array exactly when the tree parser does, and meets the same keys and
// strings in document order as the reference, repeated keys included.
#include "FuzzTarget.h"

#include "core/json/Cursor.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "support/JsonReference.h"

#include <rapidjson/reader.h>

#include <optional>
#include <string>

namespace {

using core::json::Cursor;
using core::json::Kind;

void appendText(std::string& walk, char tag, std::string_view text)
{
    walk += tag;
    walk += std::to_string(text.size());
    walk += ':';
    walk += text;
}

// Kinds, keys and strings in document order, as the reference's reader meets them; numbers by
// their kind only, since the direct reader checks a number it is not asked for without handing
// out its literal.
struct ReferenceWalk : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ReferenceWalk> {
    std::string walk;

    bool Null() { return mark('n'); }
    bool Bool(bool value) { return mark(value ? 't' : 'f'); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return mark('#'); }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        appendText(walk, 's', { text, length });
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        appendText(walk, 'k', { text, length });
        return true;
    }
    bool StartObject() { return mark('{'); }
    bool EndObject(rapidjson::SizeType) { return mark('}'); }
    bool StartArray() { return mark('['); }
    bool EndArray(rapidjson::SizeType) { return mark(']'); }

    bool mark(char event)
    {
        walk += event;
        return true;
    }
};

void directWalk(Cursor& value, std::string& walk)
{
    switch (value.kind()) {
    case Kind::Null:
        walk += 'n';
        return;
    case Kind::Bool:
        walk += value.read<bool>() ? 't' : 'f';
        return;
    case Kind::Number:
        walk += '#';
        return;
    case Kind::String:
        appendText(walk, 's', value.text());
        return;
    case Kind::Array:
        walk += '[';
        value.elements([&](Cursor& element) { directWalk(element, walk); });
        walk += ']';
        return;
    case Kind::Object:
        walk += '{';
        value.members([&](std::string_view key, Cursor& member) {
            appendText(walk, 'k', key);
            directWalk(member, walk);
        });
        walk += '}';
        return;
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(json_differential)
{
    const std::string_view text = fuzz::asText(input);
    fuzz::expect(testing_support::readerDisagreement(text) == std::nullopt, "the reader agrees with the reference");

    std::optional<core::json::Value> tree;
    try {
        tree = core::json::parse(text);
    } catch (const core::json::JsonError&) {
    }
    std::string direct;
    auto walk = [&](Cursor& root) { directWalk(root, direct); };
    const bool directAccepted = core::json::detail::readDirect(
        text, [](void* context, Cursor& root) { (*static_cast<decltype(walk)*>(context))(root); }, &walk);
    const bool container = tree && (tree->isObject() || tree->isArray());
    fuzz::expect(directAccepted == container, "the direct reader accepts the objects and arrays the tree parser does");
    if (!directAccepted) {
        return;
    }
    const std::string_view body = text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
    const std::string terminated(body); // holds no NUL, as the tree parser refuses one
    rapidjson::StringStream stream(terminated.c_str());
    ReferenceWalk expected;
    rapidjson::Reader reader;
    if (reader.Parse<testing_support::kJsonReferenceFlags>(stream, expected).IsError()) {
        return; // a number the reference deems too big, on which the two agree above
    }
    fuzz::expect(direct == expected.walk, "the direct reader meets what the reference reads, in order");
}
