#include "core/record/SeededHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(SeededHash, IsStableWithinTheProcessAndSeesEveryByte)
{
    const std::string text = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (std::size_t length = 0; length <= text.size(); ++length) {
        const std::string_view key(text.data(), length);
        EXPECT_EQ(core::seededHash(key), core::seededHash(std::string(key))) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string changed(key);
            changed[at] ^= 1;
            EXPECT_NE(core::seededHash(changed), core::seededHash(key)) << length << " " << at;
        }
    }
    EXPECT_NE(core::seededHash("a"), core::seededHash(std::string_view("a\0", 2)));
}

TEST(SeededHash, SpreadsKeysThatDifferInAFewInnerBytes)
{
    constexpr std::size_t kSlots = 1 << 12;
    std::vector<int> load(kSlots);
    // Every key once: a key met again lands in its slot again, which says nothing of the spread.
    for (int i = 0; i < 10 * 26 * 26; ++i) {
        std::string key = "aaaaaaaaaaaaaaaa";
        key[6] = static_cast<char>('0' + i % 10);
        key[7] = static_cast<char>('A' + i / 10 % 26);
        key[14] = static_cast<char>('a' + i / 260 % 26);
        ++load[core::seededHash(key) % kSlots];
    }
    // Fewer than two per slot on average; a hash that missed those bytes would put them all in one.
    EXPECT_LT(*std::max_element(load.begin(), load.end()), 25);
}

} // namespace
