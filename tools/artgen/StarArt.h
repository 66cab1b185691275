#pragma once

namespace artgen {

class ArtOutput;

/// Draws the level stars "star_nm_0…3" and "star_sc_0…3" (48 × 60): step 0 is an unlit slot.
void drawStars(ArtOutput& out);

} // namespace artgen
