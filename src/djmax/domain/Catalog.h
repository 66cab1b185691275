#pragma once

#include "djmax/domain/Pack.h"
#include "djmax/domain/Song.h"

#include <cstdint>
#include <string>
#include <vector>

namespace djmax {

/// The whole song catalog; `checkedAt` is 0 for the catalog built from the shipped files.
struct Catalog {
    std::vector<Song> songs;
    std::vector<Pack> packs;
    std::int64_t checkedAt = 0;

    [[nodiscard]] bool operator==(const Catalog& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
