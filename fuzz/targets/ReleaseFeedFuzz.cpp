// The release feed: a release document is refused with the failures it names or gives a release
// that keeps every rule, and a redirect resolves to an address whose host, port and user the
// feed's own checks read as the transport reads them, so the check holds for the peer reached.
#include "FuzzTarget.h"
#include "TransportAddress.h"

#include "core/BrowserReleaseInfo.h"
#include "core/Failure.h"
#include "core/ReleaseDocument.h"
#include "core/ReleaseSources.h"
#include "core/UriParser.h"
#include "core/UrlResolution.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/text/Utf16.h"

#include <optional>

namespace {

constexpr std::string_view kBundleId = "net.scorvane.app";
constexpr std::string_view kPage = "https://scorvane.net/download";
constexpr std::string_view kDocument = "https://zoz.example/scorvane/scorvane/-/git/raw/main/ios-update.json";

bool isVersionName(std::string_view name)
{
    int groups = 0;
    std::size_t digits = 0;
    for (const char c : name) {
        if (c == '.') {
            if (digits == 0 || ++groups > 2) {
                return false;
            }
            digits = 0;
        } else if (c < '0' || c > '9' || ++digits > 6) {
            return false;
        }
    }
    return groups == 2 && digits > 0;
}

void checkDocument(std::string_view text)
{
    std::optional<core::json::Value> document;
    try {
        document = core::json::parse(text);
    } catch (const core::json::JsonError&) {
        return;
    }
    try {
        const core::BrowserReleaseInfo release = core::readReleaseDocument(*document, kBundleId, std::string(kPage));
        fuzz::expect(isVersionName(release.versionName), "an offered version name is three groups of digits");
        fuzz::expect(release.versionCode && *release.versionCode >= 1 && *release.versionCode <= 2'100'000'000,
            "an offered version code is in range");
        fuzz::expect(
            core::text::utf16Length(release.releaseNotes) <= core::kMaxReleaseNotes, "release notes are capped");
        fuzz::expect(release.pageUrl == kPage, "the release is offered on the given page");
    } catch (const core::InvalidArgument&) {
        // JsonError is one.
    } catch (const core::MissingValue&) {
    }
}

void checkRedirect(std::string_view location)
{
    const std::optional<std::string> target = core::resolveUrl(kDocument, location);
    if (!target) {
        return;
    }
    const std::optional<core::UriParts> parts = core::parseUri(*target);
    if (!parts) {
        return;
    }
    fuzz::expect(parts->scheme.has_value(), "a resolved address is absolute");
    fuzz::expectTransportAgrees(*target, *parts);
    core::ReleaseSources sources;
    sources.zozHosts = { "zoz.example" };
    sources.pageUrl = std::string(kPage);
    (void)sources.offersPage(*target);
}

} // namespace

SCORVANE_FUZZ_TARGET(release_feed)
{
    const std::string_view text = fuzz::asText(input);
    checkDocument(text);
    checkRedirect(text);
}
