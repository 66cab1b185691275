#pragma once

namespace artgen {

class ArtOutput;

/// Draws the MAX COMBO and PERFECT PLAY art: the emblems "detail_achievement_mc/pp"
/// (256 × 256) and the banners "achievement_mc/pp" (1024 × 224) whose emblem lies exactly
/// in the rectangle that the filter chips cut out.
void drawAchievements(ArtOutput& out);

} // namespace artgen
