#include "core/json/Codec.h"
#include "core/json/FieldList.h"
#include "core/json/JsonError.h"
#include "core/json/ObjectReader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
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
        Case { R"("text")", false }, Case { "", false },
        // Keys: one that shares a field's length, first, middle and last byte, an empty one, and
        // escaped ones that unescape to a field's name.
        Case { R"({"nXme":"x","id":3,"":1,"name":"a","n":[1]})", true },
        Case { R"({"\u0069d":5,"na\u006de":"a"})", true }, Case { R"({"id":1,"name":"a","i\"d":2})", true },
        // Members the record does not read are still checked, scalars without the walk.
        Case { R"({"id":1,"name":"a","x":tru})", false }, Case { R"({"id":1,"name":"a","x":01})", false },
        Case { R"({"id":1,"name":"a","x":-})", false }, Case { R"({"id":1,"name":"a","x":nul})", false },
        Case { R"({"id":1,"name":"a","x":"\ud800"})", false }, Case { R"({"id":1,"name":"a","x":1.5e3})", true },
        Case { R"({"id":1,"name":"a","x":"\u00e9\"" , "y" : null , "z":false})", true },
        Case { R"({"id":1,"name":"a\"b" , "score" : -0.5 })", true },
        // A string value followed by a colon and a value, read and skipped.
        Case { R"({"id":1,"name":"a":1}})", false }, Case { R"({"id":1,"name":"a","x":"y":{"z":1}}})", false },
        Case { R"({"id":1,"name":"a","tags":[1],"x":["y":2]]})", false }));

// A record of one field of each kind of number, so that each literal is read as each.
struct Numbers {
    std::int32_t small = 0;
    std::int64_t large = 0;
    double real = 0;
};

Numbers decodeNumbers(const Value& value)
{
    const ObjectReader r(value, "Numbers");
    return Numbers { r.optional<std::int32_t>("small", 0), r.optional<std::int64_t>("large", 0),
        r.optional<double>("real", 0) };
}

Numbers readNumbers(Cursor& in)
{
    return FieldList<Optional<"small", &Numbers::small>, Optional<"large", &Numbers::large>,
        Optional<"real", &Numbers::real>>::read(in);
}

// The record's fields (the double by its bits), or the failure; and whether it was read directly.
std::pair<std::string, bool> readBothWays(const std::string& text, std::string& fromTree)
{
    const auto describe = [](const Numbers& n) {
        return std::to_string(n.small) + "|" + std::to_string(n.large) + "|"
            + std::to_string(std::bit_cast<std::uint64_t>(n.real));
    };
    try {
        fromTree = describe(decodeNumbers(parse(text)));
    } catch (const JsonError& error) {
        fromTree = std::string("failure: ") + error.what();
    }
    bool fellBack = false;
    std::string direct;
    try {
        direct = describe(readDirect(text, readNumbers, [&](const Value& tree) {
            fellBack = true;
            return decodeNumbers(tree);
        }));
    } catch (const JsonError& error) {
        fellBack = true;
        direct = std::string("failure: ") + error.what();
    }
    return { direct, !fellBack };
}

// Each literal read as a 32-bit, a 64-bit and a floating field: the same value or failure as from
// the tree, and every literal the tree takes read without it.
void expectSameNumber(const std::string& literal)
{
    for (const char* field : { "small", "large", "real" }) {
        for (const char* layout : { "{\"%s\":%s}", "{ \"%s\" : %s\n}" }) {
            char text[512];
            std::snprintf(text, sizeof text, layout, field, literal.c_str());
            std::string fromTree;
            const auto [direct, tookDirectly] = readBothWays(text, fromTree);
            EXPECT_EQ(direct, fromTree) << text;
            EXPECT_EQ(tookDirectly, !fromTree.starts_with("failure")) << text;
        }
    }
}

TEST(DirectNumbers, ReadAsTheTreeReadsThem)
{
    for (const char* literal : { "0", "-0", "7", "-12", "2147483647", "2147483648", "-2147483648", "-2147483649",
             "123456789012345678", "-123456789012345678", "1234567890123456789", "9223372036854775807",
             "-9223372036854775808", "9223372036854775808", "18446744073709551616", "1.5", "1.0", "-0.0", "0.1",
             "99.87", "0.001", "100.0", "5.3", "0.30000000000000004", "9007199254740992", "9007199254740993",
             "900719925474099.3", "1234567890.123456789", "0.0000000000000000000001", "0.00000000000000000000001",
             "3.141592653589793238462643", "1e2", "1E+9", "-2.5e-3", "12e0", "1.2e1", "15e-1", "1e999", "2.5e-400",
             "4.9406564584124654e-324", "1.7976931348623157e308", "123456789012345678901234567890", "01", "-01", "00",
             "-", "1.", ".5", "1.e5", "+1", "0x10", "1e", "1.5.2", "1-2", "--1", "NaN", "true", "null", "\"1\"",
             "[1]" }) {
        expectSameNumber(literal);
    }
}

// Random literals of every length around the fast path's limits.
TEST(DirectNumbers, RandomLiteralsReadAsTheTreeReadsThem)
{
    std::mt19937 random(20260512);
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int i = 0; i < 4000; ++i) {
        std::string literal = below(3) == 0 ? "-" : "";
        const int whole = 1 + below(21);
        literal += static_cast<char>('1' + below(9));
        for (int d = 1; d < whole; ++d) {
            literal += static_cast<char>('0' + below(10));
        }
        if (below(2) == 0) {
            literal += '.';
            for (int d = 0, n = 1 + below(25); d < n; ++d) {
                literal += static_cast<char>('0' + below(10));
            }
        }
        if (below(8) == 0) {
            literal += below(2) == 0 ? "e" : "E-";
            literal += std::to_string(below(30));
        }
        expectSameNumber(literal);
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
