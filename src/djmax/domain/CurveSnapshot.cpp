#include "djmax/domain/CurveSnapshot.h"

#include "djmax/domain/DoubleBits.h"
#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

bool CurveSnapshot::operator==(const CurveSnapshot& other) const
{
    return userNo == other.userNo && button == other.button && sameValue(conversion, other.conversion)
        && accuracies == other.accuracies && queriedAt == other.queriedAt;
}

std::int32_t CurveSnapshot::hashCode() const
{
    return HashCode().add(userNo).add(button).add(conversion).add(accuracies).add(queriedAt).value();
}

std::string CurveSnapshot::toString() const
{
    return TextForm("CurveSnapshot")
        .field("userNo", userNo)
        .field("button", button)
        .field("conversion", conversion)
        .field("accuracies", accuracies)
        .field("queriedAt", queriedAt)
        .str();
}

} // namespace djmax
