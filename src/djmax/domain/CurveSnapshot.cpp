/*
 * Gives a history point its equality, hash and text form, each built from the same five fields. A
 * field added to the struct has to be added to all three by hand.
 */
#include "djmax/domain/CurveSnapshot.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

bool CurveSnapshot::operator==(const CurveSnapshot& other) const
{
    // The chart scores compare through their own equality, so two points whose charts were added
    // in a different order are still equal.
    return userNo == other.userNo && button == other.button && core::sameValue(conversion, other.conversion)
        && accuracies == other.accuracies && queriedAt == other.queriedAt;
}

std::int32_t CurveSnapshot::hashCode() const
{
    return core::HashCode().add(userNo).add(button).add(conversion).add(accuracies).add(queriedAt).value();
}

std::string CurveSnapshot::toString() const
{
    return core::TextForm("CurveSnapshot")
        .field("userNo", userNo)
        .field("button", button)
        .field("conversion", conversion)
        .field("accuracies", accuracies)
        .field("queriedAt", queriedAt)
        .str();
}

} // namespace djmax
