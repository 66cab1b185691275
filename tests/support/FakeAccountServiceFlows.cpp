// The fake account service's sign-in steps and account security requests.
#include "support/FakeAccountService.h"
#include "support/FakeJson.h"

#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <algorithm>

namespace testing_support {

namespace {

// Enough human checks for one test; each has its page route from the start.
constexpr int kHumanChecks = 24;

// Reads one member of a JSON request body as text. Malformed JSON, a body that is not an object
// and a missing member all come back as an empty string, so the handlers need no error path of
// their own: an empty id simply finds no entry in their maps.
std::string field(const std::string& body, std::string_view name)
{
    try {
        const core::json::Value object = core::json::parse(body);
        const core::json::Value* value = object.isObject() ? object.find(name) : nullptr;
        const auto text = value != nullptr ? core::json::primitiveContent(*value) : std::nullopt;
        return text ? std::string(*text) : std::string();
    } catch (const core::json::JsonError&) {
        return {};
    }
}

// Pads the number to the twelve digits of the last group, so 7 gives
// "0000abcd-0000-4000-8000-000000000007". An int has at most eleven characters, so the subtraction
// cannot wrap.
std::string humanId(int n)
{
    const std::string digits = std::to_string(n);
    return "0000abcd-0000-4000-8000-" + std::string(12 - digits.size(), '0') + digits;
}

// Shared refusal of the password, delete and export requests. Its 403 keeps a wrong current
// password apart from the 401 for a request without a known bearer.
const Reply kRefused = jsonReply(403, R"({"detail":"当前密码不正确"})");

} // namespace

// Gives the handlers a writable account for the request's bearer, or null when there is none. The
// handlers here call it with mutex_ held and use the pointer before letting go.
FakeAccountService::Account* FakeAccountService::bearerAccount(const RecordedRequest& request)
{
    return const_cast<Account*>(bearer(request));
}

// Returns a copy of what the account currently stores, so a test can see the effect of a reset or
// password change. An unknown email gives an empty string.
std::string FakeAccountService::credentialOf(std::string_view email) const
{
    std::lock_guard hold(mutex_);
    for (const Account& account : accounts_) {
        if (account.email == email) {
            return account.credential;
        }
    }
    return {};
}

// Shorthand for tests that only care about the code; the other script members keep their defaults.
void FakeAccountService::serveSignInFlows(std::string code)
{
    serveSignInFlows(SignInScript { .code = std::move(code) });
}

// Registers a chain of steps that hands the email and purpose along: start files them in humans_
// under a check id, challenges moves them to codes_, verify copies them to grants_, and complete
// acts on them. Each step needs the id or grant returned by the one before. The handlers share
// these maps, accounts_ and serial_ under mutex_.
void FakeAccountService::serveSignInFlows(SignInScript script)
{
    // Registered accounts sign in like the others.
    serveAccounts();
    std::string page = script.humanPage;
    if (page.empty()) {
        // The page hands its token over as soon as it runs, as a passed check does.
        page = "<!doctype html><html><body><p>human check</p><script>"
               "setTimeout(function(){window.qzHuman.complete("
            + jsonQuoted(humanToken())
            + ");},50);"
              "</script></body></html>";
    }
    // The page routes are fixed here, before an id is handed out, so the start handler must stay
    // within the same range of 1 to kHumanChecks.
    for (int n = 1; n <= kHumanChecks; ++n) {
        server_.reply("GET", "/v1/auth/human/page/" + humanId(n),
            Reply { 200, { { "Content-Type", "text/html; charset=utf-8" } }, page });
    }
    server_.on("POST", "/v1/auth/human/start", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        // The remainder keeps the id within the registered pages: a serial of 23 gives 24, 24
        // gives 1 and 25 gives 2. serial_ also numbers challenges and grants, so successive checks
        // skip ids.
        const std::string id = humanId(static_cast<int>(++serial_ % kHumanChecks) + 1);
        humans_[id] = { field(request.body, "email"), field(request.body, "purpose") };
        return jsonReply(200,
            R"({"id":)" + jsonQuoted(id) + R"(,"url":)" + jsonQuoted(origin() + "/v1/auth/human/page/" + id) + "}");
    });
    const std::string code = script.code;
    // The code and the mail callback are captured by copy because the script is gone by the time a
    // request arrives.
    server_.on("POST", "/v1/auth/v2/challenges", [this, code, mailed = script.mailed](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        const auto human = humans_.find(field(request.body, "human_id"));
        if (human == humans_.end() || field(request.body, "human_token") != humanToken()) {
            return jsonReply(400, R"({"detail":"人机验证未通过"})");
        }
        const std::string challenge = "challenge-" + std::to_string(++serial_);
        codes_[challenge] = human->second;
        if (mailed) {
            // Runs with mutex_ held, so other requests that need the lock wait until the callback
            // returns. It must come before the erase below, which ends the life of the entry it
            // reads.
            mailed(MailedCode { human->second.first, human->second.second, code });
        }
        // A check is good for one challenge; using its id again gets the 400 above.
        humans_.erase(human);
        return jsonReply(200, R"({"challenge_id":)" + jsonQuoted(challenge) + R"(,"resend_after":60})");
    });
    server_.on("POST", "/v1/auth/v2/verify", [this, code](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        const auto challenge = codes_.find(field(request.body, "challenge_id"));
        // All challenges accept the script's one code. A wrong code leaves the entry in codes_, so
        // the client may try again with the same challenge.
        if (challenge == codes_.end() || field(request.body, "code") != code) {
            return jsonReply(400, R"({"detail":"验证码错误"})");
        }
        const std::string grant = "grant-" + std::to_string(++serial_);
        grants_[grant] = challenge->second;
        return jsonReply(200, R"({"grant":)" + jsonQuoted(grant) + R"(,"expires_in":600})");
    });
    server_.on("POST", "/v1/auth/v2/complete", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        const auto grant = grants_.find(field(request.body, "grant"));
        if (grant == grants_.end()) {
            return jsonReply(400, R"({"detail":"邮箱验证已过期，请重新获取验证码"})");
        }
        // Named copies: clang 14 cannot capture structured bindings in the lambda below.
        const std::string email = grant->second.first;
        const std::string purpose = grant->second.second;
        // Erased after the two copies and before the outcome is known, so a grant is spent even
        // when the answer is 409 or 404.
        grants_.erase(grant);
        const std::string credential = field(request.body, "password");
        auto account = std::find_if(
            accounts_.begin(), accounts_.end(), [&](const Account& candidate) { return candidate.email == email; });
        if (purpose == "register") {
            if (account != accounts_.end()) {
                return jsonReply(409, R"({"detail":"该邮箱已注册"})");
            }
            const std::string digits = std::to_string(accounts_.size() + 1);
            accounts_.push_back(Account {
                "c0ffee00-0000-4000-8000-" + std::string(12 - digits.size(), '0') + digits, email, credential });
            return issue(accounts_.back().id);
        }
        // Purposes other than "register" end up here and replace the password of an existing
        // account.
        if (account == accounts_.end()) {
            return jsonReply(404, R"({"detail":"账号不存在"})");
        }
        account->credential = credential;
        return jsonReply(200, "{}");
    });
    server_.on("POST", "/v1/me/password", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        Account* account = bearerAccount(request);
        if (account == nullptr) {
            return jsonReply(401, R"({"detail":"请重新登录"})");
        }
        if (field(request.body, "current_password") != account->credential) {
            return kRefused;
        }
        account->credential = field(request.body, "new_password");
        return jsonReply(200, "{}");
    });
    server_.on("POST", "/v1/me/delete", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        Account* account = bearerAccount(request);
        if (account == nullptr) {
            return jsonReply(401, R"({"detail":"请重新登录"})");
        }
        // Both the password and the exact word DELETE are required, and either one failing gives
        // the same refusal.
        if (field(request.body, "current_password") != account->credential
            || field(request.body, "confirm") != "DELETE") {
            return kRefused;
        }
        // Copied first because erase_if shifts later accounts over the removed one, so an id read
        // through the pointer could change during the sweep.
        const std::string id = account->id;
        std::erase_if(accounts_, [&](const Account& candidate) { return candidate.id == id; });
        return jsonReply(200, "{}");
    });
    server_.on("POST", "/v1/me/export", [this](const RecordedRequest& request) {
        std::lock_guard hold(mutex_);
        Account* account = bearerAccount(request);
        if (account == nullptr) {
            return jsonReply(401, R"({"detail":"请重新登录"})");
        }
        if (field(request.body, "current_password") != account->credential) {
            return kRefused;
        }
        return jsonReply(200,
            R"({"id":)" + jsonQuoted(account->id) + R"(,"email":)" + jsonQuoted(account->email)
                + R"(,"created_at":1700000000000})");
    });
}

} // namespace testing_support
