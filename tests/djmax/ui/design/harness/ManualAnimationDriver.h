#pragma once

#include <QAnimationDriver>

namespace djmax::ui::testing {

/// Replaces the animation clock while it lives: Qt animations, and so every motion type of
/// the design system, advance only when the test calls advanceBy(). Make it before anything
/// starts animating.
class ManualAnimationDriver final : public QAnimationDriver {
public:
    ManualAnimationDriver();
    ~ManualAnimationDriver() override;

    /// Registers animations started since the last step, then moves time on by `ms`.
    void advanceBy(int ms);
    [[nodiscard]] qint64 elapsed() const override { return elapsed_; }

protected:
    // Qt stops an idle driver and, when animations resume, restarts it from the wall clock.
    // This one stays running and only counts from zero again, so no real time leaks in.
    void start() override {}
    void stop() override { elapsed_ = 0; }

private:
    qint64 elapsed_ = 0;
};

} // namespace djmax::ui::testing
