#include "osu/online/VeyraLookup.h"

#include "osu/online/DefaultVeyraHttp.h"
#include "osu/online/OnlineTexts.h"
#include "osu/online/PlatformOsuHttp.h"

#include "osu/data/VeyraSite.h"

#include "core/DecimalText.h"
#include "core/Failure.h"
#include "core/UriParser.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <optional>

namespace osu::online {

namespace {

[[noreturn]] void refuse(std::string_view text)
{
    throw core::InvalidArgument(std::string(text));
}

std::string asciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

bool portAllowed(std::int32_t port, std::int32_t configured)
{
    if (configured != -1) {
        return port == configured;
    }
    return port == -1 || port == 80 || port == 443;
}

/// The encoded path of an absolute address that parseUri accepted: after the authority, up to
/// its query or fragment.
std::string_view encodedPath(std::string_view link)
{
    const std::size_t authority = link.find("://") + 3;
    const std::size_t start = link.find_first_of("/?#", authority);
    if (start == std::string_view::npos || link[start] != '/') {
        return {};
    }
    const std::size_t end = link.find_first_of("?#", start);
    return link.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

VeyraQuery parseAt(std::string_view input, bool byUid, const VeyraProfileSites& sites, int depth);

VeyraQuery parseLink(std::string_view text, const VeyraProfileSites& sites, int depth)
{
    // A link inside a link is read once; a deeper one is not a profile link.
    if (depth > 1) {
        refuse(texts::kVeyraNotALink);
    }
    const std::optional<core::UriParts> parts = core::parseUri(text);
    if (!parts) {
        refuse(texts::kVeyraNotALink);
    }
    const std::string host = parts->host ? asciiLower(*parts->host) : std::string();
    const bool onSite = (host == asciiLower(sites.host) && portAllowed(parts->port, sites.port))
        || (host == asciiLower(sites.alternateHost) && portAllowed(parts->port, sites.alternatePort));
    if (!onSite || parts->userInfo) {
        refuse(texts::onlyHosts(sites.host, sites.alternateHost));
    }
    std::string_view path = encodedPath(text);
    while (path.starts_with('/')) {
        path.remove_prefix(1);
    }
    while (path.ends_with('/')) {
        path.remove_suffix(1);
    }
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos || path.substr(0, slash) != "user"
        || path.find('/', slash + 1) != std::string_view::npos) {
        refuse(texts::kVeyraNotALink);
    }
    const std::optional<std::string> part = core::percentDecode(path.substr(slash + 1));
    if (!part) {
        refuse(texts::kVeyraNotALink);
    }
    if (part->starts_with('@')) {
        return parseAt(std::string_view(*part).substr(1), false, sites, depth + 1);
    }
    return parseAt(*part, true, sites, depth + 1);
}

VeyraQuery parseAt(std::string_view input, bool byUid, const VeyraProfileSites& sites, int depth)
{
    const std::string_view text = core::text::trim(input);
    if (text.starts_with("https://") || text.starts_with("http://")) {
        return parseLink(text, sites, depth);
    }
    if (byUid) {
        const std::optional<std::int64_t> uid = signedDecimal(text);
        if (!uid || *uid < kVeyraLowestUid || *uid > kVeyraHighestUid) {
            refuse(texts::kVeyraBadUid);
        }
        return VeyraQuery { true, *uid, {} };
    }
    const std::size_t units = core::text::utf16Length(text);
    if (units < 2 || units > 15 || text.find('/') != std::string_view::npos) {
        refuse(texts::kVeyraBadName);
    }
    return VeyraQuery { false, 0, std::string(text) };
}

} // namespace

std::string VeyraQuery::parameter() const
{
    return byUid ? "id=" + core::decimalText(uid) : "name=" + formEncode(name);
}

VeyraProfileSites VeyraProfileSites::of(const VeyraSite& site)
{
    return VeyraProfileSites { originHost(site.siteOrigin), originPort(site.siteOrigin),
        originHost(site.alternateSiteOrigin), originPort(site.alternateSiteOrigin) };
}

VeyraQuery parseLookup(std::string_view input, bool byUid, const VeyraProfileSites& sites)
{
    return parseAt(input, byUid, sites, 0);
}

} // namespace osu::online
