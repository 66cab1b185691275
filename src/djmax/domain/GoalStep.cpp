/*
 * Supplies equality, hash and text form for one step of a goal route, covering the same four
 * fields in each.
 */
#include "djmax/domain/GoalStep.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

bool GoalStep::operator==(const GoalStep& other) const
{
    // The recommendation compares by its own equality; the three scores go through sameValue.
    return recommendation == other.recommendation && core::sameValue(convertedGain, other.convertedGain)
        && core::sameValue(after, other.after) && core::sameValue(remaining, other.remaining);
}

std::int32_t GoalStep::hashCode() const
{
    return core::HashCode().add(recommendation).add(convertedGain).add(after).add(remaining).value();
}

std::string GoalStep::toString() const
{
    return core::TextForm("GoalStep")
        .field("recommendation", recommendation)
        .field("convertedGain", convertedGain)
        .field("after", after)
        .field("remaining", remaining)
        .str();
}

} // namespace djmax
