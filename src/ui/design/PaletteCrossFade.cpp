#include "ui/design/PaletteCrossFade.h"

#include "ui/motion/Contrast.h"

namespace design {

namespace {

constexpr float kDarkPanelLuminance = 0.179f;

} // namespace

Palette crossFadePalette(const Palette& target, const PaletteFrame& frame)
{
    Palette palette { target.dark, frame.bg, frame.panel, target.text, target.muted, frame.line, frame.accent,
        target.ink };
    const bool settled = frame.bg == target.bg && frame.panel == target.panel;
    if (!settled) {
        palette.dark = motion::relativeLuminance(frame.panel) < kDarkPanelLuminance;
        const motion::Color contrast = palette.dark ? motion::kWhite : motion::kBlack;
        palette.text = contrast;
        palette.muted = contrast;
        palette.ink = contrast;
    }
    return palette;
}

} // namespace design
