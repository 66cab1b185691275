#include "djmax/domain/GoalStep.h"

#include "djmax/domain/DoubleBits.h"
#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

bool GoalStep::operator==(const GoalStep& other) const
{
    return recommendation == other.recommendation && sameValue(convertedGain, other.convertedGain)
        && sameValue(after, other.after) && sameValue(remaining, other.remaining);
}

std::int32_t GoalStep::hashCode() const
{
    return HashCode().add(recommendation).add(convertedGain).add(after).add(remaining).value();
}

std::string GoalStep::toString() const
{
    return TextForm("GoalStep")
        .field("recommendation", recommendation)
        .field("convertedGain", convertedGain)
        .field("after", after)
        .field("remaining", remaining)
        .str();
}

} // namespace djmax
