#include "core/record/OrderedMap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// Keys that the standard library's unseeded string hash maps to one value. It mixes each 8-byte
// word w into the state as h = (h ^ f(w)) * m, where f is invertible; flipping the top bit of f(w)
// flips only the top bit of h, and flipping it again in the next word cancels it. So every 16-byte
// block has two forms, and `blocks` blocks give 2^blocks keys of one hash whatever its seed.
std::vector<std::string> collidingKeys(int blocks)
{
    constexpr std::uint64_t kMul = 0xc6a4a7935bd1e995ULL;
    std::uint64_t inverse = kMul; // Newton's iteration for the inverse modulo 2^64
    for (int i = 0; i < 5; ++i) {
        inverse *= 2 - kMul * inverse;
    }
    const auto shiftMix = [](std::uint64_t v) { return v ^ (v >> 47); };
    const auto mix = [&](std::uint64_t w) { return shiftMix(w * kMul) * kMul; };
    const auto unmix = [&](std::uint64_t d) { return shiftMix(d * inverse) * inverse; };
    constexpr std::uint64_t kTop = 1ULL << 63;
    std::vector<std::string> keys(std::size_t { 1 } << blocks);
    for (std::size_t index = 0; index < keys.size(); ++index) {
        for (int block = 0; block < blocks; ++block) {
            std::uint64_t words[2]
                = { 0x6b6579206b657920ULL + static_cast<std::uint64_t>(block), 0x626c6f636b2d2d2dULL };
            if ((index >> block & 1) != 0) {
                words[0] = unmix(mix(words[0]) ^ kTop);
                words[1] = unmix(mix(words[1]) ^ kTop);
            }
            char bytes[16];
            std::memcpy(bytes, words, sizeof bytes);
            keys[index].append(bytes, sizeof bytes);
        }
    }
    return keys;
}

TEST(OrderedMap, AFloodOfKeysOfOneStandardHashFillsInLinearTime)
{
    const std::vector<std::string> keys = collidingKeys(15);
    const std::hash<std::string_view> standardHash;
    ASSERT_EQ(standardHash(keys[0]), standardHash(keys[12345]));
    ASSERT_EQ(standardHash(keys[0]), standardHash(keys.back()));
    const auto start = std::chrono::steady_clock::now();
    OrderedMap<std::string, int> map;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        map.insertOrAssign(keys[i], static_cast<int>(i));
    }
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(map.size(), keys.size());
    EXPECT_EQ(*map.find(keys[777]), 777);
    // Linear work is a few milliseconds; one shared slot took tens of seconds.
    EXPECT_LT(took, std::chrono::seconds(2));
}

} // namespace
} // namespace core
