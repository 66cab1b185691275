#include "ui/motion/Easing.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

namespace motion {
namespace {

struct EasingCase {
    Easing easing;
    double fraction;
    double expected;

    friend void PrintTo(const EasingCase& c, std::ostream* out)
    {
        *out << "(" << c.easing.x1() << ", " << c.easing.y1() << ", " << c.easing.x2() << ", " << c.easing.y2()
             << ") at " << c.fraction;
    }
};

class EasingCurves : public ::testing::TestWithParam<EasingCase> { };

TEST_P(EasingCurves, MatchTheCubicBezierAtChosenPoints)
{
    EXPECT_NEAR(GetParam().easing.transform(GetParam().fraction), GetParam().expected, 1e-6);
}

// Reference values solved independently by bisection on the curve's x(t).
INSTANTIATE_TEST_SUITE_P(Cases, EasingCurves,
    ::testing::Values(EasingCase { Easing::standard(), 0.5, 0.7755613 },
        EasingCase { Easing::standard(), 0.25, 0.2365874 }, EasingCase { Easing::decelerate(), 0.5, 0.8392451 },
        EasingCase { Easing::accelerate(), 0.5, 0.3248146 }, EasingCase { Easing::linear(), 0.3, 0.3 },
        EasingCase { Easing::standard(), 0.0, 0.0 }, EasingCase { Easing::standard(), 1.0, 1.0 },
        EasingCase { Easing::standard(), -0.5, 0.0 }, EasingCase { Easing::standard(), 1.5, 1.0 }));

TEST(EasingCurves, StandardIsMonotonic)
{
    double previous = 0.0;
    for (int i = 1; i <= 1000; ++i) {
        const double value = Easing::standard().transform(i / 1000.0);
        EXPECT_GE(value, previous);
        previous = value;
    }
}

TEST(EasingCurves, RefusesControlPointsThatBendTimeBack)
{
    EXPECT_THROW((void)Easing::cubicBezier(-0.1, 0.0, 0.2, 1.0), core::InvalidArgument);
    EXPECT_THROW((void)Easing::cubicBezier(0.4, 0.0, 1.2, 1.0), core::InvalidArgument);
    EXPECT_NO_THROW((void)Easing::cubicBezier(0.1, -2.0, 0.0, 3.0));
}

} // namespace
} // namespace motion
