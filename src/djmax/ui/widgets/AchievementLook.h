#pragma once

#include "ui/motion/Color.h"

#include <string_view>

namespace djmax::ui {

/// How an achievement filter looks: its label, its bright colour (and the deeper one for a
/// light palette), and the part of its picture that serves as its icon.
struct AchievementLook {
    std::string_view label;
    motion::Color bright;
    motion::Color deep;
    std::string_view image;
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;

    /// "mc" (exactly) is MAX COMBO; every other kind is PERFECT PLAY.
    [[nodiscard]] static const AchievementLook& of(std::string_view kind);
    /// The outline and unselected label colour.
    [[nodiscard]] motion::Color tone(bool dark) const { return dark ? bright : deep; }
};

} // namespace djmax::ui
