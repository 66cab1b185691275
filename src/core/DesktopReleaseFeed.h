#pragma once

#include "core/BrowserReleaseInfo.h"
#include "core/HttpClient.h"
#include "core/ReleaseSources.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

namespace json {
class Value;
}

/// Fetches and checks the release document of one source. Both operations are suspending: they
/// block the calling worker thread and end with the task's cancellation.
class DesktopReleaseFeed {
public:
    /// The cap on the document's size.
    static constexpr std::int32_t kMaxDocumentBytes = 65536;

    /// `client` must not follow redirects: the feed follows them itself under its own rules.
    DesktopReleaseFeed(HttpClient client, ReleaseSources sources);

    /// The feed of this build, with its own client (15 s request, 5 s connect, 10 s silence,
    /// redirects returned).
    [[nodiscard]] static DesktopReleaseFeed fromBuild();

    /// The client configuration of the feed, for fromBuild and for tests that add a trust anchor.
    static void configureClient(HttpClientConfig& config);

    /// The checked release of `source` ("ZOZ" or "GitHub", else InvalidArgument).
    [[nodiscard]] BrowserReleaseInfo latest(std::string_view source) const;

    /// The document at `address` as a JSON object, in at most five requests: the first and up to
    /// four redirects, each to https on an allowed host and port without user information
    /// ("Failed requirement." otherwise). The body is capped at `maxBytes`.
    [[nodiscard]] json::Value read(const std::string& address, std::string_view source, std::int32_t maxBytes) const;

private:
    void checkAddress(const std::string& address, std::string_view source) const;

    HttpClient client_;
    ReleaseSources sources_;
};

} // namespace core
