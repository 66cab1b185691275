#include "djmax/domain/Pack.h"

#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

std::int32_t Pack::hashCode() const
{
    return HashCode().add(dlcCode).add(dlcName).add(ymdt).value();
}

std::string Pack::toString() const
{
    return TextForm("Pack").field("dlcCode", dlcCode).field("dlcName", dlcName).field("ymdt", ymdt).str();
}

} // namespace djmax
