#include "djmax/domain/DjClass.h"

#include "djmax/domain/DoubleBits.h"
#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

bool DjClass::operator==(const DjClass& other) const
{
    return success == other.success && userNo == other.userNo && nickname == other.nickname
        && sameValue(djPowerSum, other.djPowerSum) && sameValue(djPowerConversion, other.djPowerConversion)
        && djClass == other.djClass && sameValue(maxDjPower, other.maxDjPower);
}

std::int32_t DjClass::hashCode() const
{
    return HashCode()
        .add(success)
        .add(userNo)
        .add(nickname)
        .add(djPowerSum)
        .add(djPowerConversion)
        .add(djClass)
        .add(maxDjPower)
        .value();
}

std::string DjClass::toString() const
{
    return TextForm("DjClass")
        .field("success", success)
        .field("userNo", userNo)
        .field("nickname", nickname)
        .field("djPowerSum", djPowerSum)
        .field("djPowerConversion", djPowerConversion)
        .field("djClass", djClass)
        .field("maxDjPower", maxDjPower)
        .str();
}

} // namespace djmax
