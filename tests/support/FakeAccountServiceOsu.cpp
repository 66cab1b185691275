// The fake account service's osu! relay: the web sign-in's steps, the link status and the relayed
// reads of the official API.
#include "support/FakeAccountService.h"
#include "support/FakeJson.h"
#include "support/FakeOsuApi.h"

#include "core/Digest.h"

namespace testing_support {

namespace {

// Pads the number with zeros to the 12 characters of the last group, so 1 gives
// "0000a5a5-0000-4000-8000-000000000001". The number may have at most 12 digits, because the
// padding length is an unsigned subtraction.
std::string flowId(std::size_t n)
{
    const std::string digits = std::to_string(n);
    return "0000a5a5-0000-4000-8000-" + std::string(12 - digits.size(), '0') + digits;
}

const Reply kOsuUnauthorised = jsonReply(401, R"({"detail":"请重新登录"})");

} // namespace

// State that the route handlers and the public methods share, read and changed under the service's
// mutex_. A Flow lasts from start until it is completed or cancelled. A Link is what remains for
// the account after a completed flow or a call to linkOsu().
struct FakeAccountService::OsuRelay {
    struct Flow {
        std::string accountId;
        std::string challenge;
        bool completed = false;
        std::chrono::steady_clock::time_point started;
    };
    struct Link {
        std::int64_t userId = 0;
        std::int64_t revision = 1;
    };

    FakeOsuApi* site = nullptr;
    OsuRelayScript script;
    // Flows are keyed by the id that start hands out, links by account id, so an account has at
    // most one link but may have several flows open.
    std::map<std::string, Flow> flows;
    std::map<std::string, Link> links;
    // One counter for all links. It only goes up, so an account that unlinks and links again gets
    // a revision this relay has not used before.
    std::int64_t revisions = 0;

    // A flow counts as done once the authorize page was visited, or once the script's autoComplete
    // time has passed since start. No timer runs: the age is worked out when a client asks, so an
    // autoComplete of zero is done at the first completion request.
    [[nodiscard]] bool done(const Flow& flow) const
    {
        return flow.completed
            || (script.autoComplete && std::chrono::steady_clock::now() - flow.started >= *script.autoComplete);
    }
};

// Links the account directly, without a flow. Nothing happens when no account has this email or
// when serveOsu() has not run. Linking an account again replaces its user and takes a new
// revision.
void FakeAccountService::linkOsu(std::string_view email, std::int64_t userId)
{
    std::lock_guard hold(mutex_);
    for (const Account& account : accounts_) {
        if (account.email == email && osu_) {
            osu_->links[account.id] = { userId, ++osu_->revisions };
        }
    }
}

// Gives each link a new revision and leaves its user alone: with two links at revisions 1 and 2
// the counter moves on, and they end at 3 and 4. Requires serveOsu() to have run, since osu_ is
// used directly.
void FakeAccountService::renewOsuRevisions()
{
    std::lock_guard hold(mutex_);
    for (auto& [account, link] : osu_->links) {
        link.revision = ++osu_->revisions;
    }
}

void FakeAccountService::serveOsu(FakeOsuApi& site)
{
    serveOsu(site, OsuRelayScript {});
}

// Starts with an empty relay, so links made by linkOsu() beforehand do not carry over; call this
// first. The relay keeps a plain pointer to the site, which therefore has to outlive the routes.
void FakeAccountService::serveOsu(FakeOsuApi& site, OsuRelayScript script)
{
    {
        std::lock_guard hold(mutex_);
        osu_ = std::make_shared<OsuRelay>();
        osu_->site = &site;
        osu_->script = std::move(script);
    }
    // The handlers capture this shared pointer instead of reading osu_, so the relay they were
    // registered with stays alive and unchanged for them even if osu_ is later replaced.
    const std::shared_ptr<OsuRelay> relay = osu_;

    // The status members of `accountId`; under the lock.
    const auto status = [relay](const std::string& accountId) {
        // Builds the members without the outer braces, because completion puts them after its own
        // "status" member while the status route wraps them alone. An unlinked account gets just
        // "available" and "linked".
        const auto link = relay->links.find(accountId);
        std::string body = R"("available":true,"linked":)" + std::string(link != relay->links.end() ? "true" : "false");
        if (link != relay->links.end()) {
            body += R"(,"revision":"rev-)" + std::to_string(link->second.revision) + "\"";
            // Asks the site while the account lock is held, so the lock order is account service
            // first, then site. The lookup goes through answer(), so it also shows up in
            // apiPaths(). Only the body is used: a user id the site does not know yields its error
            // object as "user".
            const std::string user
                = relay->site->answer("/users/" + std::to_string(link->second.userId) + "/osu?key=id").body;
            body += R"(,"user":)" + user;
        }
        return body;
    };

    // The browser's half of the sign-in. The "state" parameter carries the flow id that start put
    // into the address. The visit only marks the flow; the link is made when the app posts to
    // complete. An unknown or already finished flow gets the 400 page.
    site.onAuthorize([this, relay](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        const auto flow = relay->flows.find(request.queryValue("state").value_or(""));
        if (flow == relay->flows.end()) {
            return reply(400, "<!doctype html><p>授权请求无效</p>", { { "Content-Type", "text/html; charset=utf-8" } });
        }
        flow->second.completed = true;
        return reply(200, "<!doctype html><meta charset=utf-8><title>osu!</title><p>已授权 tarn Wick，请返回应用。</p>",
            { { "Content-Type", "text/html; charset=utf-8" } });
    });

