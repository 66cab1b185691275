#include "core/Digest.h"

#include "core/Hex.h"

#include <gtest/gtest.h>

namespace {

using core::bytesOf;

TEST(Sha256, MatchesKnownVectors)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        { "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" },
        { "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" },
        { "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1" },
    };
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(core::sha256Hex(bytesOf(text)), hex) << text;
        EXPECT_EQ(core::toHex(core::sha256(bytesOf(text))), hex) << text;
    }
}

TEST(HmacSha256, MatchesRfc4231)
{
    // Test cases 1 and 2 of RFC 4231.
    const core::Bytes key1(20, 0x0b);
    EXPECT_EQ(core::toHex(core::hmacSha256(key1, bytesOf("Hi There"))),
        "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(core::toHex(core::hmacSha256(bytesOf("Jefe"), bytesOf("what do ya want for nothing?"))),
        "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // An empty key and message are valid too.
    EXPECT_EQ(
        core::toHex(core::hmacSha256({}, {})), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Md5, MatchesRfc1321)
{
    EXPECT_EQ(core::md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(core::md5Hex(bytesOf("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Hex, IsLowerCaseTwoDigitsPerByte)
{
    EXPECT_EQ(core::toHex(core::Bytes { 0x00, 0x0f, 0xa0, 0xff }), "000fa0ff");
    EXPECT_EQ(core::toHex({}), "");
}

} // namespace
