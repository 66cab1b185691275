#pragma once

#include "osu/ui/profilecard/OsuCardRecords.h"

#include "osu/online/OsuRecords.h"

#include "ui/cards/CardLayout.h"
#include "ui/cards/CardTheme.h"
#include "ui/cards/page/CardChoice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace osu::online {
class OfficialImages;
}

namespace osu::ui {

// What the profile card shows, derived from what the user chose and what was fetched: plain
// functions of their arguments, computed again after every change.

/// The background sources: a cover picked from the best scores by the seed, a chosen best score's
/// cover, a beatmap's artwork by id, the imported local picture.
inline constexpr std::string_view kSourceDefault = "default";
inline constexpr std::string_view kSourceBest = "best";
inline constexpr std::string_view kSourceBid = "bid";
inline constexpr std::string_view kSourceLocal = "local";

/// What the user chose on the page; kept while the room lives. `mode` −1 follows the score page.
struct OsuCardSettings {
    cards::CardTheme theme = cards::CardTheme::Tech;
    cards::CardLayout layout = cards::CardLayout::Portrait;
    std::int32_t mode = -1;
    bool showScore = true;
    bool showCover = true;
    bool showDate = false;
    std::int32_t scoreIndex = 0;
    std::string backgroundSource { kSourceDefault };
    std::int32_t backgroundIndex = 0;
    std::string bidText;
    std::int32_t coverSeed = 0;
};

/// One set of fetched data: the key it was fetched for, the player, the best scores (best first),
/// when (or the cached snapshot's update time), the reload request it answered, and whether it is
/// the score page's snapshot kept after a failed fetch.
struct OsuCardFetch {
    std::string key;
    osu::online::OsuPlayer player;
    std::vector<osu::online::OsuScore> scores;
    std::int64_t fetchedAt = 0;
    std::int32_t reload = 0;
    bool cached = false;
};

/// What is made once per score list: the chooser's entries and the distinct default covers.
struct OsuCardLists {
    std::vector<cards::CardChoice> choices;
    std::vector<std::string> defaultCovers;
};

/// Entry i: id i, the map's title, "BP<i+1> · creator · version", keywords the artist; the covers on
/// the official hosts, each once, in order.
[[nodiscard]] OsuCardLists osuCardLists(
    const std::vector<osu::online::OsuScore>& scores, const osu::online::OfficialImages& hosts);

/// What the card's derivation reads besides the settings.
struct OsuCardFacts {
    const OsuCardFetch* fetch = nullptr;
    std::string fetchKey;
    std::int32_t ruleset = 0;
    std::optional<std::string> bidArtwork;
    std::optional<std::string> backgroundFile;
    std::int32_t reloadRequest = 0;
    bool fetchLoading = false;
    bool bidLoading = false;
    bool backgroundLoaded = false;
    bool backgroundImporting = false;
};

/// The card as the page and the export session see it.
struct OsuCardDerived {
    bool ready = false;
    std::int32_t chosenIndex = 0;
    /// Into the fetch's scores; null without scores.
    const osu::online::OsuScore* representative = nullptr;
    std::optional<std::string> artwork;
    OsuCardOptions options;
    std::optional<OsuCardInput> input;
    /// The text of everything the picture shows besides its layout; none until ready.
    std::optional<std::string> renderKey;
    bool canRender = false;
};

[[nodiscard]] OsuCardDerived deriveOsuCard(const OsuCardSettings& settings, const OsuCardFacts& facts,
    const OsuCardLists& lists, const osu::online::OfficialImages& hosts);

/// The ruleset the card shows: `mode` when it is 0 or more (outside 0..3 osu), else the score page's.
[[nodiscard]] osu::online::Ruleset cardRuleset(std::int32_t mode, osu::online::Ruleset scorePage);

/// "<authorization key>:<ruleset's API name>".
[[nodiscard]] std::string cardFetchKey(std::string_view authKey, osu::online::Ruleset ruleset);

/// What the beatmap id field keeps of an edit: its decimal digits of any script, in order, at most
/// the first 18 (UTF-16 units).
[[nodiscard]] std::string bidDigits(std::string_view text);

/// The id a bid text names: the text trimmed and read in base 10 (digits of any script), when it is
/// above 0; none otherwise.
[[nodiscard]] std::optional<std::int64_t> bidNumber(std::string_view text);

/// The cover of the score at `index`, on the official hosts; none off the list.
[[nodiscard]] std::optional<std::string> bestCover(
    const std::vector<osu::online::OsuScore>& scores, std::int32_t index, const osu::online::OfficialImages& hosts);

} // namespace osu::ui
