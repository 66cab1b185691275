#pragma once

#include "core/json/Forward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace djmax {

/// A linear gradient of a pack badge: colour texts in order, optional stops from 0 to 1
/// (empty spreads the colours evenly) and a direction in degrees, counter-clockwise from the
/// positive x axis (90, the default, starts at the top edge).
struct PackGradient {
    static constexpr float kDefaultAngle = 90.0F;

    std::vector<std::string> colors;
    std::vector<float> stops;
    float angle = kDefaultAngle;

    /// Floats compare by bit pattern, like every value record of the app.
    [[nodiscard]] bool operator==(const PackGradient& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "PackGradient(colors=[…], stops=[…], angle=…)".
    [[nodiscard]] std::string toString() const;
};

/// Reads a gradient object; "colors" is required, "stops" and "angle" take their defaults.
[[nodiscard]] PackGradient decodePackGradient(const core::json::Value& value);
/// Writes a gradient, leaving out fields that hold their default.
void encodePackGradient(core::json::ObjectWriter& writer, const PackGradient& gradient);

} // namespace djmax
