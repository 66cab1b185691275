#include "account/AccountHttp.h"

#include "account/AccountBuild.h"
#include "account/AccountError.h"
#include "account/AccountTexts.h"

#include "core/ApplicationIdentity.h"
#include "core/Failure.h"
#include "core/HttpRequest.h"
#include "core/HttpResponse.h"
#include "core/NetworkFailure.h"
#include "core/ServiceOrigin.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <new>
#include <utility>

namespace account {

namespace {

// The account service keys its answers by client, so the desktop names itself, with this build's
// version.
constexpr std::string_view kClientName = "tarnWick-Desktop";
constexpr std::size_t kDetailMaxUnits = 100;

bool isUnder(std::string_view path, std::string_view root)
{
    return path == root || (path.starts_with(root) && path.size() > root.size() && path[root.size()] == '/');
}

bool holdsEncodedDot(std::string_view path)
{
    for (std::size_t at = path.find('%'); at != std::string_view::npos; at = path.find('%', at + 1)) {
        if (at + 2 < path.size() && path[at + 1] == '2' && (path[at + 2] == 'e' || path[at + 2] == 'E')) {
            return true;
        }
    }
    return false;
}

std::string failureMessage(const core::json::Value& reply, std::int32_t status)
{
    if (const core::json::Value* detail = reply.find("detail"); detail != nullptr && !detail->isNull()) {
        const std::optional<std::string_view> text = core::json::primitiveContent(*detail);
        // An object or array there is a malformed answer, reported as such by the conversion below.
        core::require(text.has_value());
        if (core::text::utf16Length(*text) <= kDetailMaxUnits) {
            return std::string(*text);
        }
    }
    return std::string(status == 429 ? texts::kTooFrequent : texts::kServiceUnavailable);
}

core::HttpRequest buildRequest(const std::string& url, std::string_view method,
    const std::optional<core::json::Value>& body, const std::optional<std::string>& token)
{
    core::HttpRequest request;
    request.method = std::string(method);
    request.url = url;
    request.headers.emplace_back("Accept", "application/json");
    request.headers.emplace_back("User-Agent", core::productToken(kClientName));
    if (token) {
        request.headers.emplace_back("Authorization", "Bearer " + *token);
    }
    if (body) {
        request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
        request.body = body->toText();
    }
    return request;
}

} // namespace

std::string accountServiceBaseUrl()
{
    return core::serviceOrigin("ACCOUNT", build::kAccountOrigin);
}

core::HttpClient accountHttpClient(const std::function<void(core::HttpClientConfig&)>& configure)
{
    return core::platformHttpClient([&](core::HttpClientConfig& config) {
        config.timeouts(ACCOUNT_REQUEST_TIMEOUT_MILLIS, ACCOUNT_CONNECT_TIMEOUT_MILLIS, ACCOUNT_SOCKET_TIMEOUT_MILLIS);
        config.followRedirects = false;
        if (configure) {
            configure(config);
        }
    });
}

bool isAccountPath(std::string_view path) noexcept
{
    // libcurl drops "/./" segments, so such a path would not be the one sent.
    if (!path.starts_with("/v1/") || path.find_first_of("?#") != std::string_view::npos
        || path.find("..") != std::string_view::npos || holdsEncodedDot(path)
        || path.find("/./") != std::string_view::npos || path.ends_with("/.")) {
        return false;
    }
    // Printable ASCII only: anything else belongs percent-encoded, and a raw byte reads differently
    // to different parsers.
    for (const char c : path) {
        const auto unit = static_cast<unsigned char>(c);
        if (unit <= 0x20 || unit >= 0x7F) {
            return false;
        }
    }
    return true;
}

core::json::Value replyObject(std::string text)
{
    if (!core::text::isValidUtf8(text)) {
        text = core::text::toValidUtf8(text);
    }
    try {
        core::json::Value parsed = core::json::parse(text);
        if (parsed.isObject()) {
            return parsed;
        }
    } catch (const core::json::JsonError&) {
    }
    return core::json::Value::object();
}

std::int32_t replyBodyCap(std::string_view path, std::string_view method) noexcept
{
    if (isUnder(path, "/v1/events") || isUnder(path, "/v1/me/events")) {
        return 12 * 1024 * 1024;
    }
    // A page of 20 long messages written with escapes passes 256 KiB.
    if (path.starts_with("/v1/me/inbox/")) {
        return 2 * 1024 * 1024;
    }
    if (path == "/v1/osu/api" && method == "POST") {
        return 4 * 1024 * 1024 + 8 * 1024;
    }
    if (path == "/v1/me/export" && method == "POST") {
        return 4 * 1024 * 1024;
    }
    return 256 * 1024;
}

std::int32_t retryAfterSeconds(const std::optional<std::string>& header) noexcept
{
    if (!header || header->empty()) {
        return 0;
    }
    std::string_view text = *header;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return 0;
    }
    std::int64_t seconds = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return 0;
        }
        // Past the cap the value no longer matters, only that it is large.
        seconds = std::min<std::int64_t>(seconds * 10 + (c - '0'), 86'401);
    }
    return negative ? 0 : static_cast<std::int32_t>(std::min<std::int64_t>(seconds, 86'400));
}

AccountHttp::AccountHttp(core::HttpClient client, std::string baseUrl)
    : client_(std::move(client))
    , baseUrl_(std::move(baseUrl))
{
    core::require(core::isHttpsOrigin(baseUrl_));
}

AccountHttp AccountHttp::forService()
{
    return AccountHttp(accountHttpClient(), accountServiceBaseUrl());
}

core::json::Value AccountHttp::request(std::string_view path, std::string_view method,
    const std::optional<core::json::Value>& body, const std::optional<std::string>& token) const
{
    core::require(isAccountPath(path));
    const core::HttpRequest request = buildRequest(baseUrl_ + std::string(path), method, body, token);
    try {
        const core::HttpResponse response = client_.send(request, replyBodyCap(path, method));
        core::json::Value reply = replyObject(core::textOf(response.body));
        if (response.status >= 200 && response.status <= 299) {
            return reply;
        }
        throw AccountError(failureMessage(reply, response.status), response.status,
            retryAfterSeconds(response.headers.get("Retry-After")));
    } catch (const AccountError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& failure) {
        core::ensureActive();
        throw AccountError(
            std::string(texts::kTransportFailures[static_cast<std::size_t>(core::networkFailure(failure))]));
    }
}

} // namespace account
