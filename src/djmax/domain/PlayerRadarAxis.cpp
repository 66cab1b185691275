#include "djmax/domain/PlayerRadarAxis.h"

#include "djmax/domain/DoubleBits.h"
#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

bool PlayerRadarAxis::operator==(const PlayerRadarAxis& other) const
{
    return axis == other.axis && sameValue(value, other.value) && sameValue(max, other.max) && used == other.used;
}

std::int32_t PlayerRadarAxis::hashCode() const
{
    return HashCode().add(axis).add(value).add(max).add(used).value();
}

std::string PlayerRadarAxis::toString() const
{
    return TextForm("PlayerRadarAxis")
        .field("axis", axis)
        .field("value", value)
        .field("max", max)
        .field("used", used)
        .str();
}

} // namespace djmax
