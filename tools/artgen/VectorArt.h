#pragma once

namespace artgen {

class ArtOutput;

/// Writes the three vector drawables (24 × 24 viewport XML): "youtube_vector",
/// "bilibili_vector" and "ic_pass_notice".
void drawVectorArt(ArtOutput& out);

} // namespace artgen
