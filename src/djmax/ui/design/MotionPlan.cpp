/*
 * Wraps an animation plan, moved into place to spare a copy.
 */
#include "djmax/ui/design/MotionPlan.h"

#include <utility>

namespace djmax::ui {

MotionPlan::MotionPlan(motion::AnimationPlan animation)
    : animation_(std::move(animation))
{
}

} // namespace djmax::ui
