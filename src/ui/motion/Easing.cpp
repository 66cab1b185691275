#include "ui/motion/Easing.h"

#include <algorithm>
#include <cmath>

namespace motion {

namespace {

// One coordinate of the cubic from 0 through p1, p2 to 1 at parameter t.
double bezier(double p1, double p2, double t)
{
    const double u = 1.0 - t;
    return 3.0 * u * u * t * p1 + 3.0 * u * t * t * p2 + t * t * t;
}

double bezierSlope(double p1, double p2, double t)
{
    const double u = 1.0 - t;
    return 3.0 * u * u * p1 + 6.0 * u * t * (p2 - p1) + 3.0 * t * t * (1.0 - p2);
}

constexpr double kTolerance = 1e-9;

} // namespace

double Easing::transform(double fraction) const
{
    const double x = std::clamp(fraction, 0.0, 1.0);
    if (linear_ || x == 0.0 || x == 1.0) {
        return x;
    }
    // Newton converges in a few steps on these gentle curves; bisection covers the flat
    // spots where the slope vanishes. x(t) is monotonic because x1 and x2 lie in [0, 1].
    double t = x;
    for (int i = 0; i < 8; ++i) {
        const double error = bezier(x1_, x2_, t) - x;
        if (std::fabs(error) < kTolerance) {
            return bezier(y1_, y2_, t);
        }
        const double slope = bezierSlope(x1_, x2_, t);
        if (std::fabs(slope) < 1e-6) {
            break;
        }
        t = std::clamp(t - error / slope, 0.0, 1.0);
    }
    double lo = 0.0;
    double hi = 1.0;
    t = x;
    for (int i = 0; i < 64 && hi - lo > kTolerance; ++i) {
        if (bezier(x1_, x2_, t) < x) {
            lo = t;
        } else {
            hi = t;
        }
        t = (lo + hi) / 2.0;
    }
    return bezier(y1_, y2_, t);
}

} // namespace motion
