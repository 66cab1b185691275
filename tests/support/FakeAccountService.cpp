/*
 * Plays the account service on top of a loopback server. Route handlers registered by
 * serveAccounts() and publish() read the accounts and token maps when a request arrives, so
 * changes a test makes take effect on the next one. issue() creates token pairs for sign-in and
 * renewal, and bearer() turns an access token back into its account. mutex_ guards this state
 * between the test and the handlers; it is not recursive, so issue() and bearer() expect the
 * caller to hold it.
 */
#include "support/FakeAccountService.h"
#include "support/FakeJson.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace testing_support {

namespace {

const Reply kUnauthorised = jsonReply(401, R"({"detail":"请重新登录"})");

} // namespace

FakeAccountService::FakeAccountService() = default;

FakeAccountService::~FakeAccountService()
{
    server_.stop();
}

void FakeAccountService::setExpiresIn(std::int64_t seconds)
{
    std::lock_guard hold(mutex_);
    // Only the number told to the client changes; nothing here ends a token by the clock.
    // expireAccessTokens() does that.
    expiresIn_ = seconds;
}

void FakeAccountService::expireAccessTokens()
{
    std::lock_guard hold(mutex_);
    // Refresh tokens stay usable, so a client that gets 401 can still renew. Pairs issued
    // afterwards start out valid.
    for (auto& [token, tokens] : access_) {
        tokens.accessValid = false;
    }
}

std::size_t FakeAccountService::issued() const
{
    std::lock_guard hold(mutex_);
    return issued_;
}

// Numbers both tokens from the running count: the first call gives "access-1" and "refresh-1", the
// next "access-2" and "refresh-2". Earlier access tokens stay in the map and keep working.
Reply FakeAccountService::issue(const std::string& accountId)
{
    ++issued_;
    const std::string serial = std::to_string(issued_);
    const std::string access = "access-" + serial;
    const std::string refresh = "refresh-" + serial;
    access_[access] = Tokens { accountId };
    refresh_[refresh] = accountId;
    return jsonReply(200,
        R"({"access_token":)" + jsonQuoted(access) + R"(,"refresh_token":)" + jsonQuoted(refresh) + R"(,"expires_in":)"
            + std::to_string(expiresIn_) + "}");
}

// The result points into accounts_, so it may be used only while the caller's lock lasts:
// addAccount() can move the elements. Null stands for a missing header, another scheme, an unknown
// or expired token, or an account that is gone.
const FakeAccountService::Account* FakeAccountService::bearer(const RecordedRequest& request) const
{
    const std::optional<std::string> authorization = request.header("Authorization");
    if (!authorization || !authorization->starts_with("Bearer ")) {
        return nullptr;
    }
    // 7 is the length of "Bearer " with its space.
    const auto tokens = access_.find(authorization->substr(7));
    if (tokens == access_.end() || !tokens->second.accessValid) {
        return nullptr;
    }
    const auto account = std::find_if(accounts_.begin(), accounts_.end(),
        [&](const Account& candidate) { return candidate.id == tokens->second.accountId; });
    return account != accounts_.end() ? &*account : nullptr;
}

void FakeAccountService::addAccount(Account account)
{
    {
        std::lock_guard hold(mutex_);
        accounts_.push_back(std::move(account));
    }
    // Called after the lock is released. Each added account registers the same routes again, and
    // as the handlers search accounts_ per request, they serve accounts added before and after.
    serveAccounts();
}

// An unknown e-mail changes nothing. The text goes into the reply unquoted, so it must be valid
// JSON itself.
void FakeAccountService::setCapabilities(std::string_view email, std::string capabilities)
{
    std::lock_guard hold(mutex_);
    for (Account& account : accounts_) {
        if (account.email == email) {
            account.capabilities = capabilities;
        }
    }
}

