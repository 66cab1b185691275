#pragma once

#include "osu/ui/common/OsuScoresShown.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace osu::ui {

/// Where one page list stood: its first item in view and how far past its top it had scrolled.
struct ListPlace {
    int index = 0;
    double offset = 0;

    bool operator==(const ListPlace&) const = default;
};

/// What the osu! room keeps of itself when it is rebuilt within the same opening of a player
/// graph: its route stack, tab, the about requests it acted on, the selected score (as JSON
/// text with the key of the score view that listed it) and every page list's place.
struct OsuSavedState {
    std::vector<std::string> stack { "home" };
    int tab = 0;
    std::int64_t handledAbout = 0;
    OsuSelectedScore selectedScore;
    std::map<std::string, ListPlace, std::less<>> lists;

    bool operator==(const OsuSavedState&) const = default;
};

} // namespace osu::ui
