/*
 * Builds the store's first state from the shipped files and the cache document, writes that
 * document back, and adds quotes to the state. home() and prices() both call initialize() before
 * they touch state_ and save() after changing it, so the file follows the state.
 */
#include "djmax/data/steam/SteamStore.h"

#include "djmax/data/steam/SteamRecordsJson.h"

#include "djmax/data/BundledText.h"

#include "core/AppDirectories.h"
#include "core/json/Codec.h"
#include "core/text/Utf8.h"

#include <utility>

namespace djmax {
namespace {

std::optional<SteamCache> readCache(const core::AtomicDataFile& file)
{
    try {
        SteamCache cache = parseSteamCache(core::text::toValidUtf8(core::textOf(file.read())));
        if (cache.schema != STEAM_CACHE_SCHEMA) {
            return std::nullopt;
        }
        return cache;
    } catch (const std::exception&) {
        // No cache, or one that cannot be used: the shipped data stands in until the next save.
        return std::nullopt;
    }
}

} // namespace

// history_ is built from the members api_ and clock_, not from `collaborators`, whose api has been
// moved from by then; both members must stay declared before it. The clock and the resources are
// kept as references and must outlive the store.
SteamStore::SteamStore(Collaborators collaborators)
    : api_(std::move(collaborators.api))
    , priceFeed_(std::move(collaborators.priceFeed))
    , clock_(collaborators.clock)
    , resources_(collaborators.resources)
    , reminders_(std::move(collaborators.reminders))
    , imageHosts_(std::move(collaborators.imageHosts))
    , history_(api_, clock_)
    , cacheFile_(core::appDataPath("steam-store.json"))
{
}

void SteamStore::initialize()
{
    core::FairMutex::Guard locked(initLock_);
    if (initialized_) {
        return;
    }
    std::vector<SteamPass> passes = decodeSteamPasses(bundledText(resources_, "steam-passes.json"));
    SteamIndex shipped = core::json::decode(bundledText(resources_, "steam-products.json"), decodeSteamIndex);
    const std::optional<SteamCache> cache = readCache(cacheFile_);

    SteamState state;
    // The cached index wins a tie. With a shipped checkedAt of 200 and a cached one of 150 the
    // shipped index is used and metadataAt stays 0, so the next home refresh is not held back as
    // fresh.
    const bool cachedIndex = cache && cache->index && cache->index->checkedAt >= shipped.checkedAt;
    state.index = cachedIndex ? *cache->index : std::move(shipped);
    if (cachedIndex) {
        state.metadataAt = cache->metadataAt;
        // Any other stored state, "available" included, starts again as "recent" until a refresh
        // confirms it.
        if (cache->passState == PASS_STATE_UNCONFIRMED || cache->passState == PASS_STATE_GAP) {
            state.passState = cache->passState;
        }
    }
    if (cache) {
        state.quotes = cache->quotes;
        state.completed = cache->completed;
    }
    state.passes = std::move(passes);
    state_.set(std::move(state));
    // Set last, so an exception above leaves the store uninitialized and the next call repeats the
    // whole load.
    initialized_ = true;
}

void SteamStore::save()
{
    // The lock is taken before the state is read. The other way round, a slower save could
    // overwrite a newer document with an older snapshot.
    core::FairMutex::Guard locked(saveLock_);
    const SteamState state = state_.value();
    SteamCache cache;
    cache.index = state.index;
    cache.metadataAt = state.metadataAt;
    cache.passState = state.passState;
    cache.quotes = state.quotes;
    cache.completed = state.completed;
    cacheFile_.write(core::bytesOf(steamCacheJson(cache)));
}

void SteamStore::merge(std::string_view region, const SteamQuoteMap& quotes)
{
    state_.update([&](SteamState state) {
        std::map<std::int32_t, SteamQuote>& regional = state.quotes[std::string(region)];
        for (const auto& [id, quote] : quotes) {
            regional.insert_or_assign(id, quote);
        }
        return state;
    });
}

} // namespace djmax
