/*
 * Fetches a release document over HTTPS and turns it into a BrowserReleaseInfo. latest picks the
 * address for the source, and read follows redirects itself, so that each target passes
 * checkAddress before it is requested. checkStatus sees the reply's head first and ends unwanted
 * replies by throwing: RedirectTarget carries the next address back to read's loop, and other
 * statuses become InvalidState.
 */
#include "core/DesktopReleaseFeed.h"

#include "core/CoreTexts.h"
#include "core/Failure.h"
#include "core/ReleaseDocument.h"
#include "core/UriParser.h"
#include "core/UrlResolution.h"
#include "core/async/CurrentJob.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace core {

namespace {

// Counts the first request too: four redirects are followed, and a fifth one ends in
// kReleaseTooManyRedirects.
constexpr int kMaxRequests = 5;
constexpr std::string_view kUserAgent = "tarnWick-Desktop-updates/1";

bool isRedirect(std::int32_t status)
{
    // Other 3xx codes, such as 304, are not followed and end up as releaseUnavailable.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Stops the transfer of a redirect before its body: only its target matters.
struct RedirectTarget {
    // The header's value as received, possibly relative; read resolves it.
    std::string location;
};

void checkStatus(const HttpResponseHead& head, std::string_view source)
{
    const std::int32_t status = head.status;
    if (isRedirect(status)) {
        const std::optional<std::string> location = head.headers.get("Location");
        if (!location) {
            throw InvalidState(std::string(texts::kReleaseNoLocation));
        }
        throw RedirectTarget { *location };
    }
    if (status >= 200 && status <= 299) {
        return;
    }
    const std::string name(source);
    // GitHub also answers 403 when its rate limit is used up, so both codes share one message.
    if (status == 403 || status == 429) {
        throw InvalidState(texts::releaseRateLimited(name));
    }
    if (status == 404) {
        throw InvalidState(texts::releaseMissing(name));
    }
    throw InvalidState(texts::releaseUnavailable(name, status));
}

} // namespace

DesktopReleaseFeed::DesktopReleaseFeed(HttpClient client, ReleaseSources sources)
    : client_(std::move(client))
    , sources_(std::move(sources))
{
    // A client that followed redirects on its own would reach targets that checkAddress never saw.
    require(!client_.config().followRedirects);
}

DesktopReleaseFeed DesktopReleaseFeed::fromBuild()
{
    return DesktopReleaseFeed(platformHttpClient(&DesktopReleaseFeed::configureClient), ReleaseSources::fromBuild());
}

void DesktopReleaseFeed::configureClient(HttpClientConfig& config)
{
    config.timeouts(15000, 5000, 10000);
    config.followRedirects = false;
}

BrowserReleaseInfo DesktopReleaseFeed::latest(std::string_view source) const
{
    require(isReleaseSource(source));
    const std::string& address = source == kZozSource ? sources_.zozAddress : sources_.gitHubAddress;
    return readReleaseDocument(read(address, source, kMaxDocumentBytes), sources_.bundleId, sources_.pageUrl);
}

json::Value DesktopReleaseFeed::read(const std::string& address, std::string_view source, std::int32_t maxBytes) const
{
    require(isReleaseSource(source));
    std::string current = address;
    for (int attempt = 0; attempt < kMaxRequests; ++attempt) {
        ensureActive();
        // Runs on every round, so the configured address is held to the same rules as a redirect's
        // target.
        checkAddress(current, source);
        const HttpRequest request {
            "GET",
            current,
            { { "Accept", source == kGitHubSource ? "application/vnd.github.raw+json" : "application/json" },
                { "User-Agent", std::string(kUserAgent) } },
            std::nullopt,
        };
        try {
            const HttpResponse response
                = client_.send(request, maxBytes, [&](const HttpResponseHead& head) { checkStatus(head, source); });
            json::Value document = json::parse(text::toValidUtf8(textOf(response.body)));
            require(document.isObject());
            return document;
        } catch (const RedirectTarget& redirect) {
            // Resolved against the address just requested, not the first one: after /a/b, a
            // location of "c" means /a/c.
            std::optional<std::string> target = resolveUrl(current, redirect.location);
            require(target.has_value());
            current = std::move(*target);
        }
    }
    throw InvalidState(std::string(texts::kReleaseTooManyRedirects));
}

void DesktopReleaseFeed::checkAddress(const std::string& address, std::string_view source) const
{
    const std::optional<UriParts> parts = parseUri(address);
    const std::vector<std::string>& hosts = source == kGitHubSource ? sources_.gitHubHosts : sources_.zozHosts;
    // The order matters: `parts` is tested before it is dereferenced, and the host must be present
    // before the next line reads it.
    require(parts && parts->scheme == "https" && parts->host && !parts->userInfo);
    require(std::ranges::find(hosts, *parts->host) != hosts.end());
    // The port is compared as parseUri reports it, so an address that names none needs a matching
    // entry in the list as well.
    require(std::ranges::find(sources_.ports, parts->port) != sources_.ports.end());
}

} // namespace core
