/*
 * Supplies equality, hash and text form for a goal plan, covering the same five fields in each.
 */
#include "djmax/domain/GoalPlan.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

bool GoalPlan::operator==(const GoalPlan& other) const
{
    // The steps compare in order, each by GoalStep's own equality, so the same steps in another
    // order make a different plan.
    return core::sameValue(target, other.target) && core::sameValue(current, other.current) && steps == other.steps
        && core::sameValue(remaining, other.remaining) && message == other.message;
}

std::int32_t GoalPlan::hashCode() const
{
    return core::HashCode().add(target).add(current).add(steps).add(remaining).add(message).value();
}

std::string GoalPlan::toString() const
{
    return core::TextForm("GoalPlan")
        .field("target", target)
        .field("current", current)
        .field("steps", steps)
        .field("remaining", remaining)
        .field("message", message)
        .str();
}

} // namespace djmax
