#pragma once

#include "djmax/data/steam/PassReminder.h"
#include "djmax/data/steam/SteamHistoryStore.h"
#include "djmax/data/steam/SteamState.h"

#include "core/AtomicDataFile.h"
#include "core/async/FairMutex.h"
#include "core/async/StateFlow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace core {
class Clock;
}

namespace djmax {

class ResourceRoot;
class SteamApi;
class SteamPriceFeed;

/// A completed home refresh counts for this long.
inline constexpr std::int64_t HOME_FRESH_MS = 86'400'000;
/// Refreshes of one kind start at least this far apart.
inline constexpr std::int64_t ATTEMPT_SPACING_MS = 30'000;
/// How many of the newest products the home shows and refreshes.
inline constexpr std::size_t HOME_PRODUCT_COUNT = 5;
/// Products per price request to the store.
inline constexpr std::size_t PRICE_BATCH_SIZE = 10;
/// Single-product requests and history look-ups one price refresh may spend on what a batch missed.
inline constexpr std::int32_t FALLBACK_BUDGET = 3;

/// The Steam data of the DJMAX module for one data space: the product index, the CLEAR PASS season
/// state, the quotes of the six regions and the price histories, published as one SteamState and
/// kept in "steam-store.json" of the application-support directory.
///
/// Every operation blocks its worker thread (never Main) and ends with the task's Cancelled.
/// Request failures end up in the state as user texts, never thrown. A home refresh and a price
/// refresh may run at once: each changes only its own fields, by compare-and-set. Freshness runs on
/// the wall clock; spacing and back-offs (after HTTP 403 or 429) on the monotonic clock.
class SteamStore {
public:
    struct Collaborators {
        std::shared_ptr<const SteamApi> api;
        /// The first source of quotes; may be null.
        std::shared_ptr<SteamPriceFeed> priceFeed;
        /// Every "now" of the store.
        core::Clock& clock;
        /// Where "steam-passes.json" and "steam-products.json" ship.
        const ResourceRoot& resources;
        /// Told when the known season has ended.
        PassReminder reminders;
        /// Hosts product images may come from.
        std::vector<std::string> imageHosts;
    };

    /// Does no I/O.
    explicit SteamStore(Collaborators collaborators);
    SteamStore(const SteamStore&) = delete;
    SteamStore& operator=(const SteamStore&) = delete;

    [[nodiscard]] const core::StateFlow<SteamState>& state() const { return state_; }
    [[nodiscard]] SteamHistoryStore& history() { return history_; }

    /// Once per store: the shipped seasons and index, merged with the cache document when that is a
    /// sound schema-1 document. Throws when a shipped file cannot be read (the next call tries again).
    void initialize();

    /// Writes the cache document from the current state. Throws its IoError.
    void save();

    /// Refreshes the news, the season state, the season pass product and the five newest products,
    /// at most once a day unless `force`, never within 30 s of the last attempt or during a back-off.
    /// Returns at once while another home refresh runs. Failures become `homeError`.
    void home(bool force = false);

    /// Refreshes the quotes of `region`: every music product, or with `homeOnly` the five newest and
    /// the season pass. Stale quotes only, unless `force`; never within 30 s of the last attempt of
    /// the same region and mode or during a back-off. Throws InvalidArgument for an unknown region;
    /// other failures become the region's error.
    void prices(std::string_view region, bool force = false, bool homeOnly = false);

private:
    struct PriceRun;

    void runHome(std::int64_t now);
    [[nodiscard]] std::string finalPassState(SteamIndex& index, bool ended, bool candidate) const;
    void writeDiscoveredIds(std::vector<std::int32_t> ids) const;
    void refreshNewestProducts(SteamIndex& index) const;

    void fetchPrices(PriceRun& run);
    void fetchBatch(PriceRun& run, const std::vector<std::int32_t>& batch);
    [[nodiscard]] std::optional<SteamQuote> historyQuote(std::int32_t id, std::string_view region);
    void merge(std::string_view region, const SteamQuoteMap& quotes);

    std::shared_ptr<const SteamApi> api_;
    std::shared_ptr<SteamPriceFeed> priceFeed_;
    core::Clock& clock_;
    const ResourceRoot& resources_;
    PassReminder reminders_;
    std::vector<std::string> imageHosts_;
    SteamHistoryStore history_;
    core::StateFlow<SteamState> state_ { SteamState {} };
    core::FairMutex initLock_;
    core::FairMutex homeLock_;
    core::FairMutex saveLock_;
    core::FairMutex pricesLock_;
    core::AtomicDataFile cacheFile_;
    /// Monotonic time of the last price request per "<region>:<mode>".
    std::unordered_map<std::string, std::int64_t> lastPriceRequest_;
    /// Monotonic times before which no refresh of that kind starts.
    std::optional<std::int64_t> nextHomeAt_;
    std::optional<std::int64_t> nextPricesAt_;
    bool initialized_ = false;
};

} // namespace djmax
