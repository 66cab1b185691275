/*
 * Evaluates a damped spring from exact formulas, with no stepping, so a state can be asked for at
 * any time and in any order. Both at() and settleTimeMs() choose among overdamped, critical and
 * underdamped forms by the damping ratio. The settle time comes from a decaying envelope that
 * bounds the displacement: solved directly when underdamped, searched by whenBelow() otherwise.
 */
#include "ui/motion/SpringSimulation.h"

#include "core/Failure.h"

#include <algorithm>
#include <cmath>

namespace motion {

namespace {

// The upper bound of the displacement from time t on; `envelope` must be non-increasing
// after `from`. Returns the first t at or after `from` where it falls to `threshold`.
template <typename Envelope> double whenBelow(const Envelope& envelope, double from, double threshold)
{
    if (envelope(from) <= threshold) {
        return from;
    }
    // The floor of 0.001 gives the doubling something to grow from when the search starts at 0.
    double hi = std::max(from, 0.001) * 2.0;
    while (envelope(hi) > threshold) {
        hi *= 2.0;
    }
    double lo = from;
    // The envelope stays above the threshold at lo and at or below it at hi, so hi is the end to
    // return.
    while (hi - lo > 1e-6) {
        const double mid = (lo + hi) / 2.0;
        if (envelope(mid) > threshold) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return hi;
}

/// An overdamped spring's motion as A e^(g- t) + B e^(g+ t).
struct Overdamped {
    double gammaPlus;
    double gammaMinus;
    double coeffA;
    double coeffB;
};

Overdamped overdamped(double x0, double v0, double w, double z)
{
    const double root = w * std::sqrt(z * z - 1.0);
    const double gammaPlus = -z * w + root;
    const double gammaMinus = -z * w - root;
    // Solves A + B = x0 and g- A + g+ B = v0. The ratio must be above 1, or the two rates coincide
    // and the divisor is 0.
    const double coeffB = (gammaMinus * x0 - v0) / (gammaMinus - gammaPlus);
    return { gammaPlus, gammaMinus, x0 - coeffB, coeffB };
}

} // namespace

SpringSimulation::SpringSimulation(double dampingRatio, double stiffness)
    : dampingRatio_(dampingRatio)
    , naturalFrequency_(std::sqrt(stiffness))
{
    // settleTimeMs() divides by the ratio times the frequency, so neither may be 0.
    core::require(dampingRatio > 0 && stiffness > 0);
}

SpringSimulation::State SpringSimulation::at(State start, double timeMs) const
{
    // Velocity is per second, so the formulas work in seconds.
    const double t = timeMs / 1000.0;
    const double x0 = start.displacement;
    const double v0 = start.velocity;
    const double w = naturalFrequency_;
    const double z = dampingRatio_;

    if (z > 1.0) {
        const auto [gammaPlus, gammaMinus, coeffA, coeffB] = overdamped(x0, v0, w, z);
        const double ea = std::exp(gammaMinus * t);
        const double eb = std::exp(gammaPlus * t);
        return { coeffA * ea + coeffB * eb, coeffA * gammaMinus * ea + coeffB * gammaPlus * eb };
    }
    // Critical damping needs its own form, because the formulas on either side of it would divide
    // by 0 here.
    if (z == 1.0) {
        const double coeffA = x0;
        const double coeffB = v0 + w * x0;
        const double decay = std::exp(-w * t);
        return { (coeffA + coeffB * t) * decay, (coeffB - w * (coeffA + coeffB * t)) * decay };
    }
    const double damped = w * std::sqrt(1.0 - z * z);
    const double cosCoeff = x0;
    // Chosen so that the velocity at t = 0 comes out as v0.
    const double sinCoeff = (z * w * x0 + v0) / damped;
    const double decay = std::exp(-z * w * t);
    const double c = std::cos(damped * t);
    const double s = std::sin(damped * t);
    const double displacement = decay * (cosCoeff * c + sinCoeff * s);
    // The derivative of the line above: the first term comes from the decay, the second from the
    // oscillation.
    const double velocity = -z * w * displacement + decay * damped * (sinCoeff * c - cosCoeff * s);
    return { displacement, velocity };
}

double SpringSimulation::settleTimeMs(State start, double threshold) const
{
    const double x0 = start.displacement;
    const double v0 = start.velocity;
    const double w = naturalFrequency_;
    const double z = dampingRatio_;
    double seconds = 0;

    if (z > 1.0) {
        // Named whole rather than bound in parts: clang before 16 cannot capture structured bindings.
        const Overdamped spring = overdamped(x0, v0, w, z);
        // Absolute values keep the bound valid when the two terms have opposite signs and partly
        // cancel.
        const auto envelope = [&spring](double t) {
            return std::fabs(spring.coeffA) * std::exp(spring.gammaMinus * t)
                + std::fabs(spring.coeffB) * std::exp(spring.gammaPlus * t);
        };
        seconds = whenBelow(envelope, 0.0, threshold);
    } else if (z == 1.0) {
        const double coeffA = std::fabs(x0);
        const double coeffB = std::fabs(v0 + w * x0);
        const auto envelope = [&](double t) { return (coeffA + coeffB * t) * std::exp(-w * t); };
        // (A + B t) e^(-w t) rises until its peak, then falls for good.
        const double peak = coeffB > 0 ? std::max(0.0, (coeffB - w * coeffA) / (w * coeffB)) : 0.0;
        // whenBelow() needs a curve that no longer rises, so the search starts at the peak. With w
        // = 10, x0 = 0 and v0 = 5, that is 0.1 s.
        seconds = whenBelow(envelope, peak, threshold);
    } else {
        const double damped = w * std::sqrt(1.0 - z * z);
        const double amplitude = std::hypot(x0, (z * w * x0 + v0) / damped);
        // Solves amplitude * e^(-z w t) = threshold. Amplitude 1, threshold 0.01, z = 0.5 and w =
        // 20 give about 0.46 s. An amplitude already within the threshold would make the logarithm
        // negative, hence the 0.
        seconds = amplitude <= threshold ? 0.0 : std::log(amplitude / threshold) / (z * w);
    }
    return seconds * 1000.0;
}

} // namespace motion
