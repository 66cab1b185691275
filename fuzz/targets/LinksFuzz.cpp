// Addresses from data and servers: the URI reader refuses what its rules refuse and decodes only
// to valid text, and a link the app hands to the desktop is an http(s) address whose host the
// transport reads the same way, or a mailto address.
#include "FuzzTarget.h"
#include "TransportAddress.h"

#include "core/LinkRules.h"
#include "core/UriParser.h"
#include "core/text/Utf8.h"

#include <optional>

SCORVANE_FUZZ_TARGET(links)
{
    const std::string text(fuzz::asText(input));
    const std::optional<core::UriParts> parts = core::parseUri(text);
    if (!parts) {
        fuzz::expect(!core::isOpenableLink(text), "an address that does not read is never opened");
        return;
    }
    for (const char c : text) {
        fuzz::expect(c > ' ' && c < 0x7F, "a read address is printable ASCII");
    }
    fuzz::expect(!parts->host || core::text::isValidUtf8(*parts->host), "a decoded host is valid text");
    fuzz::expect(
        !parts->userInfo || core::text::isValidUtf8(*parts->userInfo), "decoded user information is valid text");
    fuzz::expect(parts->port >= -1, "a port is absent or a number");
    if (!core::isOpenableLink(text)) {
        return;
    }
    fuzz::expect(parts->scheme.has_value(), "an opened link is absolute");
    std::string scheme = *parts->scheme;
    for (char& c : scheme) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    fuzz::expect(scheme == "https" || scheme == "http" || scheme == "mailto", "an opened link is web or mail");
    if (scheme != "mailto") {
        fuzz::expect(parts->host.has_value(), "an opened web link names a host");
        fuzz::expectTransportAgrees(text, *parts);
    }
}
