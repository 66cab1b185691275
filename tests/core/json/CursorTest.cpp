#include "core/json/Codec.h"
#include "core/json/FieldList.h"
#include "core/json/JsonError.h"
#include "core/json/ObjectReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace core::json;

struct Entry {
    std::int32_t id = 0;
    std::string name;
    bool shown = true;
    std::optional<double> score;
    std::vector<std::int64_t> tags;

    bool operator==(const Entry&) const = default;
};

Entry decodeEntry(const Value& value)
{
    const ObjectReader r(value, "Entry");
    return Entry { r.required<std::int32_t>("id"), r.required<std::string>("name"), r.optional<bool>("shown", true),
        r.nullable<double>("score"), r.optionalList("tags", [](const Value& tag) { return read<std::int64_t>(tag); }) };
}

std::vector<std::int64_t> readTags(Cursor& in)
{
    return readList(in, readScalar<std::int64_t>);
}

Entry readEntry(Cursor& in)
{
    return FieldList<Required<"id", &Entry::id>, Required<"name", &Entry::name>, Optional<"shown", &Entry::shown>,
        Nullable<"score", &Entry::score>, Optional<"tags", &Entry::tags, readTags>>::read(in);
}

// What the tree decoder gives: the entry, or its failure text.
std::string outcome(const std::function<Entry()>& decode)
{
    try {
        const Entry e = decode();
        std::string text = std::to_string(e.id) + "|" + e.name + "|" + (e.shown ? "shown" : "hidden") + "|"
            + (e.score ? std::to_string(*e.score) : "none") + "|";
        for (const std::int64_t tag : e.tags) {
            text += std::to_string(tag) + ",";
        }
        return text;
    } catch (const JsonError& error) {
        return std::string("failure: ") + error.what();
    }
}

struct Case {
    const char* document;
    bool direct; // whether the direct reader takes it without the tree
};

class DirectReading : public testing::TestWithParam<Case> { };

// The direct reader and the tree decoder give the same entry or the same failure, and the direct
// reader takes every document it should without falling back to the tree.
TEST_P(DirectReading, AgreesWithTheTreeDecoder)
{
    const std::string text = GetParam().document;
    const std::string fromTree = outcome([&] { return decodeEntry(parse(text)); });
    EXPECT_EQ(outcome([&] { return decode(text, DirectCodec<Entry> { readEntry, decodeEntry }); }), fromTree);
    bool fellBack = false;
    try {
        (void)readDirect(text, readEntry, [&](const Value& tree) {
            fellBack = true;
            return decodeEntry(tree);
        });
    } catch (const JsonError&) {
        fellBack = true; // a document that does not parse fails on the way to the tree decoder
    }
    EXPECT_EQ(!fellBack, GetParam().direct) << text;
}

INSTANTIATE_TEST_SUITE_P(Documents, DirectReading,
    testing::Values(Case { R"({"id":1,"name":"a","shown":false,"score":2.5,"tags":[1,2]})", true },
        Case { R"({"tags":[],"score":null,"name":"b\"c","id":-7})", true },
        Case { "\xEF\xBB\xBF {\"id\":1e2,\"name\":\"\\u00e9\"} ", true },
        Case { R"({"id":1,"name":"a","extra":{"deep":[[{"x":[null,true,"\n"]}]],"more":-0.0}})", true },
        Case { R"({"id":1,"name":"a","id":2})", true }, Case { R"({"id":"1","name":"a","id":2})", false },
        Case { R"({"id":1,"name":"a","extra":[1,2,tru]})", false },
        Case { R"({"id":1,"name":"a","extra":"\x"})", false }, Case { R"({"id":1,"name":"a","extra":1e999})", false },
        Case { R"({"id":1,"name":"a"} x)", false }, Case { R"({"id":1,"name":"a")", false },
        Case { R"({"name":"a"})", false }, Case { R"({"id":null,"name":"a"})", false },
        Case { R"({"id":1.5,"name":"a"})", false }, Case { R"({"id":2147483648,"name":"a"})", false },
        Case { R"({"id":1,"name":"a","shown":null})", false }, Case { R"({"id":1,"name":"a","tags":[1,"2"]})", false },
        Case { R"({"id":1,"name":"a","tags":null})", false }, Case { R"([{"id":1,"name":"a"}])", false },
        Case { R"("text")", false }, Case { "", false }));

} // namespace
