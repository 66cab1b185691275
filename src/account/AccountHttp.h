#pragma once

#include "core/HttpClient.h"
#include "core/json/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace account {

inline constexpr std::int64_t ACCOUNT_REQUEST_TIMEOUT_MILLIS = 35'000;
inline constexpr std::int64_t ACCOUNT_CONNECT_TIMEOUT_MILLIS = 12'000;
inline constexpr std::int64_t ACCOUNT_SOCKET_TIMEOUT_MILLIS = 25'000;

/// The account service's origin: SCORVANE_ACCOUNT_ORIGIN when set, else the build's.
[[nodiscard]] std::string accountServiceBaseUrl();

/// A new client with the account service's settings (no redirects, its three time-outs), then
/// whatever `configure` adds (tests add their certificate authority).
[[nodiscard]] core::HttpClient accountHttpClient(const std::function<void(core::HttpClientConfig&)>& configure = {});

/// Whether `path` may be requested: it starts with "/v1/" and holds no "?", "#", "..", "."
/// segment, encoded dot ("%2e"), space or byte outside printable ASCII, so no query, fragment, parent step or
/// second request line can be smuggled in, and the path sent is the path checked.
[[nodiscard]] bool isAccountPath(std::string_view path) noexcept;

/// A reply body as the service's callers read it: bytes that are not UTF-8 replaced with U+FFFD (as
/// the platform decodes them), and anything but a JSON object read as an empty object.
[[nodiscard]] core::json::Value replyObject(std::string text);

/// The largest reply body read for `method` `path`: 12 MiB for the event pages, 2 MiB for the
/// inbox ("/v1/me/inbox/…"), 4 MiB + 8 KiB for the relayed osu! API, 4 MiB for the data export,
/// 256 KiB for everything else.
[[nodiscard]] std::int32_t replyBodyCap(std::string_view path, std::string_view method) noexcept;

/// The one transport to the account service: a JSON object in, a JSON object out, over its own
/// HTTP client. Stateless; any number of calls may run at once, each on its own worker thread.
class AccountHttp {
public:
    /// `baseUrl` is an https origin without a trailing slash.
    AccountHttp(core::HttpClient client, std::string baseUrl);

    /// Over a new accountHttpClient() and accountServiceBaseUrl().
    [[nodiscard]] static AccountHttp forService();

    [[nodiscard]] const std::string& baseUrl() const { return baseUrl_; }

    /// Sends `method` `path` with `body` (a JSON object) and the bearer `token`, and returns the
    /// reply's object for any 2xx status (empty when the body is not a JSON object).
    ///
    /// A path that breaks isAccountPath throws InvalidArgument("Failed requirement.") before any
    /// I/O. Every other failure is an AccountError: the service's "detail" or a default text with
    /// the status and "Retry-After" for a failed status, a text per transport failure kind with
    /// status 0. The caller's cancellation passes through unchanged. Worker thread only.
    [[nodiscard]] core::json::Value request(std::string_view path, std::string_view method,
        const std::optional<core::json::Value>& body, const std::optional<std::string>& token) const;

private:
    core::HttpClient client_;
    std::string baseUrl_;
};

/// "Retry-After" as seconds within 0..86400: an optional sign and digits (larger values give
/// 86400); 0 for anything else, an HTTP date included.
[[nodiscard]] std::int32_t retryAfterSeconds(const std::optional<std::string>& header) noexcept;

} // namespace account
