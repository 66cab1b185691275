/*
 * Plays a web site's sign-in over HTML pages: the begin page passes a challenge to the app's
 * callback address, the exchange turns an accepted ticket into a numbered session cookie, and the
 * content pages look for that cookie. Tests steer it through setters that share mutex_ with the
 * route handlers. signedIn() takes that mutex itself, so a handler must not hold it when calling.
 */
#include "support/FakeCommunitySite.h"

#include "core/SecureRandom.h"

#include <algorithm>

namespace testing_support {

namespace {

// Title and body go in unescaped, so callers pass finished HTML.
Reply sitePage(std::string title, std::string body)
{
    return reply(200,
        "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body
            + "</body></html>",
        { { "Content-Type", "text/html; charset=utf-8" } });
}

/// 43 characters of the base64url alphabet.
std::string siteToken()
{
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    const std::string uuid = core::randomUuid() + core::randomUuid();
    std::string made;
    for (std::size_t at = 0; made.size() < 43; ++at) {
        // Mixing in the position makes equal characters differ by place: 'a' (97) gives index 33,
        // 'h', at position 0, and index 40, 'o', at position 1. The modulo keeps the index inside
        // the 64 characters.
        made += alphabet[static_cast<unsigned char>(uuid[at % uuid.size()] + at * 7) % alphabet.size()];
    }
    return made;
}

// Returns the raw value without percent-decoding, or an empty string when the name is missing. For
// "ticket=abc&x=1" the '&' is at 10, so the length is 10 - 0 - 7 = 3 and the result "abc".
std::string siteFormValue(const std::string& body, std::string_view name)
{
    const std::string key = std::string(name) + "=";
    const std::size_t at = body.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t end = body.find('&', at);
    return body.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
}

} // namespace

FakeCommunitySite::FakeCommunitySite()
{
    server_.on("GET", "/qz/native/begin", [this](const RecordedRequest&) {
        std::string challenge;
        {
            std::lock_guard hold(mutex_);
            // A challenge that was set is not used up: later begin pages repeat it until
            // setChallenge(std::nullopt) brings fresh ones back.
            challenge = challenge_.value_or(siteToken());
        }
        return sitePage("开始登录",
            "<p>正在登录…</p><script>location.href = 'tarnwick-community://authorize?challenge=" + challenge
                + "';</script>");
    });
    server_.on("POST", "/qz/session/exchange", [this](const RecordedRequest& request) {
        const std::string ticket = siteFormValue(request.body, "ticket");
        std::lock_guard hold(mutex_);
        // Without a check each ticket is refused. The check runs under mutex_, so it must not call
        // back into this object's locking methods.
        if (!ticketCheck_ || !ticketCheck_(ticket)) {
            return redirectReply(303, "/auth");
        }
        // The serial never goes back, so a session name is not given out again after
        // expireSessions().
        const std::string session = "s" + std::to_string(++serial_);
        sessions_.insert(session);
        return redirectReply(303, "/explore").withHeader("Set-Cookie", "site_session=" + session + "; Path=/; Secure");
    });
    server_.on("GET", "/explore", [this](const RecordedRequest& request) {
        if (!signedIn(request)) {
            return redirectReply(302, "/auth");
        }
        return sitePage("探索",
            "<h1>探索</h1><p><a id=\"post\" href=\"/m/1\">第一篇帖子</a></p>"
            "<p><a id=\"outside\" href=\"https://example.invalid/elsewhere\">外部链接</a></p>");
    });
    server_.on("GET", "/m/1", [this](const RecordedRequest& request) {
        if (!signedIn(request)) {
            return redirectReply(302, "/auth");
        }
        return sitePage(
            "帖子", "<h1>第一篇帖子</h1><p>大家好。</p><p><a id=\"home\" href=\"/explore\">返回探索</a></p>");
    });
    server_.on("GET", "/auth", [](const RecordedRequest&) { return sitePage("登录", "<h1>请登录</h1>"); });
}

void FakeCommunitySite::setChallenge(std::optional<std::string> challenge)
{
    std::lock_guard hold(mutex_);
    challenge_ = std::move(challenge);
}

void FakeCommunitySite::setTicketCheck(std::function<bool(const std::string&)> check)
{
    std::lock_guard hold(mutex_);
    ticketCheck_ = std::move(check);
}

// Browsers keep their cookies, but these no longer match anything, so the next visit to a content
// page leads to "/auth".
void FakeCommunitySite::expireSessions()
{
    std::lock_guard hold(mutex_);
    sessions_.clear();
}

// Counts by the serial, not by the set, so expiring sessions does not lower the result.
std::size_t FakeCommunitySite::sessions() const
{
    std::lock_guard hold(mutex_);
    return serial_;
}

bool FakeCommunitySite::signedIn(const RecordedRequest& request) const
{
    const std::optional<std::string> cookie = request.header("Cookie");
    if (!cookie) {
        return false;
    }
    std::lock_guard hold(mutex_);
    return std::any_of(sessions_.begin(), sessions_.end(),
        [&](const std::string& session) { return cookie->find("site_session=" + session) != std::string::npos; });
}

} // namespace testing_support
