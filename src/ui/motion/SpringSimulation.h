#pragma once

namespace motion {

/// Closed-form motion of a damped spring of unit mass around its rest point; time in
/// milliseconds, velocity in units per second.
class SpringSimulation {
public:
    /// Both must be above 0.
    SpringSimulation(double dampingRatio, double stiffness);

    struct State {
        double displacement = 0;
        double velocity = 0;
    };

    /// Displacement from rest and velocity `timeMs` after starting at `start`.
    [[nodiscard]] State at(State start, double timeMs) const;

    /// The earliest time from which the displacement stays within `threshold` for good.
    [[nodiscard]] double settleTimeMs(State start, double threshold) const;

private:
    double dampingRatio_;
    double naturalFrequency_;
};

} // namespace motion
