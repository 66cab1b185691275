#pragma once

#include "djmax/data/DataTexts.h"

#include "djmax/data/PowerGoals.h"

#include "core/record/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace djmax {

/// The DJMAX module's settings of one data space, as read from its preference file. A record built
/// with no arguments equals the one read from an empty file.
struct Preferences {
    /// The player whose records are queried on the archive service.
    std::string nickname;
    /// "nickname" to query by nickname, "token" with the player's own access token.
    std::string method = "nickname";
    /// The player's number on the archive service; 0 while not known.
    std::int64_t userNo = 0;
    std::string appearance = "system";
    /// "custom" selects `customAccent`.
    std::string accent = "silver";
    /// The key mode the screens show.
    std::int32_t mode = 4;
    std::string profileName = std::string(texts::kDefaultProfileName);
    /// The legacy avatar entry, removed at start.
    std::string avatar;
    /// Newest first.
    std::vector<std::string> recentSearches;
    /// "ko" or "en".
    std::string titleLanguage = "ko";
    std::string steamRegion = "cn";
    bool demoMode = false;
    bool statusBlur = true;
    bool glassFrost = true;
    bool onboardingComplete = false;
    /// 0 to 3.
    std::int32_t onboardingStep = 0;
    PowerGoals powerGoals;
    /// A QQ number, or empty.
    std::string qq;
    std::string lastGame = "djmax";
    /// Game id to tab index (0 to 9).
    core::OrderedMap<std::string, std::int32_t> roomTabs;
    std::string announcedVersion;
    bool b70Ascending = false;
    bool b30Ascending = false;
    /// "#RRGGBB" in upper case.
    std::string customAccent = "#D8DFEC";
    bool b100Compact = false;

    /// The goal of player `user` in key mode `button`, if one is set; neither argument is checked.
    [[nodiscard]] std::optional<double> powerGoal(std::int64_t user, std::int32_t button) const;

    [[nodiscard]] bool operator==(const Preferences&) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    /// "Preferences(nickname=…, method=…, …, b100Compact=…)", every field in declaration order.
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
