/*
 * Compares, hashes and prints one radar axis over the same four fields.
 */
#include "djmax/domain/PlayerRadarAxis.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

// Built-in equality makes NaN differ from itself, so the two doubles go through sameValue, and the
// comparison cannot simply be defaulted.
bool PlayerRadarAxis::operator==(const PlayerRadarAxis& other) const
{
    return axis == other.axis && core::sameValue(value, other.value) && core::sameValue(max, other.max)
        && used == other.used;
}

std::int32_t PlayerRadarAxis::hashCode() const
{
    return core::HashCode().add(axis).add(value).add(max).add(used).value();
}

std::string PlayerRadarAxis::toString() const
{
    return core::TextForm("PlayerRadarAxis")
        .field("axis", axis)
        .field("value", value)
        .field("max", max)
        .field("used", used)
        .str();
}

} // namespace djmax
