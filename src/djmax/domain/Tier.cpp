#include "djmax/domain/Tier.h"

#include "djmax/domain/DoubleBits.h"
#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

bool Tier::operator==(const Tier& other) const
{
    return success == other.success && userNo == other.userNo && nickname == other.nickname
        && sameValue(tierPoint, other.tierPoint) && tier == other.tier && next == other.next;
}

std::int32_t Tier::hashCode() const
{
    return HashCode().add(success).add(userNo).add(nickname).add(tierPoint).add(tier).add(next).value();
}

std::string Tier::toString() const
{
    return TextForm("Tier")
        .field("success", success)
        .field("userNo", userNo)
        .field("nickname", nickname)
        .field("tierPoint", tierPoint)
        .field("tier", tier)
        .field("next", next)
        .str();
}

} // namespace djmax