void FakeAccountService::serveAccounts()
{
    server_.on("POST", "/v1/auth/login", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        const std::string email = jsonMemberText(request.body, "email");
        const std::string credential = jsonMemberText(request.body, "password");
        for (const Account& candidate : accounts_) {
            if (candidate.email == email && candidate.credential == credential) {
                return issue(candidate.id);
            }
        }
        return jsonReply(401, R"({"detail":"邮箱或密码错误"})");
    });
    server_.on("GET", "/v1/me", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        const Account* signedIn = bearer(request);
        return signedIn == nullptr
            ? kUnauthorised
            : jsonReply(
                200, R"({"id":)" + jsonQuoted(signedIn->id) + R"(,"email":)" + jsonQuoted(signedIn->email) + "}");
    });
    server_.on("POST", "/v1/auth/refresh", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        // A repeated request id gets the answer it got before: the client may have lost it.
        const std::string requestId = jsonMemberText(request.body, "request_id");
        // Looked up before the refresh token, which the first renewal used up: checked the other
        // way round, a repeat would get 401.
        if (const auto earlier = renewals_.find(requestId); earlier != renewals_.end()) {
            return earlier->second;
        }
        const auto owner = refresh_.find(jsonMemberText(request.body, "refresh_token"));
        if (owner == refresh_.end()) {
            return kUnauthorised;
        }
        // Copied before the erase, which invalidates `owner`.
        const std::string accountId = owner->second;
        // A refresh token works once. Renewing with "refresh-1" removes it and hands out a new
        // pair; sending it again under another request id gets 401.
        refresh_.erase(owner);
        Reply answer = issue(accountId);
        // Only successful renewals are remembered; a refused request id is judged afresh next
        // time.
        renewals_.emplace(requestId, answer);
        return answer;
    });
    server_.on("POST", "/v1/auth/logout", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        // Takes away the refresh token only: the access token issued with it still passes
        // bearer(). An unknown token gets 200 as well.
        refresh_.erase(jsonMemberText(request.body, "refresh_token"));
        return jsonReply(200, "{}");
    });
    server_.on("GET", "/v1/me/access", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        const Account* signedIn = bearer(request);
        return signedIn == nullptr
            ? kUnauthorised
            : jsonReply(
                200, R"({"owner":)" + jsonQuoted(signedIn->id) + R"(,"capabilities":)" + signedIn->capabilities + "}");
    });
    server_.on("POST", "/v1/activity", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        return bearer(request) == nullptr ? kUnauthorised : jsonReply(200, "{}");
    });
}

void FakeAccountService::publish(
    std::string bootstrapJson, const std::vector<std::pair<std::string, std::string>>& notices)
{
    publish([json = std::move(bootstrapJson)] { return json; }, notices);
}

void FakeAccountService::publish(
    std::function<std::string()> bootstrapJson, const std::vector<std::pair<std::string, std::string>>& notices)
{
    server_.on(
        "GET", "/v1/app/bootstrap", [this, bootstrap = std::move(bootstrapJson)](const RecordedRequest& request) {
            std::lock_guard hold(mutex_);
            // bootstrap() runs on the request with mutex_ held, so the function given to publish()
            // must not call methods that lock it, such as issued().
            return guarded(request, [&] { return jsonReply(200, bootstrap()); });
        });
    std::string items;
    // The notice texts are fixed at this call, unlike the bootstrap. They are joined as raw JSON:
    // two give {"items":[a,b]}, none gives {"items":[]}.
    for (const auto& [id, json] : notices) {
        server_.reply("GET", "/v1/app/notices/" + id, jsonReply(200, json));
        items += (items.empty() ? "" : ",") + json;
    }
    server_.reply("POST", "/v1/app/notices/query", jsonReply(200, R"({"items":[)" + items + "]}"));
}

std::vector<RecordedRequest> FakeAccountService::requestsTo(std::string_view method, std::string_view path) const
{
    std::vector<RecordedRequest> matching;
    for (RecordedRequest& request : server_.requests()) {
        // Both must match exactly, and the order of the server's record is kept.
        if (request.method == method && request.path == path) {
            matching.push_back(std::move(request));
        }
    }
    return matching;
}

} // namespace testing_support
