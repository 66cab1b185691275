#pragma once

#include <cstdint>
#include <string>

namespace djmax {

/// One row of the catalog change list: what changed about a song, as display texts.
struct CatalogChange {
    std::int32_t title = 0;
    std::string label;
    std::string before;
    std::string after;
    std::int64_t discoveredAt = 0;

    [[nodiscard]] bool operator==(const CatalogChange& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
