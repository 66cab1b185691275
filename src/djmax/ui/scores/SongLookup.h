#pragma once

#include <cstdint>
#include <unordered_map>

namespace djmax {
struct Catalog;
struct Song;
} // namespace djmax

namespace djmax::ui {

/// The catalog's songs by number, built once per catalog so that list rows find their song without
/// searching the catalog. The first song of a number wins, as a plain search from the front would.
class SongLookup {
public:
    SongLookup() = default;
    /// Indexes `catalog`, which must outlive the lookup; null indexes nothing.
    explicit SongLookup(const Catalog* catalog);

    /// The first song numbered `title`, or null.
    [[nodiscard]] const Song* find(std::int32_t title) const;
    [[nodiscard]] const Catalog* catalog() const { return catalog_; }

private:
    const Catalog* catalog_ = nullptr;
    std::unordered_map<std::int32_t, const Song*> songs_;
};

} // namespace djmax::ui
