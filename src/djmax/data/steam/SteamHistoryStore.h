#pragma once

#include "djmax/data/steam/SteamPriceHistory.h"

#include "core/async/FairMutex.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace core {
class Clock;
}

namespace djmax {

class SteamApi;

/// A history younger than this is answered without a request.
inline constexpr std::int64_t HISTORY_FRESH_MS = 21'600'000;
/// At most one request per product and region in this span.
inline constexpr std::int64_t HISTORY_ATTEMPT_SPACING_MS = 30'000;

/// The 90-day price histories of the store's products, one per product and region, kept in memory
/// and in "steam-history/<appId>-<region>.json" of the application-support directory.
///
/// Freshness is judged on the wall clock; the spacing of requests and the back-off after HTTP 403
/// or 429 run on the monotonic clock, so setting the clock neither blocks nor floods the service.
/// Both operations block their worker thread (never Main), serialise on one lock across every
/// product and region (a fetch holds it), and end with the task's Cancelled.
class SteamHistoryStore {
public:
    SteamHistoryStore(std::shared_ptr<const SteamApi> api, core::Clock& clock);

    /// The stored history of `id` in `region`: from memory, else from its file when that passes
    /// the checks (its key, currency, 1 to 10000 points within bounds). Never fetches; anything
    /// unreadable reads as none and is left in place.
    [[nodiscard]] std::optional<SteamPriceHistory> cached(std::int32_t id, std::string_view region);

    /// A history of `id` in `region`: the stored one while younger than 6 hours (unless `force`),
    /// else fetched, stored and returned; when no fetch is allowed (30 s after the last attempt for
    /// the key, or during a back-off), the stored one. Throws InvalidArgument for an id below 1 or
    /// an unknown region, InvalidState("请稍后重试") when no fetch is allowed and nothing is stored,
    /// and the fetch's, parse's and write's failures; HTTP 403 and 429 also start a back-off of the
    /// answer's retry delay for every product and region.
    [[nodiscard]] SteamPriceHistory load(std::int32_t id, std::string_view region, bool force);

private:
    [[nodiscard]] static std::string pathOf(const std::string& key);

    std::shared_ptr<const SteamApi> api_;
    core::Clock& clock_;
    core::FairMutex lock_;
    std::map<std::string, SteamPriceHistory> memory_;
    /// Monotonic time of the last fetch attempt per key.
    std::map<std::string, std::int64_t> lastAttempt_;
    /// Monotonic time before which no fetch starts.
    std::optional<std::int64_t> blockedUntil_;
};

} // namespace djmax
