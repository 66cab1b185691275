#pragma once

#include "core/Failure.h"

namespace motion {

/// A timing curve from (0, 0) to (1, 1): the identity or a cubic Bézier given by its two
/// inner control points.
class Easing {
public:
    constexpr Easing() = default;

    /// Both control x values must lie in [0, 1] so that the curve is a function of time.
    [[nodiscard]] static constexpr Easing cubicBezier(double x1, double y1, double x2, double y2)
    {
        if (x1 < 0 || x1 > 1 || x2 < 0 || x2 > 1) {
            throw core::InvalidArgument();
        }
        Easing easing;
        easing.linear_ = false;
        easing.x1_ = x1;
        easing.y1_ = y1;
        easing.x2_ = x2;
        easing.y2_ = y2;
        return easing;
    }
    [[nodiscard]] static constexpr Easing linear() { return Easing(); }
    /// Fast out, slow in: the app's default curve.
    [[nodiscard]] static constexpr Easing standard() { return cubicBezier(0.4, 0.0, 0.2, 1.0); }
    [[nodiscard]] static constexpr Easing decelerate() { return cubicBezier(0.0, 0.0, 0.2, 1.0); }
    [[nodiscard]] static constexpr Easing accelerate() { return cubicBezier(0.4, 0.0, 1.0, 1.0); }

    /// The eased progress of `fraction`, which is clamped to [0, 1].
    [[nodiscard]] double transform(double fraction) const;

    [[nodiscard]] constexpr bool isLinear() const { return linear_; }
    [[nodiscard]] constexpr double x1() const { return x1_; }
    [[nodiscard]] constexpr double y1() const { return y1_; }
    [[nodiscard]] constexpr double x2() const { return x2_; }
    [[nodiscard]] constexpr double y2() const { return y2_; }

    friend constexpr bool operator==(const Easing&, const Easing&) = default;

private:
    bool linear_ = true;
    double x1_ = 0;
    double y1_ = 0;
    double x2_ = 1;
    double y2_ = 1;
};

} // namespace motion
