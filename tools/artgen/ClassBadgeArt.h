#pragma once

namespace artgen {

class ArtOutput;

/// Draws the 50 DJ CLASS badges ("class_<family>_<stage>.png", 256 × 256).
void drawClassBadges(ArtOutput& out);

} // namespace artgen
