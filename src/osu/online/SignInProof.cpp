#include "osu/online/SignInProof.h"

#include "osu/online/OnlineTexts.h"

#include "osu/data/OsuSite.h"

#include "core/Digest.h"
#include "core/Failure.h"
#include "core/Hex.h"
#include "core/SecureRandom.h"
#include "core/UriParser.h"

namespace osu::online {

SignInProof SignInProof::generate()
{
    return fromBytes(core::secureRandomBytes(32));
}

SignInProof SignInProof::fromBytes(core::ByteView bytes)
{
    std::string verifier = core::toHex(bytes);
    std::string challenge = core::sha256Hex(core::bytesOf(verifier));
    return SignInProof { std::move(verifier), std::move(challenge) };
}

bool isFlowId(std::string_view flowId)
{
    if (flowId.size() != 36) {
        return false;
    }
    for (const char c : flowId) {
        if (!((c >= 'a' && c <= 'f') || (c >= '0' && c <= '9') || c == '-')) {
            return false;
        }
    }
    return true;
}

std::string checkedAuthorizeAddress(std::string_view text, const OsuSite& site)
{
    const std::optional<core::UriParts> parts = core::parseUri(text);
    const std::optional<core::UriParts> expected = core::parseUri(site.origin());
    if (!parts || !expected) {
        throw core::InvalidState(std::string(texts::kBadAuthAddress));
    }
    const core::InvalidState refused { std::string(texts::kAuthAddressRefused) };
    if (parts->scheme != "https" || parts->host != site.host() || parts->userInfo || parts->port != expected->port) {
        throw refused;
    }
    // The grammar held, so the authority ends at the first "/", "?" or "#" after "https://".
    const std::size_t authorityEnd = text.find_first_of("/?#", 8);
    const std::string_view rest
        = authorityEnd == std::string_view::npos ? std::string_view() : text.substr(authorityEnd);
    const std::size_t pathEnd = rest.find_first_of("?#");
    if (rest.substr(0, pathEnd) != "/oauth/authorize") {
        throw refused;
    }
    std::string address = site.origin() + "/oauth/authorize";
    if (pathEnd != std::string_view::npos && rest[pathEnd] == '?') {
        const std::string_view query = rest.substr(pathEnd);
        address += query.substr(0, query.find('#'));
    }
    return address;
}

} // namespace osu::online
