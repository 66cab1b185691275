#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace account {
class AccountService;
}

namespace account::site {

/// The community web site as the app reaches it: one https origin (a build setting, overridable
/// by SCORVANE_COMMUNITY_ORIGIN), its hand-off pages under "/qz/", and the rules that tell its
/// addresses from all others.
class CommunitySite {
public:
    static constexpr std::string_view BEGIN_PATH = "/qz/native/begin";
    static constexpr std::string_view EXCHANGE_PATH = "/qz/session/exchange";
    static constexpr std::string_view LANDING_PATH = "/explore";
    static constexpr std::string_view CALLBACK_SCHEME = "tarnwick-community";
    static constexpr std::string_view CALLBACK_HOST = "authorize";
    static constexpr std::string_view TICKET_PATH = "/v1/me/community/ticket";

    /// `origin` is "https://host[:port]" without a path (InvalidArgument otherwise).
    explicit CommunitySite(std::string origin);

    /// The build's origin.
    [[nodiscard]] static CommunitySite built();
    /// The origin SCORVANE_COMMUNITY_ORIGIN names, else the build's; a malformed variable throws
    /// InvalidArgument naming it.
    [[nodiscard]] static CommunitySite fromEnvironment();

    [[nodiscard]] const std::string& origin() const { return origin_; }
    [[nodiscard]] const std::string& host() const { return host_; }
    /// The origin's port, or -1 when it names none.
    [[nodiscard]] std::int32_t port() const { return port_; }
    /// The begin page: the origin and BEGIN_PATH, nothing else.
    [[nodiscard]] std::string beginAddress() const { return origin_ + std::string(BEGIN_PATH); }
    [[nodiscard]] std::string exchangeAddress() const { return origin_ + std::string(EXCHANGE_PATH); }

    /// https, exactly the site's host, no user info, and port 443 or none, or the origin's own
    /// port when it names one. Texts that do not parse are none of the site's.
    [[nodiscard]] bool isCommunityUrl(std::string_view url) const;

private:
    std::string origin_;
    std::string host_;
    std::int32_t port_ = -1;
};

/// Exactly 43 characters of the base64url alphabet, no padding: a challenge or a ticket.
[[nodiscard]] bool isToken(std::string_view text);
/// One of the site's login pages: "/qz/login", "/auth", "/auth/signup" (the encoded path).
[[nodiscard]] bool isLoginPath(std::string_view path);
/// One of the hand-off pages: a path under "/qz/".
[[nodiscard]] bool isHandOffPath(std::string_view path);

/// One entry of the back list: its address and encoded path (empty when it has none) and how far
/// back it lies (-1 for the newest).
struct BackEntry {
    std::string url;
    std::string path;
    int offset = 0;
};
/// The page to go back to inside the site: the newest entry of `back` (newest first) that is a
/// community address outside the hand-off pages; 0 when there is none.
[[nodiscard]] int backTarget(const CommunitySite& site, const std::vector<BackEntry>& back);

/// Exchanges `challenge` for a one-time ticket as `owner`: POST TICKET_PATH {"challenge": …}. The
/// reply's "ticket" is read as a primitive's text (an object or array there fails as JSON), which
/// must be a token, else InvalidArgument("Failed requirement."). Blocks a worker.
[[nodiscard]] std::string exchangeTicket(AccountService& service, const std::string& owner, std::string_view challenge);

} // namespace account::site
