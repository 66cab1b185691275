#pragma once

#include "djmax/data/PackLook.h"
#include "ui/motion/Color.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace djmax::ui {

/// A gradient of a pack badge ready to draw: its colours, their stops (empty spreads them
/// evenly) and its angle. One colour is a solid fill.
struct GradientPaint {
    std::vector<motion::Color> colors;
    std::vector<float> stops;
    double angle = 0;

    [[nodiscard]] bool solid() const { return colors.size() == 1; }
    friend bool operator==(const GradientPaint&, const GradientPaint&) = default;
};

/// The start and end points of a gradient drawn at `angle` degrees (0 runs bottom to top, 90
/// left to right, turning clockwise) into a w × h box: through the centre, just long enough
/// for the far corners to take the end colours.
struct GradientLine {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};
[[nodiscard]] GradientLine gradientLine(double angle, double width, double height);

/// The paint of `gradient`, its colour texts read with the checked parser. None when a text is no
/// colour, there are no or more than 32 colours, or the stops are neither empty nor one
/// non-decreasing value in [0, 1] per colour: such data is never drawn.
[[nodiscard]] std::optional<GradientPaint> gradientPaint(const PackGradient& gradient);

/// A pack badge's whole look, or none for a neutral badge: a look whose plate does not read falls
/// back to the neutral plate, a border or text gradient that does not read is left out, and a
/// text colour that does not read becomes white.
struct BadgePaint {
    GradientPaint plate;
    std::optional<GradientPaint> border;
    std::optional<GradientPaint> text;
    motion::Color textColor = motion::kWhite;
    bool textShadow = false;
};
[[nodiscard]] std::optional<BadgePaint> badgePaint(const PackLook* look);

/// The slanted plate of a pack with a look: a parallelogram leaning right by 0.0875 × height.
[[nodiscard]] std::array<std::pair<double, double>, 4> packOutline(double width, double height);

} // namespace djmax::ui
