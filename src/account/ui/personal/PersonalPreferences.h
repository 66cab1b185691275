#pragma once

#include <cstdint>
#include <string>

namespace account::ui::personal {

/// The stored preferences the personal pages show and edit, whatever game's data space keeps them.
/// The room's backend fills every field from its own store; the defaults are only an empty value's.
struct PersonalPreferences {
    /// The player whose records are queried.
    std::string nickname;
    /// "nickname" to query by nickname, "token" with the player's own access token.
    std::string method;
    /// "system", "light" or "dark".
    std::string appearance;
    /// "custom" selects `customAccent`.
    std::string accent;
    /// "#RRGGBB" in upper case.
    std::string customAccent;
    /// The local profile's name and QQ number (empty, or a QQ number).
    std::string profileName;
    std::string qq;
    /// "ko" or "en".
    std::string titleLanguage;
    /// The game the app opened last.
    std::string lastGame;
    bool demoMode = false;
    bool statusBlur = false;
    bool glassFrost = false;
    /// The first-run guide finished, and its step then, 0 to 3.
    bool onboardingComplete = false;
    std::int32_t onboardingStep = 0;

    friend bool operator==(const PersonalPreferences&, const PersonalPreferences&) = default;
};

} // namespace account::ui::personal
