#pragma once

#include "ui/motion/AnimationPlan.h"

#include <string>

namespace motion {

/// The page transition a back gesture holds part-way, as the room back motion sees it: keyed
/// pages, `fraction` 0 at the current page and 1 at the target.
class BackTransition {
public:
    virtual ~BackTransition() = default;

    [[nodiscard]] virtual double fraction() const = 0;
    /// Shows `key` at rest at once.
    virtual void snapTo(const std::string& key) = 0;
    /// Holds the way to `target` at `fraction`.
    virtual void seekTo(double fraction, const std::string& target) = 0;
    /// Runs back to `key`, the page the transition starts from, with `tween`.
    virtual void animateTo(const std::string& key, const TweenPlan& tween, double nowMs) = 0;
    [[nodiscard]] virtual bool isRunning() const = 0;
};

} // namespace motion