    server_.on("POST", "/v1/osu/auth/start", [this, relay](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        const Account* signedIn = bearer(request);
        if (signedIn == nullptr) {
            return kOsuUnauthorised;
        }
        const std::string id = flowId(relay->flows.size() + 1);
        // The challenge is kept as sent and compared at completion with the hexadecimal SHA-256 of
        // the verifier. A body without a challenge stores an empty one, which no digest equals.
        relay->flows[id]
            = { signedIn->id, jsonMemberText(request.body, "challenge"), false, std::chrono::steady_clock::now() };
        // A script may supply its own address from the site's origin and the flow id. The default
        // one points at the site's authorize route, with the flow id as "state" so that the
        // handler above can find the flow.
        const std::string address = relay->script.authorizeUrl
            ? relay->script.authorizeUrl(relay->site->origin(), id)
            : relay->site->origin() + "/oauth/authorize?client_id=4242&response_type=code&state=" + id
                + "&code_challenge=" + jsonMemberText(request.body, "challenge");
        return jsonReply(200, R"({"flow_id":)" + jsonQuoted(id) + R"(,"authorize_url":)" + jsonQuoted(address) + "}");
    });
    // Meant to be polled. The checks run in order: owner, verifier, then progress. A pending flow
    // or a wrong verifier leaves the flow in place, so the app can ask again.
    server_.on("POST", "/v1/osu/auth/complete", [this, relay, status](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        const Account* signedIn = bearer(request);
        if (signedIn == nullptr) {
            return kOsuUnauthorised;
        }
        const auto flow = relay->flows.find(jsonMemberText(request.body, "flow_id"));
        // Another account's flow gets the same answer as an unknown one, so the reply does not
        // reveal that it exists.
        if (flow == relay->flows.end() || flow->second.accountId != signedIn->id) {
            return jsonReply(200, R"({"status":"expired"})");
        }
        const std::string verifier = jsonMemberText(request.body, "verifier");
        if (core::sha256Hex(core::bytesOf(verifier)) != flow->second.challenge) {
            return jsonReply(403, R"({"detail":"授权校验失败"})");
        }
        if (!relay->done(flow->second)) {
            return jsonReply(200, R"({"status":"pending"})");
        }
        // A flow completes once; repeating the request finds nothing and gets "expired". The
        // iterator is invalid from here on. The link has to be stored before status() runs, or the
        // reply would say "linked":false.
        relay->flows.erase(flow);
        relay->links[signedIn->id] = { relay->script.linkedUser, ++relay->revisions };
        return jsonReply(200, R"({"status":"completed",)" + status(signedIn->id) + "}");
    });
    server_.on("GET", "/v1/osu/status", [this, status](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        const Account* signedIn = bearer(request);
        if (signedIn == nullptr) {
            return kOsuUnauthorised;
        }
        std::string body = status(signedIn->id);
        body.insert(body.begin(), '{');
        body += '}';
        return jsonReply(200, body);
    });
    server_.on("POST", "/v1/osu/auth/cancel", [this, relay](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        const Account* signedIn = bearer(request);
        if (signedIn == nullptr) {
            return kOsuUnauthorised;
        }
        // Erasing by key accepts an unknown or empty id, so cancelling twice gives the same reply.
        relay->flows.erase(jsonMemberText(request.body, "flow_id"));
        return jsonReply(200, "{}");
    });
    server_.on("POST", "/v1/osu/auth/unlink", [this, relay](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        const Account* signedIn = bearer(request);
        if (signedIn == nullptr) {
            return kOsuUnauthorised;
        }
        // The reply's confirmation flag comes from the script alone and does not depend on whether
        // a link existed.
        relay->links.erase(signedIn->id);
        return jsonReply(200,
            std::string(R"({"official_revocation_confirmed":)") + (relay->script.confirmRevocation ? "true" : "false")
                + "}");
    });
    server_.on("POST", "/v1/osu/api", [this, relay](const RecordedRequest& request) {
        // The site pointer is taken under the lock and used after its release, so a relayed read
        // does not hold up the other account routes.
        FakeOsuApi* official = nullptr;
        {
            std::lock_guard hold(mutex_);
            const Account* signedIn = bearer(request);
            if (signedIn == nullptr) {
                return kOsuUnauthorised;
            }
            if (!relay->links.contains(signedIn->id)) {
                return jsonReply(403, R"({"detail":"请先通过osu!官网登录授权"})");
            }
            official = relay->site;
        }
        const FakeOsuApi::Answer answer = official->answer(jsonMemberText(request.body, "path"));
        // Only a 429 that names a retry time becomes a real HTTP 429. Other results travel inside
        // a 200 envelope: an unknown path gives {"status":404,"data":{"error":null}}.
        if (answer.status == 429 && answer.retryAfter) {
            return jsonReply(429, R"({"detail":"请求过于频繁"})")
                .withHeader("Retry-After", std::to_string(*answer.retryAfter))
                .afterDelay(answer.delay);
        }
        // An empty body would leave "data": without a value and make the envelope invalid JSON.
        const std::string data = answer.body.empty() ? "null" : answer.body;
        return jsonReply(200, R"({"status":)" + std::to_string(answer.status) + R"(,"data":)" + data + "}")
            .afterDelay(answer.delay);
    });
}

} // namespace testing_support
