/*
 * Gives a recommendation equality, a hash and a text form, each covering the same nine fields in
 * declaration order.
 */
#include "djmax/domain/Recommendation.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

bool Recommendation::operator==(const Recommendation& other) const
{
    // Comparing bits makes a NaN equal to an identical NaN and tells 0.0 from -0.0, unlike the
    // built-in ==.
    return record == other.record && core::sameValue(target, other.target)
        && core::sameValue(referenceDp, other.referenceDp) && core::sameValue(gain, other.gain) && safe == other.safe
        && core::sameValue(fit, other.fit) && core::sameValue(rankScore, other.rankScore)
        && core::sameValue(effectiveSamples, other.effectiveSamples) && inside == other.inside;
}

std::int32_t Recommendation::hashCode() const
{
    // A field hashed here but missing from operator== could give equal objects different hashes,
    // so change both together.
    return core::HashCode()
        .add(record)
        .add(target)
        .add(referenceDp)
        .add(gain)
        .add(safe)
        .add(fit)
        .add(rankScore)
        .add(effectiveSamples)
        .add(inside)
        .value();
}

std::string Recommendation::toString() const
{
    return core::TextForm("Recommendation")
        .field("record", record)
        .field("target", target)
        .field("referenceDp", referenceDp)
        .field("gain", gain)
        .field("safe", safe)
        .field("fit", fit)
        .field("rankScore", rankScore)
        .field("effectiveSamples", effectiveSamples)
        .field("inside", inside)
        .str();
}

} // namespace djmax
