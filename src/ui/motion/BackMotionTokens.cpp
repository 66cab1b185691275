#include "ui/motion/BackMotionTokens.h"

#include <algorithm>

namespace motion {

namespace {

struct Point {
    double x;
    double y;
};

struct Segment {
    Point from;
    Point control1;
    Point control2;
    Point to;
};

double cubic(double a, double b, double c, double d, double t)
{
    const double u = 1.0 - t;
    return u * u * u * a + 3.0 * u * u * t * b + 3.0 * u * t * t * c + t * t * t * d;
}

// The path's two segments; x grows along each, so bisection finds the parameter of any x.
constexpr Segment kCommitPath[] = {
    { { 0.0, 0.0 }, { 0.05, 0.0 }, { 0.133333, 0.06 }, { 0.166666, 0.4 } },
    { { 0.166666, 0.4 }, { 0.208333, 0.82 }, { 0.25, 1.0 }, { 1.0, 1.0 } },
};

double yAt(const Segment& segment, double x)
{
    double lo = 0.0;
    double hi = 1.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2.0;
        if (cubic(segment.from.x, segment.control1.x, segment.control2.x, segment.to.x, mid) < x) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    const double t = (lo + hi) / 2.0;
    return cubic(segment.from.y, segment.control1.y, segment.control2.y, segment.to.y, t);
}

} // namespace

double BackMotionTokens::commitEasing(double fraction)
{
    const double x = std::clamp(fraction, 0.0, 1.0);
    if (x == 0.0 || x == 1.0) {
        return x;
    }
    return yAt(x < kCommitPath[1].from.x ? kCommitPath[0] : kCommitPath[1], x);
}

} // namespace motion
