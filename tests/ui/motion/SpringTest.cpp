/*
 * Compares the spring code with the closed formulas of a damped oscillator. The simulation gives
 * the displacement from the target and a settle time for a threshold; the animation maps this onto
 * a start and an end value and stops at that time. The tests cover the curve, the moment of
 * settling, the overshoot and the velocity, for damping below, at and above the critical ratio.
 */
#include "ui/motion/FloatAnimation.h"
#include "ui/motion/MotionTokens.h"
#include "ui/motion/SpringSimulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace motion {
namespace {

TEST(SpringMotion, CriticallyDampedFollowsItsClosedForm)
{
    // Stiffness 400 gives w = 20/s: x(t) = (1 + 20 t) e^(-20 t) from rest at 1.
    const FloatAnimation spring(SpringPlan { 1.0, 400.0, std::nullopt }, 1.0, 0.0, 0.0, 0.001);
    // At 100 ms, 20 t is 2, so the value is 3 e^(-2), about 0.406. At 250 ms it is 5, which gives
    // 6 e^(-5), about 0.040.
    EXPECT_NEAR(spring.valueAt(100), 3.0 * std::exp(-2.0), 1e-9);
    EXPECT_NEAR(spring.valueAt(250), 6.0 * std::exp(-5.0), 1e-9);
    // It never overshoots.
    for (int t = 0; t < spring.durationMs(); t += 5) {
        EXPECT_GE(spring.valueAt(t), 0.0) << t;
    }
}

TEST(SpringMotion, PressSpringSettlesWithinTheDefaultThresholdBeforeItCrossesTheTarget)
{
    const FloatAnimation press(MotionTokens::pressSpring, 1.0, MotionTokens::pressedScale, 0.0, 0.01);
    // Amplitude 0.03 / sqrt(1 - 0.6^2) decays at 0.6 * sqrt(600) per second down to 0.01; the
    // first crossing would come at about 113 ms.
    EXPECT_NEAR(press.durationMs(), 89.934, 0.01);
    for (int t = 0; t < 90; ++t) {
        EXPECT_GT(press.valueAt(t), MotionTokens::pressedScale) << t;
    }
    // Exact comparison on purpose: at its duration the animation lands on the target itself with
    // no speed left, not merely within the threshold.
    EXPECT_EQ(press.valueAt(press.durationMs()), MotionTokens::pressedScale);
    EXPECT_EQ(press.velocityAt(press.durationMs()), 0.0);
}

TEST(SpringMotion, UnderdampedSpringOvershootsByItsDampingRatio)
{
    // Overshoot fraction exp(-zeta pi / sqrt(1 - zeta^2)) = 1.52 % at zeta 0.8.
    const FloatAnimation select(MotionTokens::selectSpring, 0.0, 100.0, 0.0, 0.01);
    double highest = 0.0;
    // The curve is flat at its peak, so steps of 0.25 ms are fine enough to find about 101.516
    // within 1e-3.
    for (double t = 0; t < select.durationMs(); t += 0.25) {
        highest = std::max(highest, select.valueAt(t));
    }
    EXPECT_NEAR(highest, 100.0 + 100.0 * std::exp(-0.8 * M_PI / 0.6), 1e-3);
}

struct SettleCase {
    double dampingRatio;
    double stiffness;
    double displacement;
    double velocity;

    // GoogleTest finds this by argument type and uses it to print a failing case in readable form.
    friend void PrintTo(const SettleCase& c, std::ostream* out)
    {
        *out << c.dampingRatio << "/" << c.stiffness << " from " << c.displacement << " at " << c.velocity;
    }
};

class SpringSettling : public ::testing::TestWithParam<SettleCase> { };

TEST_P(SpringSettling, StaysWithinTheThresholdFromTheSettleTimeOn)
{
    const auto [ratio, stiffness, displacement, velocity] = GetParam();
    const SpringSimulation spring(ratio, stiffness);
    const double threshold = 0.01;
    const double settle = spring.settleTimeMs({ displacement, velocity }, threshold);
    EXPECT_GT(settle, 0.0);
    // Looking only at the settle time is not enough, because an underdamped spring can pass the
    // target and swing out of the threshold again.
    for (double t = settle; t < settle + 2000; t += 0.5) {
        ASSERT_LE(std::fabs(spring.at({ displacement, velocity }, t).displacement), threshold + 1e-9) << t;
    }
}

// The cases take damping below, at and above 1. The one with displacement 0 and velocity 500
// starts inside the threshold and leaves it, so the settle time has to be the last entry, not the
// first.
INSTANTIATE_TEST_SUITE_P(Cases, SpringSettling,
    ::testing::Values(SettleCase { 0.6, 600, 1.0, 0.0 }, SettleCase { 0.8, 420, -40.0, 300.0 },
        SettleCase { 1.0, 400, 24.0, 0.0 }, SettleCase { 1.0, 400, 0.0, 500.0 }, SettleCase { 1.0, 1500, 1.0, -80.0 },
        SettleCase { 2.5, 200, 1.0, 0.0 }, SettleCase { 2.5, 200, -3.0, 40.0 }));

TEST(SpringMotion, VelocityIsTheSlopeOfTheValue)
{
    const FloatAnimation spring(MotionTokens::selectSpring, 0.0, 100.0, 250.0, 0.5);
    for (double t : { 5.0, 15.0, 60.0, 140.0 }) {
        // A central difference over 0.002 ms gives the change per millisecond; the factor 1000
        // makes it per second, the unit of the velocity.
        const double slope = (spring.valueAt(t + 0.001) - spring.valueAt(t - 0.001)) / 0.002 * 1000.0;
        EXPECT_NEAR(spring.velocityAt(t), slope, std::fabs(slope) * 1e-4 + 1e-3) << t;
    }
}

TEST(SpringMotion, RefusesSpringsThatNeverSettle)
{
    // Without damping the spring swings forever, and without stiffness nothing pulls it to the
    // target, so neither has a settle time.
    EXPECT_THROW(SpringSimulation(0.0, 400), core::InvalidArgument);
    EXPECT_THROW(SpringSimulation(1.0, 0.0), core::InvalidArgument);
}

} // namespace
} // namespace motion
