#include "core/UriParts.h"

#include "core/TextHash.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace {

using core::UriParts;

TEST(UriPartsRecord, TextFormWritesNullForAbsentParts)
{
    EXPECT_EQ((UriParts { "https", "example.com", ":pw", 443 }).toString(),
        "UriParts(scheme=https, host=example.com, userInfo=:pw, port=443)");
    EXPECT_EQ(UriParts {}.toString(), "UriParts(scheme=null, host=null, userInfo=null, port=-1)");
}

TEST(UriPartsRecord, HashIsThe31BasedCombinationWithZeroForAbsent)
{
    EXPECT_EQ(UriParts {}.hashCode(), -1);
    const auto scheme = static_cast<std::uint32_t>(core::textHash("https"));
    const auto host = static_cast<std::uint32_t>(core::textHash("example.com"));
    const std::uint32_t expected = ((scheme * 31 + host) * 31 + 0) * 31 + 5;
    EXPECT_EQ((UriParts { "https", "example.com", std::nullopt, 5 }).hashCode(), static_cast<std::int32_t>(expected));
}

TEST(UriPartsRecord, EqualityAndHashAgree)
{
    const UriParts first { "s", std::nullopt, "u", 1 };
    EXPECT_EQ(first, (UriParts { "s", std::nullopt, "u", 1 }));
    EXPECT_NE(first, (UriParts { "s", "", "u", 1 })); // an empty host differs from none
    EXPECT_NE(first, (UriParts { "s", std::nullopt, "u", 2 }));
    const std::unordered_set<UriParts> set { first, first };
    EXPECT_EQ(set.size(), 1u);
}

} // namespace
