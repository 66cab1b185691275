// The Steam cache files, "steam-store.json" and the price histories under "steam-history/", read as
// the store reads them (bytes that are not UTF-8 as U+FFFD): what reads is written back as text that
// reads to the same records, and writing that again gives the same text.
#include "FuzzTarget.h"

#include "djmax/data/steam/SteamPriceHistory.h"
#include "djmax/data/steam/SteamRecordsJson.h"

#include "core/json/JsonError.h"
#include "core/text/Utf8.h"

SCORVANE_FUZZ_TARGET(steam_cache)
{
    const std::string text = core::text::toValidUtf8(fuzz::asText(input));
    try {
        const djmax::SteamCache cache = djmax::parseSteamCache(text);
        const std::string written = djmax::steamCacheJson(cache);
        const djmax::SteamCache again = djmax::parseSteamCache(written);
        fuzz::expect(again == cache, "a store cache reads back as written");
        fuzz::expect(djmax::steamCacheJson(again) == written, "writing the same cache gives the same text");
    } catch (const core::json::JsonError&) {
    }
    try {
        const djmax::SteamPriceHistory history = djmax::parseSteamPriceHistory(text);
        const std::string written = djmax::steamPriceHistoryJson(history);
        const djmax::SteamPriceHistory again = djmax::parseSteamPriceHistory(written);
        fuzz::expect(again == history, "a cached history reads back as written");
        fuzz::expect(djmax::steamPriceHistoryJson(again) == written, "writing the same history gives the same text");
    } catch (const core::json::JsonError&) {
    }
}
