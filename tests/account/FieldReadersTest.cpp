#include "account/FieldReaders.h"
#include "account/ReplyMembers.h"

#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace account {
namespace {

using core::json::JsonError;
using core::json::parse;

TEST(FieldReaders, StringAndLongReadPrimitivesAndForgiveAbsenceAndNull)
{
    const auto object = parse(R"({"s":"x","n":12,"f":1.5e3,"b":true,"z":null,"q":"7","d":7.0,"e":1e3,"p":"+5",)"
                              R"("big":9223372036854775808,"o":{},"a":[]})");
    const std::vector<std::tuple<std::string, std::string, std::int64_t>> cases {
        { "s", "x", 0 },
        { "n", "12", 12 },
        { "f", "1.5e3", 0 },
        { "b", "true", 0 },
        { "z", "", 0 },
        { "q", "7", 7 },
        { "d", "7.0", 0 },
        { "e", "1e3", 1000 },
        { "p", "+5", 0 },
        { "big", "9223372036854775808", 0 },
        { "missing", "", 0 },
    };
    for (const auto& [name, text, number] : cases) {
        EXPECT_EQ(stringField(object, name), text) << name;
        EXPECT_EQ(longField(object, name), number) << name;
    }
    for (const std::string name : { "o", "a" }) {
        EXPECT_THROW(static_cast<void>(stringField(object, name)), JsonError) << name;
        EXPECT_THROW(static_cast<void>(longField(object, name)), JsonError) << name;
    }
}

TEST(FieldReaders, ItemsAreObjectsAndNextIsA32BitOffset)
{
    EXPECT_TRUE(itemObjects(parse("{}")).empty());
    EXPECT_TRUE(itemObjects(parse(R"({"items":[]})")).empty());
    EXPECT_EQ(itemObjects(parse(R"({"items":[{"a":1},{}]})")).size(), 2U);
    for (const std::string text :
        { R"({"items":null})", R"({"items":{}})", R"({"items":[{},1]})", R"({"items":[null]})" }) {
        EXPECT_THROW(static_cast<void>(itemObjects(parse(text))), JsonError) << text;
    }

    const std::vector<std::pair<std::string, std::optional<std::int32_t>>> offsets {
        { "{}", std::nullopt },
        { R"({"next":null})", std::nullopt },
        { R"({"next":20})", 20 },
        { R"({"next":"20"})", 20 },
        { R"({"next":2147483647})", 2147483647 },
        { R"({"next":2147483648})", std::nullopt },
        { R"({"next":-2147483648})", -2147483648 },
        { R"({"next":"x"})", std::nullopt },
    };
    for (const auto& [text, offset] : offsets) {
        EXPECT_EQ(nextOffset(parse(text)), offset) << text;
    }
    EXPECT_THROW(static_cast<void>(nextOffset(parse(R"({"next":[1]})"))), JsonError);
}

TEST(ReplyMembers, RequiredMembersMustBeThereAndReadAsAsked)
{
    const auto answer = parse(R"({"t":"abc","n":5,"q":"42","nul":null,"f":4.5,"o":{},"big":"2147483648","neg":-3})");
    EXPECT_EQ(requiredText(answer, "t"), "abc");
    EXPECT_EQ(requiredText(answer, "n"), "5");
    EXPECT_EQ(requiredText(answer, "nul"), "null");
    EXPECT_EQ(requiredLong(answer, "q"), 42);
    EXPECT_EQ(requiredLong(answer, "neg"), -3);
    EXPECT_EQ(optionalInt(answer, "missing"), std::nullopt);
    EXPECT_EQ(optionalInt(answer, "q"), 42);
    for (const std::string name : { "missing", "o" }) {
        EXPECT_THROW(static_cast<void>(requiredText(answer, name)), JsonError) << name;
    }
    for (const std::string name : { "t", "nul", "f", "o", "missing" }) {
        EXPECT_THROW(static_cast<void>(requiredLong(answer, name)), JsonError) << name;
    }
    for (const std::string name : { "nul", "f", "big" }) {
        EXPECT_THROW(static_cast<void>(optionalInt(answer, name)), JsonError) << name;
    }
}

} // namespace
} // namespace account
