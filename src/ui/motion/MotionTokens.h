/*
 * Holds compile-time constants for timing, scale and springs, so that animations built from them
 * stay consistent.
 */
#pragma once

#include "ui/motion/AnimationPlan.h"

namespace motion {

/// The app's shared motion constants; durations in ms, distances in dp.
struct MotionTokens {
    // Both springs have a damping ratio below 1 and so overshoot, this one more. Neither names a
    // threshold, so FloatAnimation settles them by its default.
    static constexpr SpringPlan pressSpring { 0.6, 600.0, std::nullopt };
    static constexpr SpringPlan selectSpring { 0.8, 420.0, std::nullopt };
    static constexpr double pressedScale = 0.97;
    static constexpr int enterMs = 220;
    static constexpr int exitMs = 150;
    static constexpr int fadeMs = 200;
    static constexpr int boundsMs = 360;
    static constexpr double pageScaleIn = 0.96;
    static constexpr double pageScaleOut = 1.02;
    static constexpr int pageScaleMs = 300;
    static constexpr int sectionShiftDp = 14;
    static constexpr int sectionSlideMs = 240;
    static constexpr int staggerMs = 25;
    // A number of steps, not a time: 8 steps of 25 ms cap the wait at 200 ms.
    static constexpr int staggerMax = 8;
    static constexpr int countUpMs = 900;
    static constexpr int auroraInMs = 300;
    static constexpr int auroraOutMs = 700;
    static constexpr int auroraCycleMs = 7000;
};

} // namespace motion
