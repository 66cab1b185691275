#pragma once

#include <cstdint>
#include <string>

namespace djmax {

/// A favourite song of the data space (not of a player), with the song's name when it was favourited.
struct FavoriteEntity {
    /// The song's numeric id.
    std::int32_t title = 0;
    std::string name;

    [[nodiscard]] bool operator==(const FavoriteEntity&) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "FavoriteEntity(title=…, name=…)".
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
