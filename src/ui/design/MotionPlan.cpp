#include "ui/design/MotionPlan.h"

#include <utility>

namespace design {

MotionPlan::MotionPlan(motion::AnimationPlan animation)
    : animation_(std::move(animation))
{
}

} // namespace design
