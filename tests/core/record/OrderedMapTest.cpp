#include "core/record/OrderedMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace core {
namespace {

std::string chartKey(int i)
{
    return std::to_string(i) + ":SC";
}

// Sizes either side of the switch from a linear search to the index, and past several regrowths.
class OrderedMapSizes : public testing::TestWithParam<int> { };

TEST_P(OrderedMapSizes, FindsEveryTextKeyAndNoOther)
{
    OrderedMap<std::string, int> map;
    for (int i = 0; i < GetParam(); ++i) {
        map.insertOrAssign(chartKey(i), i);
    }
    ASSERT_EQ(map.size(), static_cast<std::size_t>(GetParam()));
    for (int i = 0; i < GetParam(); ++i) {
        const int* found = map.find(std::string_view(chartKey(i)));
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(*found, i);
    }
    EXPECT_EQ(map.find(std::string("missing")), nullptr);
    EXPECT_EQ(map.find(chartKey(GetParam())), nullptr);
}

TEST_P(OrderedMapSizes, FindsSequentialIntegerKeys)
{
    OrderedMap<std::int32_t, int> map;
    for (int i = 0; i < GetParam(); ++i) {
        map.insertOrAssign(i * 1024, i);
    }
    for (int i = 0; i < GetParam(); ++i) {
        ASSERT_NE(map.find(i * 1024), nullptr) << i;
        EXPECT_EQ(*map.find(i * 1024), i);
    }
    EXPECT_EQ(map.find(1), nullptr);
}

TEST_P(OrderedMapSizes, ReservingLessThanItHoldsStillFindsEveryKeyOnce)
{
    // Half the room is reserved: the index starts sized and must still regrow, and a repeat replaces.
    OrderedMap<std::string, int> map;
    map.reserve(static_cast<std::size_t>(GetParam() / 2));
    for (int i = 0; i < GetParam(); ++i) {
        map.insertOrAssign(chartKey(i), -i);
        map.insertOrAssign(chartKey(i), i);
    }
    ASSERT_EQ(map.size(), static_cast<std::size_t>(GetParam()));
    for (int i = 0; i < GetParam(); ++i) {
        ASSERT_NE(map.find(chartKey(i)), nullptr) << i;
        EXPECT_EQ(*map.find(chartKey(i)), i);
    }
    EXPECT_EQ(map.find(chartKey(GetParam())), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OrderedMapSizes, testing::Values(0, 1, 16, 17, 33, 65, 1000, 5000));

TEST(OrderedMap, ReassigningKeepsTheKeyInItsPlace)
{
    OrderedMap<std::string, int> map;
    for (int i = 0; i < 40; ++i) {
        map.insertOrAssign(chartKey(i), i);
    }
    map.insertOrAssign(chartKey(3), 300);
    EXPECT_EQ(map.size(), 40u);
    EXPECT_EQ(*map.find(chartKey(3)), 300);
    EXPECT_EQ((map.begin() + 3)->first, chartKey(3));
    EXPECT_EQ((map.end() - 1)->first, chartKey(39));
}

TEST(OrderedMap, EqualityIgnoresOrderButNotContent)
{
    OrderedMap<std::string, double> forward;
    OrderedMap<std::string, double> backward;
    for (int i = 0; i < 50; ++i) {
        forward.insertOrAssign(chartKey(i), i * 0.5);
        backward.insertOrAssign(chartKey(49 - i), (49 - i) * 0.5);
    }
    EXPECT_EQ(forward, backward);
    backward.insertOrAssign(chartKey(7), -0.0);
    forward.insertOrAssign(chartKey(7), 0.0);
    EXPECT_NE(forward, backward);
}

} // namespace
} // namespace core
