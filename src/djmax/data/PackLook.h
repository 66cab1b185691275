#pragma once

#include "djmax/data/PackGradient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace djmax {

/// How the badge of one DLC pack is drawn: its fill gradient (written inline in the document),
/// the label colour, an optional outline and label gradient, and whether the label casts a
/// shadow. Looks arrive keyed by the pack's DLC code.
struct PackLook {
    static constexpr std::string_view kDefaultTextColor = "#ffffff";

    std::vector<std::string> colors;
    std::string textColor { kDefaultTextColor };
    std::vector<float> stops;
    float angle = PackGradient::kDefaultAngle;
    std::optional<PackGradient> border;
    std::optional<PackGradient> textGradient;
    bool textShadow = false;

    /// The look's own fill as one gradient.
    [[nodiscard]] PackGradient fill() const { return PackGradient { colors, stops, angle }; }

    /// Floats compare by bit pattern, like every value record of the app.
    [[nodiscard]] bool operator==(const PackLook& other) const;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "PackLook(colors=[…], textColor=…, stops=[…], angle=…, border=…, textGradient=…, textShadow=…)".
    [[nodiscard]] std::string toString() const;
};

/// Reads a look object; only "colors" is required.
[[nodiscard]] PackLook decodePackLook(const core::json::Value& value);
/// Writes a look, leaving out fields that hold their default and absent gradients.
void encodePackLook(core::json::ObjectWriter& writer, const PackLook& look);

} // namespace djmax
