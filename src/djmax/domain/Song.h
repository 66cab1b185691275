#pragma once

#include "core/record/OrderedMap.h"
#include "djmax/domain/Pattern.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace djmax {

/// One song of the catalog. Its charts are keyed by key mode ("4B" … "8B") and then by
/// difficulty name, both in document order.
struct Song {
    using Charts = core::OrderedMap<std::string, core::OrderedMap<std::string, Pattern>>;

    std::int32_t title = 0;
    std::string name;
    std::string composer;
    std::string dlcCode;
    bool newTab = false;
    Charts patterns;

    /// The chart of key mode `button` and difficulty `pattern`, or null.
    [[nodiscard]] const Pattern* chart(std::int32_t button, std::string_view pattern) const;
    /// The difficulties (in PATTERNS order) that have a chart in at least one key mode.
    [[nodiscard]] std::vector<std::string_view> difficultyNames() const;

    [[nodiscard]] bool operator==(const Song& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
