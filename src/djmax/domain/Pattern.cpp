#include "djmax/domain/Pattern.h"

#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

std::int32_t Pattern::hashCode() const
{
    return HashCode().add(level).add(floor).add(floorName).value();
}

std::string Pattern::toString() const
{
    return TextForm("Pattern").field("level", level).field("floor", floor).field("floorName", floorName).str();
}

} // namespace djmax
