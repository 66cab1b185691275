#include "core/ReleaseSources.h"

#include "core/ApplicationIdentity.h"
#include "core/ReleaseFeedBuild.h"

namespace core {

bool isReleaseSource(std::string_view source) noexcept
{
    return source == kZozSource || source == kGitHubSource;
}

ReleaseSources ReleaseSources::fromBuild()
{
    const std::string repository = std::string(build::kReleaseOwner) + "/" + std::string(build::kReleaseRepository);
    ReleaseSources sources;
    sources.zozAddress
        = "https://" + std::string(build::kReleaseZozHost) + "/" + repository + "/-/git/raw/main/ios-update.json";
    sources.gitHubAddress = "https://" + std::string(build::kReleaseGitHubApiHost) + "/repos/" + repository
        + "/contents/ios-update.json?ref=main";
    sources.zozHosts = { std::string(build::kReleaseZozHost), std::string(build::kReleaseZozAssetHost) };
    sources.gitHubHosts = { std::string(build::kReleaseGitHubApiHost) };
    sources.pageUrl = std::string(build::kReleasePageUrl);
    sources.bundleId = ApplicationIdentity::fromContext().packageName;
    return sources;
}

} // namespace core
