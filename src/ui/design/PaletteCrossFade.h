#pragma once

#include "ui/design/Palette.h"

namespace design {

/// The animated colours of a palette cross-fade at one frame.
struct PaletteFrame {
    motion::Color bg;
    motion::Color panel;
    motion::Color line;
    motion::Color accent;
};

/// The palette to show while bg, panel, line and accent move toward `target`: until bg and
/// panel have arrived, text, muted and ink are white over a panel darker than luminance
/// 0.179 and black over a lighter one, so text stays readable mid-fade.
[[nodiscard]] Palette crossFadePalette(const Palette& target, const PaletteFrame& frame);

} // namespace design
