#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace osu::online {
struct OsuPlayer;
struct OsuScore;
} // namespace osu::online

namespace osu::ui {

/// One best score as the profile card prints it. `index` is its place in the fetched best list
/// (printed as "#" and index + 1); `mode` a ruleset index 0 to 3.
struct OsuCardScore {
    std::int32_t index = 0;
    std::string title;
    std::string artist;
    std::string creator;
    std::string version;
    std::optional<double> stars;
    std::optional<double> pp;
    std::optional<double> accuracy;
    std::optional<std::int64_t> combo;
    std::string grade;
    std::vector<std::string> mods;
    std::int32_t mode = 0;

    friend bool operator==(const OsuCardScore&, const OsuCardScore&);
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

/// The player's public figures in one mode, with the representative score (present whenever one
/// is chosen, drawn or not). `queriedAt` is when the figures were fetched (epoch milliseconds), or
/// the update time of the cached snapshot they came from; never a play time.
struct OsuCardInput {
    std::int64_t user = 0;
    std::string name;
    std::optional<std::string> country;
    std::int32_t mode = 0;
    std::optional<double> pp;
    std::optional<std::int64_t> rank;
    std::optional<std::int64_t> countryRank;
    std::optional<double> accuracy;
    std::optional<std::int64_t> plays;
    std::optional<double> rankPercent;
    std::int64_t queriedAt = 0;
    std::optional<OsuCardScore> score;

    friend bool operator==(const OsuCardInput&, const OsuCardInput&);
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

/// Which optional blocks the card draws: the score panel, a background picture, the data date.
struct OsuCardOptions {
    bool score = true;
    bool cover = true;
    bool date = false;

    friend bool operator==(const OsuCardOptions&, const OsuCardOptions&) = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

/// A score's mod text split at blanks, empty pieces dropped, in the text's order: "HD  DT" gives
/// [HD, DT], a blank text none.
[[nodiscard]] std::vector<std::string> cardMods(std::string_view mods);

/// The card's score of `score` at place `index` of the best list: its map's texts and stars, its
/// figures, its mods; its own mode when that is 0 to 3, else `cardMode`.
[[nodiscard]] OsuCardScore cardScoreOf(const osu::online::OsuScore& score, std::int32_t index, std::int32_t cardMode);

/// The card's input of `player` in ruleset `mode`, fetched at `queriedAt`, with `score`.
[[nodiscard]] OsuCardInput cardInputOf(
    const osu::online::OsuPlayer& player, std::int32_t mode, std::int64_t queriedAt, std::optional<OsuCardScore> score);

} // namespace osu::ui
