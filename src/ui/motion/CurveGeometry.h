#pragma once

#include "ui/motion/CurvePoint.h"

#include <span>
#include <vector>

namespace motion {

/// Where the record history's points sit in a chart of `width` × `height` pixels with an
/// 8 dp margin on every side: time runs left to right (real time, not by index) and the
/// values span the height with 15 % headroom (at least 0.1), so a lone value sits halfway.
class CurveGeometry {
public:
    struct Position {
        double x = 0;
        double y = 0;
    };

    CurveGeometry(std::span<const CurvePoint> points, double width, double height, double dp);

    [[nodiscard]] const std::vector<Position>& positions() const { return positions_; }
    /// The length of the line through every position, in list order.
    [[nodiscard]] double length() const { return length_; }
    /// How far along the line position `index` lies.
    [[nodiscard]] double lengthTo(std::size_t index) const { return cumulative_.at(index); }
    /// The point `distance` along the line (clamped to it); the first position for no line.
    [[nodiscard]] Position along(double distance) const;
    /// The marker's place for a fractional index: between the two points it falls between,
    /// on the straight segment joining them.
    [[nodiscard]] Position marker(double fractionalIndex) const;
    /// How far the reveal has drawn, as an x: the first point plus `progress` of the span to
    /// the last, and half a pixel so that a dot on the frontier shows.
    [[nodiscard]] double frontier(double progress) const;

private:
    std::vector<Position> positions_;
    std::vector<double> cumulative_;
    double length_ = 0;
};

} // namespace motion
