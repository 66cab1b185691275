#pragma once

#include "support/LoopbackServer.h"

#include <cstddef>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace testing_support {

/// A small community web site of the test's own on a loopback HTTPS server (test CA): the begin
/// page sends the view to the app's callback with a fresh challenge, the exchange takes a ticket
/// the account service's fake gave out, sets the site's cookie and leads to "/explore"; "/explore"
/// links a post, the post links back and outside; without the cookie, or once sessions are
/// expired, the site leads to "/auth".
class FakeCommunitySite {
public:
    FakeCommunitySite();
    FakeCommunitySite(const FakeCommunitySite&) = delete;
    FakeCommunitySite& operator=(const FakeCommunitySite&) = delete;

    [[nodiscard]] LoopbackServer& server() { return server_; }
    /// "https://127.0.0.1:<port>".
    [[nodiscard]] std::string origin() const { return server_.baseUrl(); }

    /// The challenge the next begin page hands over instead of a fresh one (a test's malformed one).
    void setChallenge(std::optional<std::string> challenge);
    /// Whether `ticket` is one the exchange takes: set by the account service's fake.
    void setTicketCheck(std::function<bool(const std::string&)> check);
    /// Every session cookie given out so far stops counting.
    void expireSessions();
    /// Sessions given out so far.
    [[nodiscard]] std::size_t sessions() const;

private:
    [[nodiscard]] bool signedIn(const RecordedRequest& request) const;

    LoopbackServer server_ { Transport::Https };
    mutable std::mutex mutex_;
    std::optional<std::string> challenge_;
    std::function<bool(const std::string&)> ticketCheck_;
    std::set<std::string> sessions_;
    std::size_t serial_ = 0;
};

} // namespace testing_support
