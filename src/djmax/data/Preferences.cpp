/*
 * Looks up one value in a preferences record and turns the whole record into a hash or a text. The
 * hash and the text both walk the 25 fields in the order of their declaration, through a chained
 * builder. Equality is defaulted in the header and follows new fields by itself, while the two
 * lists here have to be extended by hand.
 */
#include "djmax/data/Preferences.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax {

std::optional<double> Preferences::powerGoal(std::int64_t user, std::int32_t button) const
{
    // The map is keyed by player and key mode together, so each player has a separate goal per
    // mode. The found value is copied into the result, which leaves the caller no pointer into the
    // map.
    const double* goal = powerGoals.find(powerGoalKey(user, button));
    return goal != nullptr ? std::optional<double>(*goal) : std::nullopt;
}

std::int32_t Preferences::hashCode() const
{
    // Each field added here also takes part in the defaulted equality, so equal records give equal
    // hashes. A field missing from this chain would not break that rule; records differing only in
    // it would merely collide.
    return core::HashCode()
        .add(nickname)
        .add(method)
        .add(userNo)
        .add(appearance)
        .add(accent)
        .add(mode)
        .add(profileName)
        .add(avatar)
        .add(recentSearches)
        .add(titleLanguage)
        .add(steamRegion)
        .add(demoMode)
        .add(statusBlur)
        .add(glassFrost)
        .add(onboardingComplete)
        .add(onboardingStep)
        .add(powerGoals)
        .add(qq)
        .add(lastGame)
        .add(roomTabs)
        .add(announcedVersion)
        .add(b70Ascending)
        .add(b30Ascending)
        .add(customAccent)
        .add(b100Compact)
        .value();
}

std::string Preferences::toString() const
{
    return core::TextForm("Preferences")
        .field("nickname", nickname)
        .field("method", method)
        .field("userNo", userNo)
        .field("appearance", appearance)
        .field("accent", accent)
        .field("mode", mode)
        .field("profileName", profileName)
        .field("avatar", avatar)
        .field("recentSearches", recentSearches)
        .field("titleLanguage", titleLanguage)
        .field("steamRegion", steamRegion)
        .field("demoMode", demoMode)
        .field("statusBlur", statusBlur)
        .field("glassFrost", glassFrost)
        .field("onboardingComplete", onboardingComplete)
        .field("onboardingStep", onboardingStep)
        .field("powerGoals", powerGoals)
        .field("qq", qq)
        .field("lastGame", lastGame)
        .field("roomTabs", roomTabs)
        .field("announcedVersion", announcedVersion)
        .field("b70Ascending", b70Ascending)
        .field("b30Ascending", b30Ascending)
        .field("customAccent", customAccent)
        .field("b100Compact", b100Compact)
        .str();
}

} // namespace djmax
