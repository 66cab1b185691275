/*
 * Equality, hash and text form of a tier name, over the same three fields.
 */
#include "djmax/domain/TierName.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

bool TierName::operator==(const TierName& other) const
{
    // Tier's equality compares its `tier` and `next` through this operator, so the bitwise rule
    // for doubles carries over.
    return name == other.name && core::sameValue(rating, other.rating) && code == other.code;
}

std::int32_t TierName::hashCode() const
{
    return core::HashCode().add(name).add(rating).add(code).value();
}

std::string TierName::toString() const
{
    return core::TextForm("TierName").field("name", name).field("rating", rating).field("code", code).str();
}

} // namespace djmax
