#pragma once

namespace artgen {

class ArtOutput;

/// Draws the brand pictures: the app icon "export_app_icon" (512 × 512), the game mark
/// "djmax_logo" (560 × 256) and the key art "card_djmax_keyart.webp" (1600 × 900).
void drawBrandArt(ArtOutput& out);

} // namespace artgen
