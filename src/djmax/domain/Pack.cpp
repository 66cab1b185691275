/*
 * Hashes and prints a pack from the same three fields that its defaulted equality compares, in
 * declaration order.
 */
#include "djmax/domain/Pack.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

std::int32_t Pack::hashCode() const
{
    return core::HashCode().add(dlcCode).add(dlcName).add(ymdt).value();
}

std::string Pack::toString() const
{
    return core::TextForm("Pack").field("dlcCode", dlcCode).field("dlcName", dlcName).field("ymdt", ymdt).str();
}

} // namespace djmax
