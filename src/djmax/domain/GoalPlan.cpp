#include "djmax/domain/GoalPlan.h"

#include "djmax/domain/DoubleBits.h"
#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

bool GoalPlan::operator==(const GoalPlan& other) const
{
    return sameValue(target, other.target) && sameValue(current, other.current) && steps == other.steps
        && sameValue(remaining, other.remaining) && message == other.message;
}

std::int32_t GoalPlan::hashCode() const
{
    return HashCode().add(target).add(current).add(steps).add(remaining).add(message).value();
}

std::string GoalPlan::toString() const
{
    return TextForm("GoalPlan")
        .field("target", target)
        .field("current", current)
        .field("steps", steps)
        .field("remaining", remaining)
        .field("message", message)
        .str();
}

} // namespace djmax
