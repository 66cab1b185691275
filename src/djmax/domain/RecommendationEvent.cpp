/*
 * Gives a logged event equality, a hash and a text form. All three cover the same fourteen fields
 * in declaration order, including those the recommendation itself does not read.
 */
#include "djmax/domain/RecommendationEvent.h"

#include "core/record/DoubleBits.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

bool RecommendationEvent::operator==(const RecommendationEvent& other) const
{
    // `observedAt` compares as an optional: two absent times are equal, and an absent time differs
    // from 0. The doubles go through sameValue because == would make an event holding NaN unequal
    // to its own copy.
    return userNo == other.userNo && button == other.button && chartKey == other.chartKey && shownAt == other.shownAt
        && core::sameValue(score, other.score) && core::sameValue(dp, other.dp) && core::sameValue(target, other.target)
        && core::sameValue(maxDp, other.maxDp) && newTab == other.newTab && skipped == other.skipped
        && core::sameValue(observedScore, other.observedScore) && observedAt == other.observedAt
        && reached == other.reached && algorithm == other.algorithm;
}

std::int32_t RecommendationEvent::hashCode() const
{
    return core::HashCode()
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
    // The names are plain literals, so renaming a member does not change the text until the
    // literal is edited too.
    return core::TextForm("RecommendationEvent")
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
