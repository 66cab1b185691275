#pragma once

#include "core/DesktopReleaseFeed.h"
#include "core/ReleaseSources.h"
#include "support/LoopbackClient.h"
#include "support/LoopbackServer.h"

#include <string>

namespace core {

/// Where the release document sits on a loopback server, as each source names it.
inline constexpr std::string_view kZozPath = "/maker/app/-/git/raw/main/ios-update.json";
inline constexpr std::string_view kGitHubPath = "/repos/maker/app/contents/ios-update.json";

/// A valid release document of version `versionName` and build `versionCode`.
[[nodiscard]] inline std::string releaseDocument(std::string_view versionName, std::int64_t versionCode)
{
    return R"({"schemaVersion":1,"platform":"ios","bundleId":"net.scorvane.app","versionName":")"
        + std::string(versionName) + R"(","versionCode":)" + std::to_string(versionCode)
        + R"(,"releaseNotes":"notes"})";
}

/// Both sources on `server`: ZOZ as 127.0.0.1 (its asset host as localhost), GitHub as localhost;
/// the server's port is allowed besides the usual ones.
[[nodiscard]] inline ReleaseSources loopbackSources(const testing_support::LoopbackServer& server)
{
    ReleaseSources sources;
    sources.zozAddress = server.url(kZozPath);
    sources.gitHubAddress = server.localhostBaseUrl() + std::string(kGitHubPath) + "?ref=main";
    sources.zozHosts = { "127.0.0.1", "localhost" };
    sources.gitHubHosts = { "localhost" };
    sources.ports = { -1, 443, server.port() };
    sources.pageUrl = "https://scorvane.example/download";
    sources.bundleId = "net.scorvane.app";
    return sources;
}

/// The feed with its usual client, trusting the test CA, over `server`.
[[nodiscard]] inline DesktopReleaseFeed loopbackFeed(const testing_support::LoopbackServer& server)
{
    return DesktopReleaseFeed(
        testing_support::loopbackClient(&DesktopReleaseFeed::configureClient), loopbackSources(server));
}

} // namespace core
