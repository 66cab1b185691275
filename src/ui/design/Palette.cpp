#include "ui/design/Palette.h"

#include "ui/motion/Contrast.h"
#include "ui/motion/HexColor.h"

#include <charconv>

namespace design {

namespace {

struct Accent {
    motion::Color accent;
    motion::Color darkInk;
    motion::Color lightInk;
};

constexpr Accent kSilver { motion::Color::rgb(0xD8DFEC), motion::Color::rgb(0xD8DFEC), motion::Color::rgb(0x50627C) };
constexpr Accent kPink { motion::Color::rgb(0xF2A7BD), motion::Color::rgb(0xF2A7BD), motion::Color::rgb(0x9F3259) };
constexpr Accent kGold { motion::Color::rgb(0xEDC04C), motion::Color::rgb(0xEDC04C), motion::Color::rgb(0x8A660A) };

constexpr motion::Color kLightBackground = motion::Color::rgb(0xF3F5FA);

const Accent& namedAccent(std::string_view name)
{
    if (name == "pink") {
        return kPink;
    }
    if (name == "silver") {
        return kSilver;
    }
    return kGold;
}

} // namespace

std::string Palette::toString() const
{
    return "Palette(dark=" + std::string(dark ? "true" : "false") + ", bg=" + bg.toString()
        + ", panel=" + panel.toString() + ", text=" + text.toString() + ", muted=" + muted.toString()
        + ", line=" + line.toString() + ", accent=" + accent.toString() + ", ink=" + ink.toString() + ")";
}

Palette paletteFor(bool dark, std::string_view accent, std::string_view customAccent)
{
    Palette palette = dark
        ? Palette { true, motion::Color::rgb(0x050505), motion::Color::rgb(0x141414), motion::Color::rgb(0xF2F6FF),
              motion::Color::rgb(0xADB9CF), motion::Color::rgb(0x343434), {}, {} }
        : Palette { false, kLightBackground, motion::Color::rgb(0xFFFFFF), motion::Color::rgb(0x10233F),
              motion::Color::rgb(0x50627C), motion::Color::rgb(0xD9DFEB), {}, {} };

    if (accent == "custom") {
        if (const auto normalized = motion::normalizeHexColor(customAccent)) {
            std::uint32_t rgb = 0;
            std::from_chars(normalized->data() + 1, normalized->data() + normalized->size(), rgb, 16);
            const motion::Color custom = motion::Color::rgb(rgb);
            palette.accent = motion::ensureContrast(custom, kOnAccent, true);
            palette.ink = dark ? palette.accent : motion::ensureContrast(custom, kLightBackground, false);
            return palette;
        }
    }
    const Accent& chosen = namedAccent(accent);
    palette.accent = chosen.accent;
    palette.ink = dark ? chosen.darkInk : chosen.lightInk;
    return palette;
}

Palette defaultPalette()
{
    // Every theme without a provider reads it, so it is worked out once.
    static const Palette palette = paletteFor(true, "silver", "#D8DFEC");
    return palette;
}

} // namespace design

std::size_t std::hash<design::Palette>::operator()(const design::Palette& palette) const noexcept
{
    std::size_t seed = palette.dark ? 1u : 0u;
    for (const auto color :
        { palette.bg, palette.panel, palette.text, palette.muted, palette.line, palette.accent, palette.ink }) {
        seed = seed * 31u + color.argb;
    }
    return seed;
}
