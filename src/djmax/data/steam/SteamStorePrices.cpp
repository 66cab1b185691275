/*
 * Runs the price refresh of one region. prices() picks the products and applies the back-off,
 * spacing and freshness checks; fetchPrices() then asks the price feed, and the store in batches
 * for what the feed left open. fetchBatch() tries products missing from a batch one by one and
 * then in the price history. A PriceRun carries the success and failure counts and the shared
 * fallback budget through these steps, and the counts decide at the end what the region's error
 * says.
 */
#include "djmax/data/steam/SteamStore.h"

#include "djmax/data/steam/SteamDataTexts.h"

#include "djmax/data/steam/SteamAnswer.h"
#include "djmax/data/steam/SteamApi.h"
#include "djmax/data/steam/SteamFailureText.h"
#include "djmax/data/steam/SteamHttpException.h"
#include "djmax/data/steam/SteamPriceFeed.h"
#include "djmax/data/steam/SteamProductDetails.h"
#include "djmax/data/steam/SteamProductList.h"
#include "djmax/data/steam/SteamQuotes.h"
#include "djmax/data/steam/SteamRegions.h"

#include "core/Failure.h"
#include "core/async/Clock.h"

#include <algorithm>

namespace djmax {

/// What one price refresh carries from step to step.
struct SteamStore::PriceRun {
    std::string region;
    /// The wall time and monotonic time read when the refresh began.
    std::int64_t now = 0;
    std::int64_t monotonic = 0;
    // Copied at the start, so a home refresh that publishes a new index meanwhile does not change
    // this run.
    SteamIndex index;
    std::vector<std::int32_t> targets;
    // Both counts are of products, not of requests.
    std::int64_t successes = 0;
    std::int64_t failures = 0;
    // Shared by all batches of the run; it is not refilled for the next one.
    std::int32_t budget = FALLBACK_BUDGET;
};

namespace {

/// Clears `busyRegion` when it still names the refresh's region, however the refresh ends.
class BusyRegion {
public:
    BusyRegion(core::StateFlow<SteamState>& state, std::string region)
        : state_(state)
        , region_(std::move(region))
    {
    }
    ~BusyRegion()
    {
        state_.update([this](SteamState state) {
            if (state.busyRegion == region_) {
                state.busyRegion.reset();
            }
            return state;
        });
    }
    BusyRegion(const BusyRegion&) = delete;
    BusyRegion& operator=(const BusyRegion&) = delete;

private:
    core::StateFlow<SteamState>& state_;
    std::string region_;
};

// Looks at the music products only. The season pass is left out, which is how callers keep it away
// from the price history.
bool listsProduct(const std::vector<SteamProduct>& products, std::int32_t id)
{
    return std::any_of(
        products.begin(), products.end(), [id](const SteamProduct& product) { return product.appId == id; });
}

// Covers the season pass too. The pointer leads into `index` and is null when neither holds the
// id.
const SteamProduct* findProduct(const SteamIndex& index, std::int32_t id)
{
    for (const SteamProduct& product : index.products) {
        if (product.appId == id) {
            return &product;
        }
    }
    return index.pass && index.pass->appId == id ? &*index.pass : nullptr;
}

// Gives the exception as an HTTP failure if it asks for a back-off, else null. The pointer refers
// to the exception being handled and must not be kept beyond its catch block.
const SteamHttpException* backOff(const std::exception& failure)
{
    const auto* http = dynamic_cast<const SteamHttpException*>(&failure);
    return http != nullptr && http->asksToBackOff() ? http : nullptr;
}

} // namespace

void SteamStore::prices(std::string_view region, bool force, bool homeOnly)
{
    // A second caller waits here instead of returning as in home(). Clocks and state are read
    // after the wait, so the checks below see what the earlier refresh stored.
    const core::FairMutex::Guard locked(pricesLock_);
    core::require(isSteamRegion(region));
    initialize();
    PriceRun run;
    run.region = std::string(region);
    run.now = clock_.wallMillis();
    run.monotonic = clock_.monotonicMillis();
    const SteamState current = state_.value();
    core::check(current.index.has_value());
    run.index = *current.index;

    std::vector<std::int32_t> ids;
    for (const SteamProduct& product : steamProducts(run.index.products, "", true)) {
        if (homeOnly && ids.size() == HOME_PRODUCT_COUNT) {
            break;
        }
        ids.push_back(product.appId);
    }
    // The pass comes on top of the newest products, so a home refresh asks for at most six ids.
    if (homeOnly && run.index.pass) {
        ids.push_back(run.index.pass->appId);
    }
    // One back-off holds for all regions and both modes, and `force` does not lift it.
    if (nextPricesAt_ && run.monotonic < *nextPricesAt_) {
        return;
    }
    // Each region and mode has its own spacing: "<region>:home" does not delay "<region>:all".
    const std::string requestKey = run.region + (homeOnly ? ":home" : ":all");
    if (const auto last = lastPriceRequest_.find(requestKey);
        last != lastPriceRequest_.end() && run.monotonic - last->second < ATTEMPT_SPACING_MS) {
        return;
    }
    const auto regionQuotes = current.quotes.find(run.region);
    const auto isFresh = [&](std::int32_t id) {
        if (regionQuotes == current.quotes.end()) {
            return false;
        }
        const auto quote = regionQuotes->second.find(id);
        return quote != regionQuotes->second.end() && quote->second.fresh(run.now);
    };
    // Returning here leaves lastPriceRequest_ untouched, so a call that finds nothing to do does
    // not use up the spacing.
    if (!force) {
        if (ids.empty() || std::all_of(ids.begin(), ids.end(), isFresh)) {
            return;
        }
        std::erase_if(ids, isFresh);
    }
    // Matters with `force`, where fresh ids are still in the list: stale ones go into the first
    // batches and get the first claim on the fallback budget. The newest-first order within each
    // group is kept.
    std::stable_partition(ids.begin(), ids.end(), [&](std::int32_t id) { return !isFresh(id); });
    run.targets = std::move(ids);

    lastPriceRequest_.insert_or_assign(requestKey, run.monotonic);
    state_.update([&](SteamState state) {
        state.busyRegion = run.region;
        state.errors.erase(run.region);
        return state;
    });
    // Destroyed before `locked`, so the region is cleared before a waiting refresh can enter its
    // own.
    const BusyRegion busy(state_, run.region);
    try {
        fetchPrices(run);
        save();
    } catch (const std::exception&) {
        // Feed and batch failures are dealt with inside fetchPrices(). A failed save() ends here,
        // and the quotes already merged stay in the state.
        state_.update([&](SteamState state) {
            state.errors.insert_or_assign(run.region, std::string(texts::kPriceCacheNotSaved));
            return state;
        });
    }
}

void SteamStore::fetchPrices(PriceRun& run)
{
    std::vector<std::int32_t> remaining = run.targets;
    if (priceFeed_ != nullptr) {
        SteamQuoteMap answered;
        try {
            answered = priceFeed_->prices(run.targets, run.region, clock_.wallMillis());
        } catch (const std::exception&) {
            // The feed is only the first source; the store's own sources take over.
        }
        // Time and state are read again because the feed call may have taken a while.
        const std::int64_t now = clock_.wallMillis();
        const SteamState current = state_.value();
        const auto stored = current.quotes.find(run.region);
        SteamQuoteMap accepted;
        for (const auto& [id, quote] : answered) {
            // 0 stands for "nothing stored". With a stored quote observed at 500, one from 400 is
            // refused and one from 500 is accepted.
            std::int64_t storedObservedAt = 0;
            if (stored != current.quotes.end()) {
                if (const auto found = stored->second.find(id); found != stored->second.end()) {
                    storedObservedAt = found->second.observedAt;
                }
            }
            // An answer counts only if it was asked for, is still fresh and is no older than the
            // stored quote. A refused id stays in `remaining` and goes to the store.
            if (std::find(run.targets.begin(), run.targets.end(), id) != run.targets.end() && quote.fresh(now)
                && quote.observedAt >= storedObservedAt) {
                accepted.insertOrAssign(id, quote);
            }
        }
        if (!accepted.empty()) {
            run.successes += static_cast<std::int64_t>(accepted.size());
            merge(run.region, accepted);
            std::erase_if(remaining, [&](std::int32_t id) { return accepted.contains(id); });
        }
    }
    // Steps through slices of ten: 23 ids make batches of 10, 10 and 3. The std::min keeps the
    // last slice inside the list.
    for (std::size_t start = 0; start < remaining.size(); start += PRICE_BATCH_SIZE) {
        const std::vector<std::int32_t> batch(remaining.begin() + static_cast<std::ptrdiff_t>(start),
            remaining.begin() + static_cast<std::ptrdiff_t>(std::min(remaining.size(), start + PRICE_BATCH_SIZE)));
        try {
            fetchBatch(run, batch);
        } catch (const std::exception& failure) {
            const SteamHttpException* http = backOff(failure);
            SteamQuoteMap fallback;
            // After an ordinary failure the price history may still answer for some of the batch.
            // After a back-off this is skipped and the whole batch counts as failed.
            if (http == nullptr) {
                for (const std::int32_t id : batch) {
                    if (run.budget <= 0) {
                        break;
                    }
                    // The season pass is passed over before the budget is charged.
                    if (!listsProduct(run.index.products, id)) {
                        continue;
                    }
                    --run.budget;
                    if (std::optional<SteamQuote> quote = historyQuote(id, run.region)) {
                        fallback.insertOrAssign(id, std::move(*quote));
                    }
                }
            }
            run.successes += static_cast<std::int64_t>(fallback.size());
            // Ids in `fallback` come from the batch, so this cannot go below zero: 10 ids with 3
            // found add 3 successes and 7 failures.
            run.failures += static_cast<std::int64_t>(batch.size() - fallback.size());
            if (!fallback.empty()) {
                merge(run.region, fallback);
            }
            const std::string text = steamFailureText(std::current_exception());
            state_.update([&](SteamState state) {
                state.errors.insert_or_assign(run.region, text);
                return state;
            });
            // The remaining batches are dropped without being counted, but this batch's failures
            // keep the error text in place below.
            if (http != nullptr) {
                nextPricesAt_ = run.monotonic + http->retryAfterSeconds() * 1000;
                break;
            }
        }
    }
    // One success is enough to mark the region as completed. With no failures any error goes,
    // including that of a failed batch whose ids were all found in the history. Failures that left
    // no text of their own, such as products missing from an answered batch, get the general one.
    state_.update([&](SteamState state) {
        if (run.successes >= 1) {
            state.completed.insert_or_assign(run.region, run.now);
        }
        if (run.failures == 0) {
            state.errors.erase(run.region);
        } else if (!state.errors.contains(run.region)) {
            state.errors.insert_or_assign(run.region, std::string(texts::kPricesPartlyUnavailable));
        }
        return state;
    });
}

// The counts change only at the end, after everything that can throw on a failed request. A batch
// that throws is thus counted once, by the catch block in fetchPrices().
void SteamStore::fetchBatch(PriceRun& run, const std::vector<std::int32_t>& batch)
{
    SteamQuoteMap quotes = parseSteamQuotes(api_->prices(batch, run.region), batch, run.region, clock_.wallMillis());
    for (const std::int32_t id : batch) {
        if (run.budget <= 0) {
            break;
        }
        if (quotes.contains(id)) {
            continue;
        }
        // One unit pays for both the single request and the history look-up of an id. With 4 ids
        // missing and a budget of 3, the fourth is not tried and counts as a failure, and later
        // batches have nothing left to spend.
        --run.budget;
        try {
            const core::json::Value reply = api_->productInRegion(id, run.region);
            // The product parsed from the reply is discarded, so a price refresh never alters the
            // index. An exception from the parse leads on to the price history.
            const SteamProduct* product = findProduct(run.index, id);
            if (product == nullptr) {
                throw core::NoSuchElement("No product with app id " + appKey(id));
            }
            (void)parseSteamProduct(id, reply, *product, imageHosts_);
            const std::int32_t single[] { id };
            if (const SteamQuote* quote = parseSteamQuotes(reply, single, run.region, clock_.wallMillis()).find(id)) {
                quotes.insertOrAssign(id, *quote);
                continue;
            }
        } catch (const std::exception& failure) {
            // A back-off fails the whole batch; anything else falls through to the price history.
            if (backOff(failure) != nullptr) {
                throw;
            }
        }
        // Reached when the single request brought no quote. A season pass stops here and stays
        // unpriced.
        if (listsProduct(run.index.products, id)) {
            if (std::optional<SteamQuote> quote = historyQuote(id, run.region)) {
                quotes.insertOrAssign(id, std::move(*quote));
            }
        }
    }
    run.successes += static_cast<std::int64_t>(quotes.size());
    run.failures += static_cast<std::int64_t>(batch.size() - quotes.size());
    merge(run.region, quotes);
}

// Exceptions end here, so a failing history look-up neither fails the batch nor sets
// nextPricesAt_.
std::optional<SteamQuote> SteamStore::historyQuote(std::int32_t id, std::string_view region)
{
    try {
        return recentQuote(history_.load(id, region, false), clock_.wallMillis());
    } catch (const std::exception&) {
        // A reference price is a last resort; without one the product stays unpriced.
        return std::nullopt;
    }
}

} // namespace djmax
