#pragma once

#include <QAnimationDriver>

namespace design::testing {

/// Replaces the animation clock while it lives: Qt animations, and so every motion type of
/// the design system, advance only when the test calls advanceBy(). Time counts only while Qt
/// has the driver running, so an animation that starts after an idle stretch starts from
/// zero. Make it before anything starts animating.
class ManualAnimationDriver final : public QAnimationDriver {
public:
    ManualAnimationDriver();
    ~ManualAnimationDriver() override;

    /// Registers animations started since the last step, then moves time on by `ms` if any
    /// animation is running.
    void advanceBy(int ms);
    [[nodiscard]] qint64 elapsed() const override { return elapsed_; }

protected:
    // Qt adds this driver's time to where its own clock stood when it started the driver, so
    // each run counts from zero.
    void start() override;

private:
    qint64 elapsed_ = 0;
};

} // namespace design::testing
