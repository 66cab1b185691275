#include "djmax/domain/RecommendationEvent.h"

#include "djmax/domain/DoubleBits.h"
#include "djmax/domain/HashCode.h"
#include "djmax/domain/TextForm.h"

namespace djmax {

bool RecommendationEvent::operator==(const RecommendationEvent& other) const
{
    return userNo == other.userNo && button == other.button && chartKey == other.chartKey && shownAt == other.shownAt
        && sameValue(score, other.score) && sameValue(dp, other.dp) && sameValue(target, other.target)
        && sameValue(maxDp, other.maxDp) && newTab == other.newTab && skipped == other.skipped
        && sameValue(observedScore, other.observedScore) && observedAt == other.observedAt && reached == other.reached
        && algorithm == other.algorithm;
}

std::int32_t RecommendationEvent::hashCode() const
{
    return HashCode()
        .add(userNo)
        .add(button)
        .add(chartKey)
        .add(shownAt)
        .add(score)
        .add(dp)
        .add(target)
        .add(maxDp)
        .add(newTab)
        .add(skipped)
        .add(observedScore)
        .add(observedAt)
        .add(reached)
        .add(algorithm)
        .value();
}

std::string RecommendationEvent::toString() const
{
    return TextForm("RecommendationEvent")
        .field("userNo", userNo)
        .field("button", button)
        .field("chartKey", chartKey)
        .field("shownAt", shownAt)
        .field("score", score)
        .field("dp", dp)
        .field("target", target)
        .field("maxDp", maxDp)
        .field("newTab", newTab)
        .field("skipped", skipped)
        .field("observedScore", observedScore)
        .field("observedAt", observedAt)
        .field("reached", reached)
        .field("algorithm", algorithm)
        .str();
}

} // namespace djmax
