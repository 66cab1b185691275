/*
 * Tells the community site's addresses from others and obtains its tickets. The constructor
 * validates the origin and takes it apart once; isCommunityUrl() then compares addresses with the
 * stored host_ and port_. backTarget() joins that check with the hand-off path rule to choose a
 * history entry, and exchangeTicket() holds the service's reply to the token rule.
 */
#include "account/site/CommunitySite.h"

#include "account/site/SiteBuild.h"

#include "account/AccountService.h"
#include "account/FieldReaders.h"

#include "core/Failure.h"
#include "core/ServiceOrigin.h"
#include "core/UriParser.h"

#include <algorithm>
#include <array>

namespace account::site {

CommunitySite::CommunitySite(std::string origin)
    : origin_(std::move(origin))
{
    // Has to come first: the parsed parts and their host are dereferenced below without a check.
    core::require(core::isHttpsOrigin(origin_));
    const std::optional<core::UriParts> parts = core::parseUri(origin_);
    host_ = *parts->host;
    port_ = parts->port;
}

CommunitySite CommunitySite::built()
{
    return CommunitySite(std::string(build::kCommunityOrigin));
}

CommunitySite CommunitySite::fromEnvironment()
{
    return CommunitySite(core::serviceOrigin("COMMUNITY", build::kCommunityOrigin));
}

bool CommunitySite::isCommunityUrl(std::string_view url) const
{
    const std::optional<core::UriParts> parts = core::parseUri(url);
    if (!parts || parts->scheme != "https" || parts->host != host_ || parts->userInfo) {
        return false;
    }
    // A loopback site names its port; the real one is on 443.
    return port_ >= 0 ? parts->port == port_ : parts->port == -1 || parts->port == 443;
}

bool isToken(std::string_view text)
{
    return text.size() == 43 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

bool isLoginPath(std::string_view path)
{
    static constexpr std::array<std::string_view, 3> paths { "/qz/login", "/auth", "/auth/signup" };
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

bool isHandOffPath(std::string_view path)
{
    return path.starts_with("/qz/");
}

int backTarget(const CommunitySite& site, const std::vector<BackEntry>& back)
{
    for (const BackEntry& entry : back) {
        // If the newest entry (-1) is "/qz/login" and the next (-2) is the site's "/explore", the
        // result is -2.
        if (!entry.url.empty() && site.isCommunityUrl(entry.url) && !isHandOffPath(entry.path)) {
            return entry.offset;
        }
    }
    return 0;
}

std::string exchangeTicket(AccountService& service, const std::string& owner, std::string_view challenge)
{
    core::json::Value body = core::json::Value::object();
    body.set("challenge", core::json::Value::string(std::string(challenge)));
    const core::json::Value reply = service.request(CommunitySite::TICKET_PATH, "POST", body, owner);
    // A number is a primitive too; its text then fails the token rule.
    std::string ticket = stringField(reply, "ticket");
    core::require(isToken(ticket));
    return ticket;
}

} // namespace account::site
