#include "core/ReleaseSources.h"

#include "core/ApplicationIdentity.h"
#include "core/ReleaseFeedBuild.h"
#include "core/UriParser.h"

#include <algorithm>
#include <optional>

namespace core {

bool isReleaseSource(std::string_view source) noexcept
{
    return source == kZozSource || source == kGitHubSource;
}

bool ReleaseSources::offersPage(std::string_view address) const
{
    const std::optional<UriParts> parts = parseUri(address);
    if (!parts || parts->scheme != "https" || !parts->host || parts->userInfo) {
        return false;
    }
    const std::optional<UriParts> page = parseUri(pageUrl);
    const bool pageOrigin = page && page->host == parts->host && page->port == parts->port;
    const auto named
        = [&](const std::vector<std::string>& hosts) { return std::ranges::find(hosts, *parts->host) != hosts.end(); };
    const bool releaseHost
        = (named(zozHosts) || named(gitHubHosts)) && std::ranges::find(ports, parts->port) != ports.end();
    return pageOrigin || releaseHost;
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
