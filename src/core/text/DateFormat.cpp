/*
 * Formats an instant by finding or building an ICU formatter in a small per-thread cache, pointing
 * it at the wanted zone and writing the result as UTF-8. Since the cache is thread-local, no lock
 * is needed.
 */
#include "core/text/DateFormat.h"

#include "core/text/IcuStatus.h"
#include "core/text/Zone.h"

#include <memory>
#include <optional>
#include <vector>

#include <unicode/basictz.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

namespace core::text {
namespace {

// ICU formatters are not thread-safe and costly to build: each thread keeps a few,
// keyed by locale and pattern, and remembers which zone it last set.
struct CachedFormat {
    std::string localeId;
    std::string pattern;
    std::unique_ptr<icu::SimpleDateFormat> format;
    std::optional<Zone> zone;
};

constexpr std::size_t maxCachedFormats = 16;

// The reference points to a formatter owned by this thread's cache; a later call may evict it or
// change its zone, so use it at once.
icu::SimpleDateFormat& formatFor(std::string_view pattern, const Zone& zone, std::string_view localeId)
{
    thread_local std::vector<CachedFormat> cache;
    CachedFormat* entry = nullptr;
    for (auto& cached : cache) {
        if (cached.pattern == pattern && cached.localeId == localeId) {
            entry = &cached;
            break;
        }
    }
    if (entry == nullptr) {
        UErrorCode status = U_ZERO_ERROR;
        // icu::Locale needs a null-terminated string, which a string_view does not promise.
        const std::string locale(localeId);
        auto format = std::make_unique<icu::SimpleDateFormat>(
            icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size()))),
            icu::Locale(locale.c_str()), status);
        // Checked before the cache is touched, so a formatter that failed to build is never kept.
        detail::throwIfFailed(status, "Date formatter");
        if (cache.size() == maxCachedFormats) {
            // Drops the entry added first, however recently it was used; this happens before entry
            // is set, as erasing shifts the others.
            cache.erase(cache.begin());
        }
        entry = &cache.emplace_back(CachedFormat { locale, std::string(pattern), std::move(format), std::nullopt });
    }
    // A new entry has no zone yet, so its first use always sets one.
    if (!entry->zone || !entry->zone->sameAs(zone)) {
        entry->format->setTimeZone(zone.icuZone());
        entry->zone = zone;
    }
    return *entry->format;
}

} // namespace

std::string formatEpochMillis(
    std::int64_t epochMillis, std::string_view pattern, const Zone& zone, std::string_view localeId)
{
    icu::UnicodeString text;
    formatFor(pattern, zone, localeId).format(static_cast<UDate>(epochMillis), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace core::text
