/*
 * Builds the fallback catalog from two bundled JSON lists, songs before packs. A failure in either
 * one throws, so a half-filled catalog is never returned.
 */
#include "djmax/data/ShippedCatalog.h"

#include "djmax/data/BundledText.h"

#include "djmax/domain/Catalog.h"
#include "djmax/domain/CatalogJson.h"

#include "core/json/Codec.h"

namespace djmax {

Catalog shippedCatalog(const ResourceRoot& root)
{
    Catalog catalog;
    catalog.songs = core::json::decodeList(bundledText(root, "songs.json"), decodeSong);
    catalog.packs = core::json::decodeList(bundledText(root, "dlcs.json"), decodePack);
    return catalog;
}

} // namespace djmax
