#pragma once

#include "ui/motion/ContentTransform.h"

#include <string_view>

namespace osu::ui {

/// How one page of the osu! room gives way to the next, and whether the score card that opened
/// the score detail morphs between its place in the list and the whole page meanwhile.
struct OsuPageChange {
    motion::ContentTransform transform;
    bool cardMorph = false;

    friend bool operator==(const OsuPageChange&, const OsuPageChange&) = default;
};

/// The change from page `from` to page `to`: none under reduced motion or a back gesture; between
/// the scores tab ("home") and "score-detail" while the tapped card stands for the page
/// (`cardShared`), a cross-fade (the new page in over 220 ms, the old one out over 160 ms, on the
/// standard curve) under which the card morphs; otherwise the page motion. The deeper page is
/// drawn above.
[[nodiscard]] OsuPageChange osuPageChange(
    std::string_view from, std::string_view to, bool reduced, bool gesture, bool cardShared);

/// How long the card's bounds take to morph, on the standard curve.
inline constexpr int kCardMorphMillis = 360;

} // namespace osu::ui
