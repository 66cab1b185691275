#pragma once

namespace artgen {

class ArtOutput;

/// Draws the key-mode art: chip backgrounds "mode_bg_<n>b" (480 × 216), titles
/// "mode_title_<n>b" and "…_light" (640 × 240) and the "button_modes" strip (512 × 128).
void drawModeArt(ArtOutput& out);

} // namespace artgen
