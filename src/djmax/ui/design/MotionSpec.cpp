#include "djmax/ui/design/MotionSpec.h"

#include <utility>

namespace djmax::ui {

MotionSpec::MotionSpec(AnimationSpec spec)
    : spec_(std::move(spec))
{
}

} // namespace djmax::ui
