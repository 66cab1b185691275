#pragma once

namespace djmax {

class ResourceRoot;
struct Catalog;

/// The catalog built from the shipped "songs.json" and "dlcs.json", read with the same
/// decoders as the archive service's song and pack lists, with `checkedAt` 0: what the app
/// shows when no catalog document can be read. Fails when either file cannot be read or decoded.
[[nodiscard]] Catalog shippedCatalog(const ResourceRoot& root);

} // namespace djmax
