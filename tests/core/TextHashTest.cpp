#include "core/TextHash.h"

#include <gtest/gtest.h>

namespace {

TEST(TextHash, MatchesThe31BasedHashOverUtf16Units)
{
    const std::pair<std::string_view, std::int32_t> cases[] = {
        { "", 0 }, { "a", 97 }, { "abc", 96354 }, { "polygenelubricants", INT32_MIN }, // wraps at 32 bits
        { "\xc3\xa9", 0xe9 }, // é: one unit
        { "\xe4\xb8\xad", 0x4e2d }, // 中: one unit
        { "\xf0\x9f\x98\x80", 0xd83d * 31 + 0xde00 }, // 😀: a surrogate pair
        { "\xff", 0xfffd }, // ill-formed byte: U+FFFD
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(core::textHash(text), expected) << text;
    }
}

} // namespace
