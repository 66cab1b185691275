#include "djmax/domain/RadarChart.h"

#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

std::int32_t RadarChart::hashCode() const
{
    return HashCode().add(level).add(values).value();
}

std::string RadarChart::toString() const
{
    return TextForm("RadarChart").field("level", level).field("values", values).str();
}

} // namespace djmax
