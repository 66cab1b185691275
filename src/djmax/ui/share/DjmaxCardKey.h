#pragma once

#include "djmax/ui/share/DjmaxCardData.h"
#include "ui/cards/CardTheme.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace djmax {
struct AppData;
}

namespace cards {
struct CardChoice;
}

namespace djmax::ui {

/// The text form of everything a player card's picture shows besides its layout: the input, the
/// options, the theme, the QQ number and the background picture's name. Equal texts, equal cards.
[[nodiscard]] std::string djmaxCardKey(const DjmaxCardInput& input, const DjmaxCardOptions& options,
    cards::CardTheme theme, const std::string& qq, const std::optional<std::string>& backgroundFile);

/// The songs a card of key mode `mode` may show, as choices: id the song number, title its name in
/// the title language, subtitle its composer, keywords its other names and its aliases.
[[nodiscard]] std::vector<cards::CardChoice> djmaxSongChoices(
    const AppData& data, std::int32_t mode, const std::map<std::int32_t, std::vector<std::string>>& aliases);

} // namespace djmax::ui
