#include "core/UriParser.h"

#include <gtest/gtest.h>

namespace {

using core::parseUri;
using core::UriParts;

struct ParsedCase {
    std::string_view text;
    UriParts expected;
};

TEST(ParseUri, SplitsUriReferences)
{
    const ParsedCase cases[] = {
        { "https://alice:p%40ss%20word@example.com:8443/path?q=1#top",
            { "https", "example.com", "alice:p@ss word", 8443 } },
        { "https://alice:secret@example.com/path", { "https", "example.com", "alice:secret", -1 } },
        { "https://:secret@example.com", { "https", "example.com", ":secret", -1 } },
        { "https://alice@example.com", { "https", "example.com", "alice", -1 } },
        { "https://@example.com", { "https", "example.com", "", -1 } },
        { "file:///etc/hosts", { "file", std::nullopt, std::nullopt, -1 } },
        { "HTTP://Ex%41mple.com:/", { "HTTP", "ExAmple.com", std::nullopt, -1 } },
        { "http://[::1]:8080/x", { "http", "[::1]", std::nullopt, 8080 } },
        { "http://[2001:db8::7]", { "http", "[2001:db8::7]", std::nullopt, -1 } },
        { "http://[::ffff:192.0.2.128]/", { "http", "[::ffff:192.0.2.128]", std::nullopt, -1 } },
        { "http://[v1.fe80::a+en1]/", { "http", "[v1.fe80::a+en1]", std::nullopt, -1 } },
        { "http://192.168.0.1:0", { "http", "192.168.0.1", std::nullopt, 0 } },
        { "http://%E4%B8%AD.example/", { "http", "\xe4\xb8\xad.example", std::nullopt, -1 } },
        { "mailto:someone@example.com", { "mailto", std::nullopt, std::nullopt, -1 } },
        { "urn:isbn:0451450523", { "urn", std::nullopt, std::nullopt, -1 } },
        { "scorvane://callback?code=a%2Fb", { "scorvane", "callback", std::nullopt, -1 } },
        { "//cdn.example.com/a.png", { std::nullopt, "cdn.example.com", std::nullopt, -1 } },
        { "relative/path/file.json", {} },
        { "/absolute/path", {} },
        { "./a:b", {} },
        { "?query#fragment", {} },
        { "", {} },
    };
    for (const ParsedCase& c : cases) {
        const auto parts = parseUri(c.text);
        ASSERT_TRUE(parts.has_value()) << c.text;
        EXPECT_EQ(*parts, c.expected) << c.text << " gave " << parts->toString();
    }
}

TEST(ParseUri, GivesNothingForTextsThatAreNotUriReferences)
{
    const std::string_view cases[] = {
        "https://example.com/a b", // space
        " https://example.com", // leading space
        "https://exa mple.com", // space in the host
        "https://example.com/\xe4\xb8\xad", // raw non-ASCII
        "https://example.com/%zz", // malformed escape
        "https://example.com/%4", // cut escape
        "https://example.com:80a/", // port with a letter
        "https://example.com:99999999999", // port beyond 32 bits
        "https://a@b@example.com", // two "@"
        "https://exa<mple.com", // excluded character
        "https://[::1/", // unclosed literal
        "https://[::1]x/", // junk after the literal
        "https://[1:2:3:4:5:6:7:8:9]/", // nine groups
        "https://[1::2::3]/", // two gaps
        "https://[12345::]/", // group of five digits
        "https://[::256.0.0.1]/", // IPv4 octet out of range
        "https://[example.com]/", // not an address
        "https://%FF.example/", // host that is not UTF-8 once decoded
        "https://us%C3er@example.com", // user that is not UTF-8 once decoded
        "1http://example.com", // a scheme starts with a letter, and ":" cannot open a relative path
        "a:b#frag#ment", // "#" inside the fragment
        "http://example.com/{x}",
        "http://example.com/a\\b",
    };
    for (const std::string_view text : cases) {
        EXPECT_FALSE(parseUri(text).has_value()) << text;
    }
}

} // namespace
