/*
 * Wraps an animation spec, moved into place to spare a copy.
 */
#include "djmax/ui/design/MotionSpec.h"

#include <utility>

namespace djmax::ui {

MotionSpec::MotionSpec(AnimationSpec animation)
    : animation_(std::move(animation))
{
}

} // namespace djmax::ui
