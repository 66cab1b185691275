#include "core/ReleaseVersion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace core {
namespace {

struct VersionCase {
    const char* app;
    std::int64_t appCode;
    const char* release;
    std::optional<std::int64_t> releaseCode;
    bool newer;
};

TEST(ReleaseVersion, ComparesThreeNumericComponentsThenTheBuildNumber)
{
    const std::vector<VersionCase> cases {
        { "1.2.10", 5, "1.2.9", 9, false }, // numbers, not texts
        { "1.2.9", 5, "1.2.10", 1, true }, { "1.2", 5, "1.2.0", 5, false }, // a missing component is 0
        { "1.2", 5, "1.2.0", 6, true }, // equal versions: the build number decides
        { "1.2.3.9", 5, "1.2.3", 6, true }, // a fourth component is ignored
        { "1.2.3", 5, "1.2.3", std::nullopt, false }, { "2.0.0", 1, "1.99.99", 99, false },
        { "1.x.3", 5, "1.0.3", 5, false }, // a piece that is not a number is 0
        { "1.x.3", 5, "1.0.3", 6, true }, { "0.0.0", 1, "000001.0.0", 1, true }, // leading zeros read as the number
        { "1.2.3", 5, "1.2.99999999999", 5, false }, // beyond 32 bits the piece is 0
    };
    for (const VersionCase& c : cases) {
        const ApplicationIdentity app { "net.scorvane.app", c.app, c.appCode };
        const BrowserReleaseInfo release { c.release, "https://example.org", "", c.releaseCode };
        EXPECT_EQ(isNewerRelease(app, release), c.newer) << c.app << " vs " << c.release;
    }
}

} // namespace
} // namespace core
