/*
 * Computes how one page layer is drawn during a back gesture, purely from its input. Gesture
 * progress shrinks the layer, and commit progress then brings scale, vertical shift and corners
 * back while the leaving layer slides and fades out.
 */
#include "ui/motion/RoomBackLayerLook.h"

#include "ui/motion/BackMotionTokens.h"

#include <algorithm>
#include <cmath>

namespace motion {

RoomBackLayerLook RoomBackLayerLook::of(const Input& input)
{
    RoomBackLayerLook look;
    if (input.active && !input.leaving && !input.reduced) {
        look.fillBackground = true;
        look.scrimOpacity
            = (input.dark ? BackMotionTokens::scrimDark : BackMotionTokens::scrimLight) * (1.0 - input.commitProgress);
    }
    // The negated comparisons also catch NaN sizes. Background and scrim set above are kept.
    if (!input.active || input.reduced || !(input.width > 0) || !(input.height > 0)) {
        return look;
    }
    const double w = input.width;
    const double h = input.height;
    const double p = BackMotionTokens::progressEasing.transform(std::clamp(input.progress, 0.0, 1.0));
    const double c = input.commitProgress;
    const double e = BackMotionTokens::commitEasing(c);
    const double s = 1.0 - (1.0 - BackMotionTokens::minScale) * p;
    // Half the height freed by scaling, less the margin: height 800 at scale 0.9 leaves 40 before
    // the margin.
    const double reach = std::max(h * (1.0 - s) / 2.0 - BackMotionTokens::edgeMargin, 0.0);
    const double t = std::min(std::abs(input.verticalDrag) / (h / 2.0), 1.0);
    const double sign = input.verticalDrag > 0 ? 1.0 : (input.verticalDrag < 0 ? -1.0 : 0.0);
    // Follows the finger ever more slowly: half of the full drag already gives 0.75 of the reach.
    const double y = sign * reach * (1.0 - (1.0 - t) * (1.0 - t));

    look.transformed = true;
    look.scale = s + (1.0 - s) * e;
    look.translateY = y * (1.0 - e);
    if (input.leaving) {
        const double edgeShift = input.edge == 1 ? 0.0 : p * (0.05 * w - BackMotionTokens::edgeMargin);
        look.translateX = edgeShift + e * (BackMotionTokens::slide + 0.05 * p * w);
        look.opacity = std::max(1.0 - BackMotionTokens::fadeRate * c, 0.0);
    } else {
        look.translateX = -BackMotionTokens::slide * (1.0 - e);
    }
    // Corners reach their full radius early, at an eased progress of 0.125.
    look.cornerRadius = BackMotionTokens::cornerRadius * std::min(8.0 * p, 1.0) * (1.0 - e);
    return look;
}

} // namespace motion
