/*
 * Builds the theme's colours from a dark flag and an accent choice. paletteFor() starts with fixed
 * base colours, then fills accent and ink from a valid custom colour or from a named set.
 * defaultPalette() keeps one such result, and the hash lets palettes serve as keys in unordered
 * containers.
 */
#include "djmax/ui/design/Palette.h"

#include "djmax/ui/design/Contrast.h"
#include "djmax/ui/design/HexColor.h"

#include <charconv>

namespace djmax::ui {

namespace {

// An accent colour with the ink that goes with it on dark and on light backgrounds. The named sets
// reuse the accent as dark ink and take a deeper shade for light.
struct Accent {
    Color accent;
    Color darkInk;
    Color lightInk;
};

constexpr Accent kSilver{Color::rgb(0xD8DFEC), Color::rgb(0xD8DFEC), Color::rgb(0x50627C)};
constexpr Accent kPink{Color::rgb(0xF2A7BD), Color::rgb(0xF2A7BD), Color::rgb(0x9F3259)};
constexpr Accent kGold{Color::rgb(0xEDC04C), Color::rgb(0xEDC04C), Color::rgb(0x8A660A)};

// Serves as the light background and as the reference for custom ink, so the two cannot drift
// apart.
constexpr Color kLightBackground = Color::rgb(0xF3F5FA);

const Accent& namedAccent(std::string_view name)
{
    if (name == "pink") {
        return kPink;
    }
    if (name == "silver") {
        return kSilver;
    }
    // Gold is the fallback for any other name, including "custom" when its colour could not be
    // read.
    return kGold;
}

} // namespace

std::string Palette::toString() const
{
    return "Palette(dark=" + std::string(dark ? "true" : "false") + ", bg=" + bg.toString() + ", panel="
        + panel.toString() + ", text=" + text.toString() + ", muted=" + muted.toString() + ", line="
        + line.toString() + ", accent=" + accent.toString() + ", ink=" + ink.toString() + ")";
}

Palette paletteFor(bool dark, std::string_view accent, std::string_view customAccent)
{
    // The last two colours, accent and ink, stay empty here and are filled on both paths below.
    Palette palette = dark
        ? Palette{true, Color::rgb(0x050505), Color::rgb(0x141414), Color::rgb(0xF2F6FF), Color::rgb(0xADB9CF),
              Color::rgb(0x343434), {}, {}}
        : Palette{false, kLightBackground, Color::rgb(0xFFFFFF), Color::rgb(0x10233F), Color::rgb(0x50627C),
              Color::rgb(0xD9DFEB), {}, {}};

    if (accent == "custom") {
        if (const auto normalized = normalizeHexColor(customAccent)) {
            std::uint32_t rgb = 0;
            // Skips the leading sign, which from_chars does not accept: "#D8DFEC" is read from the
            // D and gives 0xD8DFEC.
            std::from_chars(normalized->data() + 1, normalized->data() + normalized->size(), rgb, 16);
            const Color custom = Color::rgb(rgb);
            palette.accent = ensureContrast(custom, kOnAccent, true);
            // In the light theme the ink is worked out from the custom colour itself, not from the
            // accent already adjusted for kOnAccent.
            palette.ink = dark ? palette.accent : ensureContrast(custom, kLightBackground, false);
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

} // namespace djmax::ui

std::size_t std::hash<djmax::ui::Palette>::operator()(const djmax::ui::Palette& palette) const noexcept
{
    std::size_t seed = palette.dark ? 1u : 0u;
    for (const auto color : {palette.bg, palette.panel, palette.text, palette.muted, palette.line, palette.accent,
             palette.ink}) {
        // Order counts, so swapping two different colours usually changes the hash. A dark palette
        // starts at 1, and its first step gives 31 + bg.argb; unsigned overflow simply wraps.
        seed = seed * 31u + color.argb;
    }
    return seed;
}
