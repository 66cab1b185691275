/*
 * Compares, hashes and prints a DJ CLASS report over the same seven fields, which have to stay in
 * step when the struct changes.
 */
#include "djmax/domain/DjClass.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

bool DjClass::operator==(const DjClass& other) const
{
    // The three floating-point fields go through sameValue because a plain == would treat 0.0 and
    // -0.0 as equal and NaN as different from itself.
    return success == other.success && userNo == other.userNo && nickname == other.nickname
        && core::sameValue(djPowerSum, other.djPowerSum) && core::sameValue(djPowerConversion, other.djPowerConversion)
        && djClass == other.djClass && core::sameValue(maxDjPower, other.maxDjPower);
}

std::int32_t DjClass::hashCode() const
{
    return core::HashCode()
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
    return core::TextForm("DjClass")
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
