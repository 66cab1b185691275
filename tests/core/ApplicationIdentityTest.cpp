#include "core/ApplicationIdentity.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace {

using core::ApplicationIdentity;
using core::parseVersionCode;

TEST(ParseVersionCode, AcceptsOnlyWholeDecimalNumbersOfAtLeastOne)
{
    const std::pair<std::optional<std::string_view>, std::int64_t> cases[] = {
        { "250", 250 },
        { "+250", 250 },
        { "0250", 250 },
        { "9223372036854775807", INT64_MAX },
        { "9223372036854775808", 1 }, // beyond 64 bits
        { "1.2.3", 1 },
        { "12a", 1 },
        { " 12", 1 },
        { "", 1 },
        { "+", 1 },
        { "0", 1 },
        { "-7", 1 },
        { "+-7", 1 },
        { std::nullopt, 1 },
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseVersionCode(text), expected) << text.value_or("(absent)");
    }
}

TEST(ApplicationIdentityFromBundle, MissingValuesFallBack)
{
    EXPECT_EQ(ApplicationIdentity::fromBundleValues(std::nullopt, std::nullopt, std::nullopt),
        (ApplicationIdentity { "net.scorvane.app", "0.0.0", 1 }));
    EXPECT_EQ(ApplicationIdentity::fromBundleValues("x.y", "2.4", "250"), (ApplicationIdentity { "x.y", "2.4", 250 }));
    EXPECT_EQ(ApplicationIdentity::fromBundleValues("x.y", "2.4", "2.4.1").versionCode, 1);
}

TEST(ApplicationIdentityFromContext, ComesFromTheBuild)
{
    const ApplicationIdentity identity = ApplicationIdentity::fromContext();
    EXPECT_EQ(identity.packageName, "net.scorvane.app");
    EXPECT_FALSE(identity.versionName.empty());
    EXPECT_NE(identity.versionName, "0.0.0");
    EXPECT_GE(identity.versionCode, 1);
}

TEST(ApplicationIdentityFromContext, TheVersionIsTheProjectsAndNamesTheAppsClients)
{
    EXPECT_EQ(ApplicationIdentity::fromContext().versionName, SCORVANE_PROJECT_VERSION);
    EXPECT_EQ(core::productToken("Scorvane"), std::string("Scorvane/") + SCORVANE_PROJECT_VERSION);
}

TEST(ApplicationIdentityRecord, TextForm)
{
    EXPECT_EQ((ApplicationIdentity { "net.scorvane.app", "1.2.0", 42 }).toString(),
        "ApplicationIdentity(packageName=net.scorvane.app, versionName=1.2.0, versionCode=42)");
}

TEST(ApplicationIdentityRecord, HashCombinesTheFieldsLikeOtherBuilds)
{
    // "a" hashes to 97 and "b" to 98; the version code folds its halves: 0x100000002 → 1 ^ 2 = 3.
    EXPECT_EQ((ApplicationIdentity { "a", "b", 0x100000002 }).hashCode(), 97 * 961 + 98 * 31 + 3);
    // -1 folds to 0; the products wrap at 32 bits (INT32_MIN × 961 is INT32_MIN again).
    EXPECT_EQ((ApplicationIdentity { "", "", -1 }).hashCode(), 0);
    EXPECT_EQ((ApplicationIdentity { "polygenelubricants", "", 1 }).hashCode(), INT32_MIN + 1);
}

TEST(ApplicationIdentityRecord, EqualityAndHashAgree)
{
    const ApplicationIdentity first { "p", "1.0", 3 };
    const ApplicationIdentity same { "p", "1.0", 3 };
    EXPECT_EQ(first, same);
    EXPECT_EQ(first.hashCode(), same.hashCode());
    EXPECT_NE(first, (ApplicationIdentity { "p", "1.0", 4 }));
    EXPECT_NE(first, (ApplicationIdentity { "p", "1.1", 3 }));
    const std::unordered_set<ApplicationIdentity> set { first, same };
    EXPECT_EQ(set.size(), 1u);
}

} // namespace
