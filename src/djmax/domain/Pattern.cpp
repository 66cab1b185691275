/*
 * Hashes and prints a pattern from the same three fields that its defaulted equality compares, so
 * a new field belongs in both.
 */
#include "djmax/domain/Pattern.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

std::int32_t Pattern::hashCode() const
{
    return core::HashCode().add(level).add(floor).add(floorName).value();
}

std::string Pattern::toString() const
{
    return core::TextForm("Pattern").field("level", level).field("floor", floor).field("floorName", floorName).str();
}

} // namespace djmax
