/*
 * Pins the Base64 functions to known vectors, to exact rules on padding and alphabet, and to round
 * trips. The strict decoders have to return an empty optional for text outside their own form,
 * while the lenient one is fed mixed alphabets, white space and missing padding. The bytes fb ff
 * bf fe recur because their encoding uses both characters in which the two alphabets differ.
 */
#include "core/Base64.h"

#include <gtest/gtest.h>

namespace {

using core::Bytes;
using core::bytesOf;

TEST(Base64Encode, MatchesRfc4648Vectors)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        { "", "" },
        { "f", "Zg==" },
        { "fo", "Zm8=" },
        { "foo", "Zm9v" },
        { "foob", "Zm9vYg==" },
        { "fooba", "Zm9vYmE=" },
        { "foobar", "Zm9vYmFy" },
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(core::base64Encode(bytesOf(text)), encoded);
        EXPECT_EQ(core::base64Decode(encoded), Bytes(text.begin(), text.end())) << encoded;
    }
}

TEST(Base64Encode, UrlSafeUsesDashAndUnderscoreWithoutPadding)
{
    const Bytes bytes { 0xfb, 0xff, 0xbf, 0xfe };
    EXPECT_EQ(core::base64Encode(bytes), "+/+//g==");
    EXPECT_EQ(core::base64UrlEncode(bytes), "-_-__g");
    // 32 bytes are ten groups of three, giving 40 characters, and two left-over bytes giving 3
    // more; padding would make it 44.
    EXPECT_EQ(core::base64UrlEncode(Bytes(32, 0)).size(), 43u);
}

TEST(Base64Decode, StrictFormsRefuseEverythingElse)
{
    const std::string_view standardRejects[] = {
        "Zg", // missing padding
        "Zg=", // short padding
        "Zg===", // too much padding
        "Zm9v\n", // white space
        "Zm 9v", // white space
        "-_-__g==", // URL-safe alphabet
        "Zh==", // unused bits set
        "Zm8=Zm8=", // padding in the middle
        "Z===",
        "Zm9v!",
    };
    for (const std::string_view text : standardRejects) {
        EXPECT_FALSE(core::base64Decode(text).has_value()) << text;
    }
    EXPECT_EQ(core::base64UrlDecode("-_-__g"), (Bytes { 0xfb, 0xff, 0xbf, 0xfe }));
    // The URL-safe decoder takes padding that is complete or absent; a single "=" where two belong
    // is among the rejects below.
    EXPECT_EQ(core::base64UrlDecode("-_-__g=="), (Bytes { 0xfb, 0xff, 0xbf, 0xfe }));
    const std::string_view urlRejects[] = { "+/+//g==", "-_-__g=", "-_-__h", "Z", "Zm9v\r\n" };
    for (const std::string_view text : urlRejects) {
        EXPECT_FALSE(core::base64UrlDecode(text).has_value()) << text;
    }
}

TEST(Base64DecodeLenient, AcceptsBothAlphabetsSpacesAndMissingPadding)
{
    const Bytes expected { 0xfb, 0xff, 0xbf, 0xfe };
    // The last entry ends in "h" (100001) instead of "g" (100000): the lenient decoder drops the
    // unused low bits that the strict ones refuse.
    const std::string_view accepted[] = {
        "+/+//g==",
        "-_-__g==",
        "-_-__g",
        "+/-_/g=",
        "+/+/\r\n/g==\n",
        " +/+/ /g = = ",
        "+/+//h",
    };
    for (const std::string_view text : accepted) {
        EXPECT_EQ(core::base64DecodeLenient(text), expected) << text;
    }
    EXPECT_EQ(core::base64DecodeLenient(""), Bytes {});
    // "+/+//" leaves one character over, whose six bits cannot fill a byte, and a vertical tab is
    // not among the skipped white space.
    const std::string_view rejected[] = { "+/+//g===", "+/+//", "Zm8=Zm8=", "Zm9v!", "Zm9v\v" };
    for (const std::string_view text : rejected) {
        EXPECT_FALSE(core::base64DecodeLenient(text).has_value()) << text;
    }
}

TEST(Base64Decode, RoundTripsEveryByteValue)
{
    Bytes bytes(256);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i);
    }
    // Divided by three, these lengths leave 1, 2, 0 and 1, so each padding form occurs; only the
    // last piece holds byte 255.
    for (std::size_t length = 253; length <= 256; ++length) {
        const Bytes piece(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(core::base64Decode(core::base64Encode(piece)), piece);
        EXPECT_EQ(core::base64UrlDecode(core::base64UrlEncode(piece)), piece);
        EXPECT_EQ(core::base64DecodeLenient(core::base64UrlEncode(piece)), piece);
    }
}

} // namespace
