/*
 * Replaces the published song catalog once it is old enough, going through fetch, check,
 * comparison, save and publication in that order. Nothing is published as the new catalog until
 * the file write has returned. A failure on the way leaves the old catalog and its check time in
 * place, so the next call tries again.
 */
#include "djmax/data/CatalogRefresher.h"

#include "djmax/data/DataTexts.h"

#include "djmax/data/CatalogChanges.h"
#include "djmax/data/CatalogEnvelope.h"
#include "djmax/data/RepositoryParts.h"

#include "core/Failure.h"
#include "core/async/Clock.h"
#include "core/json/Codec.h"

#include <unordered_set>
#include <utility>

namespace djmax {
namespace {

// One day: 24 * 60 * 60 * 1000 milliseconds.
constexpr std::int64_t kCatalogRefreshIntervalMillis = 86'400'000;

/// Throws InvalidArgument unless the fetched catalog can replace the one in use: songs and packs,
/// no title twice, titles of 0 or more and every chart of level 1 to 15.
void checkFetchedCatalog(const Catalog& catalog)
{
    core::require(!catalog.songs.empty());
    std::unordered_set<std::int32_t> titles;
    for (const Song& song : catalog.songs) {
        titles.insert(song.title);
    }
    // The set drops repeats: titles 1, 2, 2 leave two entries for three songs, and the catalog is
    // refused.
    core::require(titles.size() == catalog.songs.size());
    core::require(!catalog.packs.empty());
    for (const Song& song : catalog.songs) {
        core::require(song.title >= 0);
        for (const auto& [mode, charts] : song.patterns) {
            for (const auto& [difficulty, pattern] : charts) {
                core::require(pattern.level >= 1 && pattern.level <= 15);
            }
        }
    }
}

} // namespace

void CatalogRefresher::refresh()
{
    const std::optional<Shared<Catalog>> previous = parts_.data.value().catalog;
    // Nothing happens before a catalog is published. One checked at 1,000 is due from 86,401,000
    // on; a clock set back behind the check time also puts the refresh off.
    if (!previous || parts_.clock.wallMillis() - (*previous)->checkedAt < kCatalogRefreshIntervalMillis) {
        return;
    }
    try {
        CatalogEnvelope envelope { parts_.api.catalog(), {} };
        checkFetchedCatalog(envelope.catalog);
        // Starts from the rows found earlier, so that new ones follow them and the history stays
        // oldest first.
        envelope.changes = *parts_.data.value().changes;
        if ((*previous)->checkedAt != 0) {
            // The first fetch after the shipped catalog lists nothing: the shipped one may be old.
            for (CatalogChange& change : catalogChanges(**previous, envelope.catalog)) {
                envelope.changes.push_back(std::move(change));
            }
        }
        // Must come before the moves below, which empty the envelope.
        parts_.catalogFile.write(core::bytesOf(core::json::encode(envelope, encodeCatalogEnvelope)));
        const Shared<Catalog> catalog(std::move(envelope.catalog));
        const Shared<std::vector<CatalogChange>> changes(std::move(envelope.changes));
        parts_.data.update([&](AppData data) {
            data.catalog = catalog;
            data.catalogError.reset();
            data.changes = changes;
            // Demo data is applied last, when `data` already holds the new catalog.
            return data.preferences.demoMode ? withDemoData(std::move(data), parts_.clock.wallMillis()) : data;
        });
    } catch (const std::exception&) {
        parts_.data.update([](AppData data) {
            data.catalogError = std::string(texts::kCatalogRefreshFailed);
            return data;
        });
    }
}

} // namespace djmax
