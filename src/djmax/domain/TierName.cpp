#include "djmax/domain/TierName.h"

#include "djmax/domain/DoubleBits.h"
#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

bool TierName::operator==(const TierName& other) const
{
    return name == other.name && sameValue(rating, other.rating) && code == other.code;
}

std::int32_t TierName::hashCode() const
{
    return HashCode().add(name).add(rating).add(code).value();
}

std::string TierName::toString() const
{
    return TextForm("TierName").field("name", name).field("rating", rating).field("code", code).str();
}

} // namespace djmax
