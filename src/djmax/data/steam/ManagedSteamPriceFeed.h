#pragma once

#include "djmax/data/steam/SteamPriceFeed.h"

#include "core/HttpClient.h"
#include "core/async/FairMutex.h"
#include "core/json/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace core {
class Clock;
}

namespace djmax {

/// The path of the maker's price document on its service.
inline constexpr std::string_view MANAGED_PRICES_PATH = "/v1/public/djmax/steam/prices";
/// Largest price document read.
inline constexpr std::int32_t PRICE_FEED_BODY_LIMIT = 524'288;
/// A fetched document answers without a request for this long.
inline constexpr std::int64_t PRICE_FEED_FRESH_MS = 900'000;
/// Fetch attempts start at least this far apart.
inline constexpr std::int64_t PRICE_FEED_SPACING_MS = 30'000;

/// A new HTTP client for the price feed: no redirects, time-outs 4000, 3000 and 4000 ms, then
/// whatever `configure` adds.
[[nodiscard]] core::HttpClient steamFeedHttpClient(const std::function<void(core::HttpClientConfig&)>& configure = {});

/// Quotes from the maker's price document: first its service (`managedUrl`, quotes credited to
/// "steam-managed"), then the fallback file "prices-v1.json" on a code-hosting service
/// (`fallbackUrl`, "steam-zoz"). The last accepted document stays in memory for 15 minutes and is
/// revalidated with its entity tag; every use checks it again against the current time, strictly.
///
/// One lock serialises calls, network included. Fetch attempts are spaced on the monotonic clock.
/// Failures: InvalidArgument("Failed requirement.") for an unknown region, IoError("价格服务与备用源
/// 暂不可用") when neither source gives a quote; the task's Cancelled.
class ManagedSteamPriceFeed final : public SteamPriceFeed {
public:
    ManagedSteamPriceFeed(core::HttpClient client, core::Clock& clock, std::string managedUrl, std::string fallbackUrl);

    [[nodiscard]] SteamQuoteMap prices(
        std::span<const std::int32_t> ids, std::string_view region, std::int64_t now) override;

    /// A fetched document: its tree, where it came from, its entity tag and when it was fetched or
    /// last confirmed unchanged.
    struct Document {
        core::json::Value root;
        std::string url;
        std::optional<std::string> etag;
        std::int64_t fetchedAt = 0;
    };

private:
    [[nodiscard]] Document read(const std::string& url, std::int64_t now) const;
    [[nodiscard]] SteamQuoteMap parse(
        const Document& document, std::span<const std::int32_t> ids, std::string_view region, std::int64_t now) const;

    core::HttpClient client_;
    core::Clock& clock_;
    std::string managedUrl_;
    std::string fallbackUrl_;
    core::FairMutex lock_;
    std::optional<Document> document_;
    /// Monotonic time before which no fetch starts.
    std::optional<std::int64_t> nextAttemptAt_;
};

} // namespace djmax
