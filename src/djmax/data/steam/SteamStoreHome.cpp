/*
 * Runs the home refresh. home() decides whether a refresh may start, and runHome() reads the news,
 * settles the season state, refreshes the pass and the newest products in a local copy of the
 * index, and publishes that copy at the end. An exception from any step reaches home(), which
 * turns it into `homeError` and, where the store asks for it, a back-off. A failed refresh
 * therefore leaves the old index and metadataAt in the state.
 */
#include "djmax/data/steam/SteamStore.h"

#include "djmax/data/steam/SteamAnswer.h"
#include "djmax/data/steam/SteamApi.h"
#include "djmax/data/steam/SteamFailureText.h"
#include "djmax/data/steam/SteamHttpException.h"
#include "djmax/data/steam/SteamProductDetails.h"
#include "djmax/data/steam/SteamProductList.h"
#include "djmax/data/steam/SteamSeasonSignals.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "core/async/Clock.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"

#include <algorithm>

namespace djmax {
namespace {

/// Releases a mutex taken by tryLock.
class Held {
public:
    // Takes over a lock the caller already holds; it must not be built after a tryLock() that
    // failed, since the destructor unlocks regardless.
    explicit Held(core::FairMutex& mutex)
        : mutex_(mutex)
    {
    }
    ~Held() { mutex_.unlock(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    core::FairMutex& mutex_;
};

/// Clears `homeBusy` however the refresh ends.
class HomeBusy {
public:
    explicit HomeBusy(core::StateFlow<SteamState>& state)
        : state_(state)
    {
    }
    ~HomeBusy()
    {
        state_.update([](SteamState state) {
            state.homeBusy = false;
            return state;
        });
    }
    HomeBusy(const HomeBusy&) = delete;
    HomeBusy& operator=(const HomeBusy&) = delete;

private:
    core::StateFlow<SteamState>& state_;
};

// The result points into `reply`, which must outlive it. A reply without the list throws
// InvalidState and a list of another type throws JsonError, so neither passes for "no news".
const core::json::Value& newsItems(const core::json::Value& reply)
{
    const core::json::Value* news = reply.find("appnews");
    const core::json::Value* items = news != nullptr ? member(*news, "newsitems") : nullptr;
    if (items == nullptr) {
        throw core::InvalidState("missing news");
    }
    if (!items->isArray()) {
        throw core::json::JsonError("Expected an array for 'newsitems' but found " + items->summary());
    }
    return *items;
}

} // namespace

void SteamStore::home(bool force)
{
    initialize();
    if (!homeLock_.tryLock()) {
        return;
    }
    const Held held(homeLock_);
    const std::int64_t now = clock_.wallMillis();
    const std::int64_t monotonic = clock_.monotonicMillis();
    if (nextHomeAt_ && monotonic < *nextHomeAt_) {
        return;
    }
    const std::int64_t metadataAt = state_.value().metadataAt;
    // A metadataAt later than `now`, as after the wall clock was set back, counts as stale;
    // otherwise it could block refreshes until the clock caught up.
    if (!force && now >= metadataAt && now - metadataAt < HOME_FRESH_MS) {
        return;
    }
    // Set before the first request, so a failed attempt uses up the spacing as well.
    nextHomeAt_ = monotonic + ATTEMPT_SPACING_MS;
    state_.update([](SteamState state) {
        state.homeBusy = true;
        state.homeError.reset();
        return state;
    });
    // Declared after `held` and so destroyed before it: the flag is cleared while the lock is
    // still held and cannot wipe out the flag of a following refresh.
    const HomeBusy busy(state_);
    try {
        runHome(now);
    } catch (const std::exception& failure) {
        // 403 is the store's other way of saying "too many requests".
        if (const auto* http = dynamic_cast<const SteamHttpException*>(&failure); http && http->asksToBackOff()) {
            // Counted from the start of the refresh: a wait of 120 seconds gives monotonic +
            // 120000.
            nextHomeAt_ = monotonic + http->retryAfterSeconds() * 1000;
        }
        const std::string text = steamFailureText(std::current_exception());
        state_.update([&](SteamState state) {
            state.homeError = text;
            // A failure withdraws "available", which this refresh could not confirm, but keeps the
            // two results that runHome() may have just stored from the news.
            if (state.passState != PASS_STATE_UNCONFIRMED && state.passState != PASS_STATE_GAP) {
                state.passState = PASS_STATE_RECENT;
            }
            return state;
        });
    }
}

void SteamStore::runHome(std::int64_t now)
{
    const SteamState current = state_.value();
    core::check(current.index.has_value());
    // Work goes on in this copy. Nothing of it is visible to readers until the final update.
    SteamIndex index = *current.index;
    const core::json::Value reply = api_->news();
    const SeasonSignals signals = seasonSignals(newsItems(reply), index.season, now);
    bool ended = signals.endReached;
    // When the news names no end, the shipped season's own dates decide. A season that is not
    // among the shipped ones counts as running.
    if (!ended) {
        const auto pass = std::find_if(current.passes.begin(), current.passes.end(),
            [&](const SteamPass& season) { return season.season == index.season; });
        ended = pass != current.passes.end() && pass->hasEnded(now);
    }
    if (ended) {
        reminders_.markSeasonEnded(index.season);
    }
    // Without a candidate the news alone settles the state, so it is published and saved before
    // the requests below, any of which may fail.
    if (!signals.candidate) {
        state_.update([&](SteamState state) {
            state.passState = ended ? PASS_STATE_GAP : PASS_STATE_UNCONFIRMED;
            return state;
        });
        save();
    }
    const std::string passState = finalPassState(index, ended, signals.candidate);
    writeDiscoveredIds(api_->discoveredIds());
    refreshNewestProducts(index);
    state_.update([&](SteamState state) {
        state.index = index;
        state.metadataAt = now;
        state.passState = passState;
        return state;
    });
    save();
}

// Checks in order of strength: an ended season gives "gap" even with a candidate, and only a
// candidate with a known pass product costs a request. That request also refreshes index.pass,
// which runHome() publishes later.
std::string SteamStore::finalPassState(SteamIndex& index, bool ended, bool candidate) const
{
    if (ended) {
        return PASS_STATE_GAP;
    }
    if (!candidate) {
        return PASS_STATE_UNCONFIRMED;
    }
    if (!index.pass) {
        return PASS_STATE_RECENT;
    }
    const std::int32_t appId = index.pass->appId;
    const core::json::Value reply = api_->product(appId);
    index.pass = parseSteamProduct(appId, reply, *index.pass, imageHosts_);
    const core::json::Value& data = requiredMember(requiredMember(reply, appKey(appId)), "data");
    const core::json::Value* packages = member(data, "packages");
    if (packages != nullptr && !packages->isArray()) {
        throw core::json::JsonError("Expected an array for 'packages' but found " + packages->summary());
    }
    const core::json::Value* price = data.find("price_overview");
    // On sale means both a non-empty package list and a price object; a product page with just one
    // of them stays "unconfirmed".
    const bool available
        = packages != nullptr && !packages->elements().empty() && price != nullptr && price->isObject();
    return available ? PASS_STATE_AVAILABLE : PASS_STATE_UNCONFIRMED;
}

// Sorting makes the document independent of the order in which the ids arrive. No ids give "[]".
void SteamStore::writeDiscoveredIds(std::vector<std::int32_t> ids) const
{
    std::sort(ids.begin(), ids.end());
    std::string json = "[";
    for (const std::int32_t id : ids) {
        // The length is 1 only while the text is the opening bracket, so the first id gets no
        // comma.
        if (json.size() > 1) {
            json += ',';
        }
        json += appKey(id);
    }
    json += ']';
    core::AtomicDataFile(core::appDataPath("steam-discovered.json")).write(core::bytesOf(json));
}

// Walks a separate list of products and replaces each one in index.products by app id, so the loop
// is not disturbed by its own changes.
void SteamStore::refreshNewestProducts(SteamIndex& index) const
{
    std::vector<SteamProduct> newest = steamProducts(index.products, "", true);
    // The test matters: resize() on a shorter list would pad it with empty products.
    if (newest.size() > HOME_PRODUCT_COUNT) {
        newest.resize(HOME_PRODUCT_COUNT);
    }
    for (const SteamProduct& product : newest) {
        try {
            const SteamProduct refreshed
                = parseSteamProduct(product.appId, api_->product(product.appId), product, imageHosts_);
            std::replace_if(
                index.products.begin(), index.products.end(),
                [&](const SteamProduct& known) { return known.appId == product.appId; }, refreshed);
        } catch (const SteamHttpException& failure) {
            // A back-off ends the whole home refresh, since further requests would be refused too.
            // Other HTTP failures cost just this product its update.
            if (failure.asksToBackOff()) {
                throw;
            }
        } catch (const std::exception&) {
            // One product that cannot be read keeps its old data; the others go on.
        }
    }
}

} // namespace djmax
