/*
 * Turns the loosely typed contents of a preference file into a Preferences record, field by field.
 * Each lookup asks for one value kind, and a missing key or another kind gives the fallback.
 * Fields with a restricted form are then checked again, since the file may hold values that did
 * not pass through a checking writer. Room tabs have one key per game, so they are gathered by a
 * pass over all entries.
 */
#include "djmax/data/PreferenceReader.h"

#include "djmax/data/PreferenceMap.h"
#include "djmax/data/PreferenceRules.h"
#include "djmax/data/Preferences.h"

#include "core/text/Whitespace.h"

#include <algorithm>
#include <array>

namespace djmax {

namespace {

constexpr std::string_view kTabPrefix = "tab:";

// The region codes of the Steam store table; the reader only asks whether a code is one of them.
bool isSteamRegionCode(std::string_view code)
{
    constexpr std::array<std::string_view, 6> codes { "cn", "hk", "tw", "jp", "kr", "us" };
    return std::ranges::find(codes, code) != codes.end();
}

// Splits at line breaks and drops blank pieces: "a\n\nb" gives "a" and "b". At the last piece find
// returns npos, which min turns into the text's size; start then becomes size + 1 and ends the
// loop.
std::vector<std::string> searchesOf(std::string_view text)
{
    std::vector<std::string> searches;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (!core::text::isBlank(piece)) {
            searches.emplace_back(piece);
        }
        start = end + 1;
    }
    return searches;
}

} // namespace

Preferences readPreferences(const PreferenceMap& contents)
{
    const Preferences defaults;
    const auto text = [&](std::string_view key, const std::string& fallback) {
        return contents.get<std::string>(key).value_or(fallback);
    };
    const auto flag = [&](std::string_view key, bool fallback) { return contents.get<bool>(key).value_or(fallback); };

    Preferences preferences;
    preferences.nickname = text("nickname", defaults.nickname);
    preferences.method = text("method", defaults.method);
    preferences.userNo = contents.get<std::int64_t>("userNo").value_or(defaults.userNo);
    preferences.appearance = text("appearance", defaults.appearance);
    preferences.accent = text("accent", defaults.accent);
    preferences.mode = contents.get<std::int32_t>("mode").value_or(defaults.mode);
    preferences.profileName = text("profileName", defaults.profileName);
    preferences.avatar = text("avatar", defaults.avatar);
    preferences.recentSearches = searchesOf(text("searches", ""));
    const std::string language = text("titleLanguage", defaults.titleLanguage);
    // Any text but "ko" or "en" falls back to the default, so code using the record need not
    // handle unknown languages.
    preferences.titleLanguage = language == "ko" || language == "en" ? language : defaults.titleLanguage;
    const std::string region = text("steamRegion", defaults.steamRegion);
    preferences.steamRegion = isSteamRegionCode(region) ? region : defaults.steamRegion;
    preferences.demoMode = flag("demoMode", defaults.demoMode);
    preferences.statusBlur = flag("statusBlur", defaults.statusBlur);
    preferences.glassFrost = flag("glassFrost", defaults.glassFrost);
    preferences.onboardingComplete = flag("onboardingComplete", defaults.onboardingComplete);
    // Out-of-range steps are pulled to the nearest end and not reset: a stored 7 reads as 3, and
    // -1 as 0.
    preferences.onboardingStep = std::clamp(contents.get<std::int32_t>("onboardingStep").value_or(0), 0, 3);
    const std::optional<std::string> goals = contents.get<std::string>("powerGoals");
    // The view points into `goals`, which therefore has to stay alive during the call.
    preferences.powerGoals = parsePowerGoals(goals ? std::optional<std::string_view>(*goals) : std::nullopt);
    const std::string qq = text("qq", "");
    preferences.qq = isQqNumber(qq) ? qq : defaults.qq;
    const std::string lastGame = text("lastGame", defaults.lastGame);
    preferences.lastGame = isGameId(lastGame) ? lastGame : defaults.lastGame;
    for (const auto& [key, value] : contents.entries()) {
        if (!key.starts_with(kTabPrefix)) {
            continue;
        }
        // "tab:osu" holding an int32 3 becomes the tab 3 of "osu". A bare "tab:" leaves an empty
        // id, which isGameId rejects, and an int64 3 is skipped because its kind is wrong.
        const std::string game = key.substr(kTabPrefix.size());
        const std::int32_t* tab = std::get_if<std::int32_t>(&value);
        if (isGameId(game) && tab != nullptr && *tab >= 0 && *tab <= 9) {
            preferences.roomTabs.insertOrAssign(game, *tab);
        }
    }
    preferences.announcedVersion = text("announcedVersion", defaults.announcedVersion);
    preferences.b70Ascending = flag("b70Ascending", defaults.b70Ascending);
    preferences.b30Ascending = flag("b30Ascending", defaults.b30Ascending);
    // The stored text is normalised again on reading, so "ff8800" comes out as "#FF8800" whichever
    // way it was written.
    preferences.customAccent = normalizeHexColor(text("customAccent", "")).value_or(defaults.customAccent);
    preferences.b100Compact = flag("b100Compact", defaults.b100Compact);
    return preferences;
}

} // namespace djmax
