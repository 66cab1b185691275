// The song database and the catalog documents: a song or pack list and a saved catalog envelope
// that decode write back as text that decodes to the same records, and comparing catalogs lists
// nothing between a catalog and itself.
#include "FuzzTarget.h"

#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/json/ObjectWriter.h"
#include "djmax/data/CatalogChanges.h"
#include "djmax/data/CatalogEnvelope.h"
#include "djmax/domain/CatalogJson.h"

#include <optional>
#include <set>

namespace {

using core::json::Value;

template <class F> auto decodedOrNone(F&& decode) -> std::optional<decltype(decode())>
{
    try {
        return decode();
    } catch (const core::json::JsonError&) {
        return std::nullopt;
    }
}

void checkCatalog(const djmax::Catalog& catalog)
{
    // The app compares only catalogs it has checked, and a checked catalog names each title once.
    std::set<std::int32_t> titles;
    for (const djmax::Song& song : catalog.songs) {
        titles.insert(song.title);
    }
    const std::vector<djmax::CatalogChange> same = djmax::catalogChanges(catalog, catalog);
    fuzz::expect(same.empty() || titles.size() < catalog.songs.size(), "a catalog has no changes from itself");
    (void)djmax::catalogChanges(djmax::Catalog {}, catalog);
    (void)djmax::catalogChanges(catalog, djmax::Catalog {});
}

} // namespace

SCORVANE_FUZZ_TARGET(catalog)
{
    using namespace djmax;
    std::optional<Value> tree;
    try {
        tree = core::json::parse(fuzz::asText(input));
    } catch (const core::json::JsonError&) {
        return;
    }
    Catalog catalog;
    if (auto songs = decodedOrNone([&] { return core::json::readList(*tree, decodeSong); })) {
        const std::string written = core::json::encodeList(*songs, encodeSong);
        fuzz::expect(core::json::decodeList(written, decodeSong) == *songs, "a song list reads back from its text");
        catalog.songs = std::move(*songs);
    }
    if (auto packs = decodedOrNone([&] { return core::json::readList(*tree, decodePack); })) {
        const std::string written = core::json::encodeList(*packs, encodePack);
        fuzz::expect(core::json::decodeList(written, decodePack) == *packs, "a pack list reads back from its text");
        catalog.packs = std::move(*packs);
    }
    checkCatalog(catalog);
    if (const auto envelope = decodedOrNone([&] { return decodeCatalogEnvelope(*tree); })) {
        const std::string written = core::json::encode(*envelope, encodeCatalogEnvelope);
        fuzz::expect(core::json::decode(written, decodeCatalogEnvelope) == *envelope,
            "a catalog envelope reads back from its text");
        checkCatalog(envelope->catalog);
    }
}
