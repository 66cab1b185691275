/*
 * Equality, hash and text form of a tier, each over the same six fields; a new field has to join
 * all three.
 */
#include "djmax/domain/Tier.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

bool Tier::operator==(const Tier& other) const
{
    // The point value goes through sameValue because a plain == would call 0.0 and -0.0 equal and
    // a NaN unequal to itself.
    return success == other.success && userNo == other.userNo && nickname == other.nickname
        && core::sameValue(tierPoint, other.tierPoint) && tier == other.tier && next == other.next;
}

std::int32_t Tier::hashCode() const
{
    return core::HashCode().add(success).add(userNo).add(nickname).add(tierPoint).add(tier).add(next).value();
}

std::string Tier::toString() const
{
    return core::TextForm("Tier")
        .field("success", success)
        .field("userNo", userNo)
        .field("nickname", nickname)
        .field("tierPoint", tierPoint)
        .field("tier", tier)
        .field("next", next)
        .str();
}

} // namespace djmax
