/*
 * Answers requests for price histories from memory, then from one file per key, and last from the
 * service. A load takes whatever is stored, returns it while fresh, and otherwise fetches, writes
 * the file and updates memory. When spacing or a back-off forbids the fetch, a stored history is
 * returned even if stale. The maps and blockedUntil_ are shared between callers and touched only
 * under lock_.
 */
#include "djmax/data/steam/SteamHistoryStore.h"

#include "djmax/data/steam/SteamDataTexts.h"

#include "djmax/data/steam/SteamApi.h"
#include "djmax/data/steam/SteamHttpException.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "core/async/Clock.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <utility>

namespace djmax {
namespace {

// Catches a file that decodes but belongs to another key or breaks the limits. An unknown region
// has no currency and so fails too.
bool acceptable(const SteamPriceHistory& history, std::int32_t id, std::string_view region)
{
    const std::optional<std::string_view> currency = steamCurrency(region);
    if (history.appId != id || history.region != region || !currency || history.currency != *currency
        || history.points.empty() || history.points.size() > HISTORY_MAX_POINTS) {
        return false;
    }
    return std::all_of(history.points.begin(), history.points.end(), [&](const SteamPricePoint& point) {
        return point.at <= history.checkedAt && point.amount >= 0 && point.discount >= 0 && point.discount <= 100;
    });
}

std::optional<SteamPriceHistory> readFile(const std::string& path, std::int32_t id, std::string_view region)
{
    try {
        const core::Bytes bytes = core::AtomicDataFile(path).read();
        const std::string text = core::text::toValidUtf8(core::textOf(bytes));
        SteamPriceHistory history = parseSteamPriceHistory(text);
        if (!acceptable(history, id, region)) {
            return std::nullopt;
        }
        // The order in the file is not checked above, while recentQuote takes the last point as
        // the newest.
        std::stable_sort(history.points.begin(), history.points.end(),
            [](const SteamPricePoint& a, const SteamPricePoint& b) { return a.at < b.at; });
        return history;
    } catch (const std::exception&) {
        // A missing or damaged file is no history; the next successful fetch replaces it.
        return std::nullopt;
    }
}

} // namespace

SteamHistoryStore::SteamHistoryStore(std::shared_ptr<const SteamApi> api, core::Clock& clock)
    : api_(std::move(api))
    , clock_(clock)
{
}

std::string SteamHistoryStore::pathOf(const std::string& key)
{
    return core::appDataPath("steam-history/" + key + ".json");
}

std::optional<SteamPriceHistory> SteamHistoryStore::cached(std::int32_t id, std::string_view region)
{
    const std::string key = historyKey(id, region);
    core::FairMutex::Guard locked(lock_);
    if (const auto found = memory_.find(key); found != memory_.end()) {
        return found->second;
    }
    std::optional<SteamPriceHistory> history = readFile(pathOf(key), id, region);
    // Only a hit is remembered; after a miss the next call reads the file again.
    if (history) {
        memory_.insert_or_assign(key, *history);
    }
    return history;
}

SteamPriceHistory SteamHistoryStore::load(std::int32_t id, std::string_view region, bool force)
{
    core::require(id >= 1 && isSteamRegion(region));
    // cached takes lock_ itself, so it finishes before the guard below is taken.
    const std::optional<SteamPriceHistory> fallback = cached(id, region);
    const std::string key = historyKey(id, region);
    core::FairMutex::Guard locked(lock_);
    // Both clocks are read once the lock is held, because waiting for another fetch can take long.
    const std::int64_t now = clock_.wallMillis();
    const std::int64_t monotonic = clock_.monotonicMillis();
    std::optional<SteamPriceHistory> current = fallback;
    // Another thread may have fetched this key between the two locks, so memory outranks the
    // earlier copy.
    if (const auto found = memory_.find(key); found != memory_.end()) {
        current = found->second;
    }
    // A checkedAt ahead of the wall clock, as after the clock was set back, counts as stale.
    if (!force && current && now >= current->checkedAt && now - current->checkedAt < HISTORY_FRESH_MS) {
        return *current;
    }
    const auto attempt = lastAttempt_.find(key);
    const bool spaced = attempt == lastAttempt_.end() || monotonic - attempt->second >= HISTORY_ATTEMPT_SPACING_MS;
    // These limits hold for a forced load as well; force only skips the freshness test.
    if ((blockedUntil_ && monotonic < *blockedUntil_) || !spaced) {
        if (!current) {
            throw core::InvalidState(std::string(texts::kTryLater));
        }
        return *current;
    }
    // Recorded before the request, so a failed attempt counts for the spacing too.
    lastAttempt_.insert_or_assign(key, monotonic);
    try {
        SteamPriceHistory history = parseSteamHistory(api_->history(id, region), id, region, now);
        const std::string json = steamPriceHistoryJson(history);
        // Written before memory changes: if the write throws, memory keeps the former history.
        core::AtomicDataFile(pathOf(key)).write(core::bytesOf(json));
        memory_.insert_or_assign(key, history);
        return history;
    } catch (const SteamHttpException& failure) {
        if (failure.asksToBackOff()) {
            blockedUntil_ = monotonic + failure.retryAfterSeconds() * 1000;
        }
        throw;
    }
}

} // namespace djmax
