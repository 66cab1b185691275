#include "core/ReleaseSources.h"

#include <gtest/gtest.h>

namespace {

core::ReleaseSources sources()
{
    core::ReleaseSources sources;
    sources.zozHosts = { "zoz.example", "assets.zoz.example" };
    sources.gitHubHosts = { "api.github.com" };
    sources.pageUrl = "https://scorvane.example/download";
    return sources;
}

struct PageCase {
    const char* address;
    bool offered;
};

class ReleasePages : public testing::TestWithParam<PageCase> { };

TEST_P(ReleasePages, AreHttpsOnTheReleaseOrPageHosts)
{
    EXPECT_EQ(sources().offersPage(GetParam().address), GetParam().offered) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(Addresses, ReleasePages,
    testing::Values(PageCase { "https://scorvane.example/download", true },
        PageCase { "https://scorvane.example/other/page?v=1.2.3", true },
        PageCase { "https://zoz.example/maker/app/-/releases", true },
        PageCase { "https://assets.zoz.example/app.tar.gz", true },
        PageCase { "https://api.github.com/repos/maker/app/releases", true },
        PageCase { "https://zoz.example:443/x", true }, PageCase { "http://scorvane.example/download", false },
        PageCase { "https://evil.example/download", false },
        PageCase { "https://scorvane.example.evil.example/", false },
        PageCase { "https://user@scorvane.example/download", false }, PageCase { "https://zoz.example:8443/x", false },
        PageCase { "https://scorvane.example:8443/download", false }, PageCase { "javascript:alert(1)", false },
        PageCase { "file:///tmp/app", false }, PageCase { "scorvane.example/download", false }, PageCase { "", false }),
    [](const auto& test) { return "case" + std::to_string(test.index); });

} // namespace
