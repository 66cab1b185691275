#include "core/json/Value.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace core::json;

TEST(Building, NumbersGetExactLiterals)
{
    EXPECT_EQ(Value::number(std::int32_t { -7 }).literal(), "-7");
    EXPECT_EQ(Value::number(std::int64_t { 9223372036854775807 }).literal(), "9223372036854775807");
    EXPECT_EQ(Value::number(12.5).literal(), "12.5");
    EXPECT_EQ(Value::number(1.2e7).literal(), "1.2E7");
    EXPECT_EQ(Value::numberLiteral("1.50").literal(), "1.50");
}

TEST(Building, NumberLiteralsMustBeJsonNumbers)
{
    for (const char* literal : { "0", "-0", "1.5e-3", "1E+9", "123456789012345678901234567890" }) {
        EXPECT_NO_THROW((void)Value::numberLiteral(literal)) << literal;
    }
    for (const char* literal : { "", "01", "+1", "1.", ".5", "1e", "NaN", "1 ", "0x1", "1,2", "1]" }) {
        EXPECT_THROW((void)Value::numberLiteral(literal), JsonError) << literal;
    }
}

TEST(Building, ObjectsSetReplaceInPlaceAndRemove)
{
    Value body = Value::object();
    body.set("op", Value::string("sync"));
    body.set("cursor", Value::null());
    body.set("items", Value::array());
    body.set("op", Value::string("history"));
    Value item = Value::object();
    item.set("read", Value::boolean(true));
    body.set("items", Value::array({ item, Value::number(1) }));
    EXPECT_EQ(body.toText(), R"({"op":"history","cursor":null,"items":[{"read":true},1]})");
    EXPECT_TRUE(body.remove("cursor"));
    EXPECT_FALSE(body.remove("cursor"));
    body.members()[1].value.append(Value::string("x"));
    EXPECT_EQ(body.toText(), R"({"op":"history","items":[{"read":true},1,"x"]})");
}

TEST(Building, RemovingAnEmptyMemberLetsARecordReadItAsAbsent)
{
    Value reply = parse(R"({"success":true,"tier":{"name":"Gold"},"next":{}})");
    ASSERT_TRUE(reply.find("next")->members().empty());
    EXPECT_TRUE(reply.remove("next"));
    EXPECT_EQ(reply.toText(), R"({"success":true,"tier":{"name":"Gold"}})");
}

TEST(Access, WrongKindFails)
{
    const Value v = parse(R"({"a":[1],"s":"t"})");
    EXPECT_THROW((void)v.asBool(), JsonError);
    EXPECT_THROW((void)v.elements(), JsonError);
    EXPECT_THROW((void)v.find("a")->members(), JsonError);
    EXPECT_THROW((void)v.find("a")->find("x"), JsonError);
    EXPECT_THROW((void)v.find("s")->literal(), JsonError);
    EXPECT_THROW((void)Value().asString(), JsonError);
    Value array = Value::array();
    EXPECT_THROW(array.set("k", Value()), JsonError);
    EXPECT_THROW(Value::object().append(Value()), JsonError);
}

TEST(Access, SummariesAreShort)
{
    const Value v = parse(R"([null,false,1.50,"short","ééééééééééééééééééééééééééééééé",[1],{"a":1}])");
    const auto& e = v.elements();
    EXPECT_EQ(e[0].summary(), "null");
    EXPECT_EQ(e[1].summary(), "false");
    EXPECT_EQ(e[2].summary(), "1.50");
    EXPECT_EQ(e[3].summary(), "\"short\"");
    EXPECT_EQ(e[4].summary(), "\"éééééééééééééééééééé\"…"); // 40 bytes, whole characters
    EXPECT_EQ(e[5].summary(), "an array");
    EXPECT_EQ(e[6].summary(), "an object");
}

} // namespace
