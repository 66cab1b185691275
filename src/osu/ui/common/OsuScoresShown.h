#pragma once

#include <optional>
#include <string>

namespace osu::ui {

/// The score open on the osu! room's score detail page ("score-detail"), as the room keeps it with
/// where it stands, so that a room rebuilt on that page shows it again: the score as JSON text
/// (none for no score) and the key of the score view that listed it.
struct OsuSelectedScore {
    std::optional<std::string> json;
    std::string authKey;

    bool operator==(const OsuSelectedScore&) const = default;
};

/// What the osu! room's scores tab shows, as its screen tells the room: the ruleset of the score
/// view on screen (0 to 3), its key and whether it refreshes its list.
struct OsuScoresShown {
    int ruleset = 0;
    std::string authKey;
    bool refreshing = false;

    bool operator==(const OsuScoresShown&) const = default;
};

} // namespace osu::ui
