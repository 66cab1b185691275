/*
 * Checks that a repeated object key keeps its first position and takes its last value, both for
 * parsed objects and for those built with Value::object. The parsed cases run from 3 to 5000
 * members so that small and large objects obey one rule. A separate test puts a time limit on
 * 80,000 nearly identical keys.
 */
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using core::json::parse;
using core::json::Value;

// Keys of 16 bytes that differ only in bytes 6, 7, 14 and 15: a hash that looks at a few bytes of
// a key puts them all in one slot.
std::string floodOfKeys(int count)
{
    std::string text = "{";
    char member[] = ",\"aaaaaaaaaaaaaaaa\":0";
    for (int i = 0; i < count; ++i) {
        // Skips the comma and the opening quote, so key[0] is the first letter of the key.
        char* key = member + 2;
        // The four bytes act as digits of a mixed-base counter, so keys stay distinct up to 10 *
        // 26 * 26 * 26 = 175,760. For i = 271 they are '1', 'B', 'b' and 'A'.
        key[6] = static_cast<char>('0' + i % 10);
        key[7] = static_cast<char>('A' + i / 10 % 26);
        key[14] = static_cast<char>('a' + i / 260 % 26);
        key[15] = static_cast<char>('A' + i / 6760 % 26);
        // The first member starts one character later to leave out the comma.
        text.append(i == 0 ? member + 1 : member);
    }
    text += '}';
    return text;
}

TEST(RepeatedKeys, AFloodOfSimilarKeysParsesInLinearTime)
{
    const std::string text = floodOfKeys(80'000); // about 1.7 MB
    const auto start = std::chrono::steady_clock::now();
    const Value object = parse(text);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(object.members().size(), 80'000U);
    // Linear work is a few milliseconds; colliding keys took minutes.
    EXPECT_LT(took, std::chrono::seconds(2));
}

struct RuleCase {
    const char* name;
    int members;
};

class RepeatedKeyRule : public testing::TestWithParam<RuleCase> { };

// Small objects compare keys directly, large ones through the keyed hash; the rule is one.
TEST_P(RepeatedKeyRule, FirstPositionLastValue)
{
    std::string text = "{";
    for (int i = 0; i < GetParam().members; ++i) {
        text += "\"k";
        text += std::to_string(i);
        text += "\":";
        text += std::to_string(i);
        text += ',';
    }
    // k0 is repeated twice and k1 once. The size must be at least 3, or the last member checked
    // below would be one of these two.
    text += "\"k0\":\"again\",\"k1\":null,\"k0\":\"last\"}";
    const Value object = parse(text);
    ASSERT_EQ(object.members().size(), static_cast<std::size_t>(GetParam().members));
    EXPECT_EQ(object.members()[0].key.view(), "k0");
    EXPECT_EQ(object.members()[0].value.asString(), "last");
    EXPECT_EQ(object.members()[1].key.view(), "k1");
    EXPECT_TRUE(object.members()[1].value.isNull());
    EXPECT_EQ(object.members().back().value.literal(), std::to_string(GetParam().members - 1));
}

INSTANTIATE_TEST_SUITE_P(Sizes, RepeatedKeyRule,
    testing::Values(RuleCase { "few", 3 }, RuleCase { "many", 40 }, RuleCase { "thousands", 5000 }),
    [](const testing::TestParamInfo<RuleCase>& tested) { return std::string(tested.param.name); });

TEST(RepeatedKeys, BuiltObjectsFollowTheSameRule)
{
    std::vector<core::json::Member> members;
    for (int i = 0; i < 30; ++i) {
        // For i from 20 to 29 the keys k0 to k9 return, so k3 goes from 3 to 23, while k19 occurs
        // once and keeps 19.
        std::string key = std::to_string(i % 20);
        key.insert(key.begin(), 'k');
        members.push_back({ key, Value::number(std::int32_t { i }) });
    }
    const Value object = Value::object(std::move(members));
    ASSERT_EQ(object.members().size(), 20U);
    EXPECT_EQ(object.members()[3].key.view(), "k3");
    EXPECT_EQ(object.members()[3].value.literal(), "23");
    EXPECT_EQ(object.members()[19].value.literal(), "19");
}

} // namespace
