#include "djmax/domain/Recommendation.h"

#include "djmax/domain/DoubleBits.h"
#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

bool Recommendation::operator==(const Recommendation& other) const
{
    return record == other.record && sameValue(target, other.target) && sameValue(referenceDp, other.referenceDp)
        && sameValue(gain, other.gain) && safe == other.safe && sameValue(fit, other.fit)
        && sameValue(rankScore, other.rankScore) && sameValue(effectiveSamples, other.effectiveSamples)
        && inside == other.inside;
}

std::int32_t Recommendation::hashCode() const
{
    return HashCode()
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
    return TextForm("Recommendation")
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
