/*
 * Derives a radar entry's hash and text from the same two fields, the level first and the axis
 * values second.
 */
#include "djmax/domain/RadarChart.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

std::int32_t RadarChart::hashCode() const
{
    return core::HashCode().add(level).add(values).value();
}

std::string RadarChart::toString() const
{
    return core::TextForm("RadarChart").field("level", level).field("values", values).str();
}

} // namespace djmax
