/*
 * Parses a nested document, then copies, moves, edits or removes parts of the tree and compares
 * the text or strings that come out. Where an inner scope is used, it destroys the source tree
 * before the final checks, so the surviving value has to stand on its own storage. The tests share
 * nothing but the constant document text.
 */
#include "core/json/Parser.h"
#include "core/json/Value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using core::json::parse;
using core::json::Value;

const char* const kDocument
    = R"({"name":"Kamui (Extended Mix) with a long name","patterns":{"4B":{"level":8,"floor":5.3}},"list":[1,"two",[3]]})";

TEST(ParsedTree, ACopiedBranchOutlivesItsTree)
{
    std::optional<Value> copy;
    {
        const Value tree = parse(kDocument);
        copy = *tree.find("patterns");
        // Another document in the same thread must not reuse what the copy points to.
        (void)parse(R"({"patterns":{"5B":{"level":1}},"name":"something else entirely, and long"})");
    }
    EXPECT_EQ(copy->toText(), R"({"4B":{"level":8,"floor":5.3}})");
    const Value again = *copy;
    EXPECT_EQ(again.toText(), copy->toText());
}

TEST(ParsedTree, ChangedAndMovedNodesOwnTheirStorage)
{
    std::optional<Value> moved;
    {
        Value tree = parse(kDocument);
        tree.members()[2].value.append(Value::string("four"));
        // Members are addressed by position here, 1 for patterns and 2 for list, so this depends
        // on the key order in kDocument. The moved-from member stays in the object and is written
        // as null.
        moved = std::move(tree.members()[1].value);
        tree.set("name", Value::boolean(true));
        EXPECT_EQ(tree.toText(), R"({"name":true,"patterns":null,"list":[1,"two",[3],"four"]})");
    }
    EXPECT_EQ(moved->toText(), R"({"4B":{"level":8,"floor":5.3}})");
}

TEST(ParsedTree, RemovingAndAddingKeepsTheRest)
{
    Value tree = parse(kDocument);
    EXPECT_TRUE(tree.remove("patterns"));
    tree.set("added", Value::array({ Value::number(std::int32_t { 1 }) }));
    EXPECT_EQ(tree.toText(), R"({"name":"Kamui (Extended Mix) with a long name","list":[1,"two",[3]],"added":[1]})");
    // By now list has shifted from index 2 to index 1, and the lookup by key must still find it
    // after the whole tree has moved.
    Value root = std::move(tree);
    EXPECT_EQ(root.find("list")->elements()[1].asString(), "two");
}

TEST(ParsedTree, EscapedTextsAndScalarRootsSurviveTheDocument)
{
    Value key;
    Value scalar;
    {
        const Value tree = parse(R"({"a\"b":"line\nbreak \u00e9"})");
        key = *tree.find("a\"b");
        scalar = parse(R"("\ud83d\ude00")");
    }
    EXPECT_EQ(key.asString(), "line\nbreak é");
    EXPECT_EQ(scalar.asString(), "😀");
}

} // namespace
