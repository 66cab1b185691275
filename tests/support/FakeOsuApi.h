#pragma once

#include "support/LoopbackServer.h"
#include "support/Reply.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

/// The official osu! site's web API and sign-in pages for the tests, on a loopback HTTPS server
/// (test CA) of its own or on the site's download server: canned users, score lists, beatmaps,
/// sets and search pages. It answers "/api/v2/…" for a bearer token it issued on "/oauth/token"
/// (client credentials), and "/oauth/authorize" completes a relayed sign-in through the handler
/// the account fake installs. answer() gives the same API answers to the account fake's relay.
class FakeOsuApi {
public:
    /// One API answer: a status and a body, with what the relay or server adds (a delay).
    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay { 0 };
        /// For a 429: the relay refuses the read itself with this Retry-After.
        std::optional<int> retryAfter;
    };

    /// On a server of its own.
    FakeOsuApi();
    /// On `server`, which stops before this goes.
    explicit FakeOsuApi(LoopbackServer& server);
    ~FakeOsuApi();
    FakeOsuApi(const FakeOsuApi&) = delete;
    FakeOsuApi& operator=(const FakeOsuApi&) = delete;

    [[nodiscard]] LoopbackServer& server() { return server_; }
    [[nodiscard]] std::string origin() const { return server_.baseUrl(); }

    /// A user object of the API (with "id" and "username"), served by id and by name in every mode.
    void addUser(std::string userJson);
    /// The score elements of a user's best or recent list in `mode` ("osu", "fruits", …).
    void setScores(std::int64_t userId, std::string mode, bool recent, std::vector<std::string> elements);
    /// A beatmap object, served by its "id".
    void addBeatmap(std::int64_t id, std::string json);
    /// A beatmap-set object, served by its "id".
    void addBeatmapset(std::int64_t id, std::string json);
    /// The search's answer for the query text after "/beatmapsets/search?".
    void setSearch(std::function<Answer(const std::string& query)> search);
    /// Answers every API path that starts with `prefix` with `answer` instead (429s, slow or
    /// large answers), and `times` times only when given.
    void override(std::string prefix, Answer answer, std::optional<int> times = std::nullopt);

    /// The client that "/oauth/token" accepts, and the lifetime of the tokens it issues.
    void setClient(std::string id, std::string secret, std::optional<std::int64_t> expiresIn = 86'400);
    /// Every token issued so far is refused with 401 from now on.
    void expireTokens();
    [[nodiscard]] int tokensIssued() const;

    /// Called with each request of "/oauth/authorize"; its reply is the page.
    void onAuthorize(std::function<Reply(const RecordedRequest&)> handler);

    /// Serves GET "/api/v2" + `path` (no query) to the direct route: a bearer token this site
    /// issued and still honours gets answer(), any other 401.
    void serveDirect(const std::string& path);

    /// The answer to an API path below "/api/v2" (query included).
    [[nodiscard]] Answer answer(std::string_view path);
    /// The API paths answered so far, by either route, in order.
    [[nodiscard]] std::vector<std::string> apiPaths() const;

    /// Fills the site with the demo's player 7 ("Demo Player", best mania scores on three pages),
    /// a second player and a few sets to search with their difficulties by id (set × 10 + 0 to 2),
    /// their pictures on the two origins given.
    void fillDemo(const std::string& assetsOrigin = "https://assets.ppy.sh",
        const std::string& avatarOrigin = "https://a.ppy.sh");

    /// Makes the search answer in pages, over the demo's five sets and seven more (added here, their
    /// covers on `assetsOrigin`): any query but one naming "slow" gets the first page and a cursor,
    /// then a second that repeats a set of the first and holds one without difficulties (its full
    /// data comes from its own path), then a last one with a blank cursor; "slow" answers the first
    /// page after `slowDelay`. "m" keeps the sets with a difficulty of that mode, and "s" other than
    /// "any" and "leaderboard" the sets of that status. Beatmap 4094064 is the first difficulty of
    /// set 920, whose second mania one is 1001; set 923's are 1002 and 1003. Call after fillDemo.
    void fillSearchPages(const std::string& assetsOrigin = "https://assets.ppy.sh",
        std::chrono::milliseconds slowDelay = std::chrono::seconds(4));
    /// The ids of the sets fillSearchPages adds.
    [[nodiscard]] static std::vector<std::int64_t> searchPageSets();

private:
    struct Override {
        std::string prefix;
        Answer answer;
        std::optional<int> times;
    };

    void serveSignIn();
    [[nodiscard]] Answer route(const std::string& path, const std::string& query) const;

    std::unique_ptr<LoopbackServer> owned_;
    LoopbackServer& server_;
    mutable std::mutex mutex_;
    std::vector<std::string> users_;
    std::map<std::string, std::vector<std::string>> scores_;
    std::map<std::int64_t, std::string> beatmaps_;
    std::map<std::int64_t, std::string> beatmapsets_;
    std::function<Answer(const std::string&)> search_;
    std::vector<Override> overrides_;
    std::vector<std::string> apiPaths_;
    std::string clientId_;
    std::string clientSecret_;
    std::optional<std::int64_t> expiresIn_ = 86'400;
    std::map<std::string, bool> tokens_;
    std::function<Reply(const RecordedRequest&)> authorize_;
};

} // namespace testing_support
