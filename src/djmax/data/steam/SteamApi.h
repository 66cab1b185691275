#pragma once

#include "core/HttpClient.h"
#include "core/json/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace djmax {

inline constexpr std::int64_t STEAM_REQUEST_TIMEOUT_MILLIS = 10'000;
inline constexpr std::int64_t STEAM_CONNECT_TIMEOUT_MILLIS = 10'000;
inline constexpr std::int64_t STEAM_SOCKET_TIMEOUT_MILLIS = 18'000;
/// Largest reply body of a Steam or price-history request.
inline constexpr std::int32_t STEAM_BODY_LIMIT = 2'097'152;
/// What every Steam request says it is: "Scorvane/" and the version of this build.
[[nodiscard]] std::string steamUserAgent();

/// A new HTTP client for the Steam services: no redirects followed (a 3xx comes back as the reply),
/// the three Steam time-outs, then whatever `configure` adds (a test's certificate authority).
[[nodiscard]] core::HttpClient steamHttpClient(const std::function<void(core::HttpClientConfig&)>& configure = {});

/// The wait a non-success answer asks for: its "Retry-After" read as a decimal integer and clamped
/// to 30–86400 seconds; 60 when it is absent or not such a number (an HTTP date).
[[nodiscard]] std::int64_t retryAfterSeconds(const std::optional<std::string>& header);

/// The client of the Steam store, the Steam Web API and the outside price-history service: one GET
/// per call, the answer's JSON object returned as it is. Stateless; any number of calls may run at
/// once. Each call blocks its worker thread (never Main) and ends with the task's Cancelled.
///
/// Failures, never retried: SteamHttpException for a status outside 200–299 (with its retry
/// delay), InvalidArgument("Failed requirement.") for a declared body over 2 MiB and
/// InvalidArgument("响应过大") for an actual one, JsonError for a body that is not a JSON object,
/// and the HTTP client's transport failures.
class SteamApi {
public:
    /// Each base is the https root of its service and ends in "/".
    SteamApi(core::HttpClient client, std::string storeBase, std::string newsBase, std::string historyBase);

    /// The game's community announcements (30 at most).
    [[nodiscard]] core::json::Value news() const;
    /// 90 days of price history of app `id` in `region`.
    [[nodiscard]] core::json::Value history(std::int32_t id, std::string_view region) const;
    /// The application details of app `id` in region cn.
    [[nodiscard]] core::json::Value product(std::int32_t id) const;
    /// The application details of app `id` in `region`.
    [[nodiscard]] core::json::Value productInRegion(std::int32_t id, std::string_view region) const;
    /// The price blocks of `ids` in `region`, in one request (callers batch).
    [[nodiscard]] core::json::Value prices(std::span<const std::int32_t> ids, std::string_view region) const;
    /// The game's downloadable app ids as the store lists them, distinct, in order of first mention.
    [[nodiscard]] std::vector<std::int32_t> discoveredIds() const;

private:
    [[nodiscard]] core::json::Value read(const std::string& url) const;

    core::HttpClient client_;
    std::string storeBase_;
    std::string newsBase_;
    std::string historyBase_;
};

} // namespace djmax
