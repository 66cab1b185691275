#pragma once

#include "ui/motion/Color.h"

namespace djmax::ui {

/// The four colours of the player radar's data polygon for a palette.
struct PlayerRadarFill {
    motion::Color inner;
    motion::Color middle;
    motion::Color outer;
    motion::Color outline;

    [[nodiscard]] bool operator==(const PlayerRadarFill&) const = default;
};

/// Dark: accent 40 % towards white, accent, accent 40 % towards black, accent. Light: accent, accent
/// 45 % towards ink, ink, ink. Blends run in Oklab.
[[nodiscard]] PlayerRadarFill playerRadarFill(bool dark, motion::Color accent, motion::Color ink);

} // namespace djmax::ui
