#pragma once

#include "djmax/domain/Pattern.h"
#include "djmax/domain/Song.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace djmax::ui {

/// One chart of the level view: the song (a pointer into the catalog the groups were computed
/// from, which their holder keeps alive) and its chart for the view's key mode and difficulty.
struct LibraryChart {
    const Song* song = nullptr;
    Pattern pattern;

    /// By the song's value, not its address.
    [[nodiscard]] bool operator==(const LibraryChart& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

/// The level view's charts of one community floor; the group without a floor is "暂无分层".
struct LevelGroup {
    std::optional<std::int32_t> floor;
    std::string name;
    std::vector<LibraryChart> charts;

    [[nodiscard]] bool operator==(const LevelGroup& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax::ui
