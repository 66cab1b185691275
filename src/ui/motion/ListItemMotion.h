#pragma once

#include "ui/motion/AnimationPlan.h"

#include <optional>

namespace motion {

/// The animations of one item of a list: fade-in on arrival, placement when it moves, fade-out
/// on removal. An absent one is off; a snap placement moves the item without motion.
struct ListItemMotion {
    std::optional<TweenPlan> fadeIn;
    std::optional<AnimationPlan> placement;
    std::optional<TweenPlan> fadeOut;

    friend bool operator==(const ListItemMotion&, const ListItemMotion&) = default;
};

/// Staggered fade-in: item `index` waits min(index, 8) × 25 ms, then fades in over 220 ms.
[[nodiscard]] ListItemMotion appearMotion(int index, bool reduced);

/// Fade in (220 ms), glide to a new place with a critically damped spring, fade out (150 ms).
[[nodiscard]] ListItemMotion itemMotion(bool reduced);

/// The song library's pack rows: `motion` switches all motion, `fade` the fades of rows that
/// come and go with an opened pack.
[[nodiscard]] ListItemMotion packItemMotion(bool motion, bool fade, bool reduced);

} // namespace motion
