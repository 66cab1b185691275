#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace djmax {

/// One chart's level in the catalog, with its optional difficulty floor.
struct Pattern {
    std::int32_t level = 0;
    std::optional<std::int32_t> floor;
    std::optional<std::string> floorName;

    [[nodiscard]] bool operator==(const Pattern& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
