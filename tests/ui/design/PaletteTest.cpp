/*
 * Checks what paletteFor makes of a theme flag, an accent name and a custom colour text. A table
 * of cases pins the accent and ink for the named accents and for the inputs that fall back to
 * gold. Separate tests then cover the base colours, which depend on the theme and not on the
 * accent, and custom colours, whose adjusted shades are checked by contrast and luminance. The
 * last ones cover the default palette and Palette as a value that can be compared, hashed and
 * printed. The tests share no state, so their order does not matter.
 */
#include "ui/design/Palette.h"
#include "ui/motion/Contrast.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace design {
namespace {

// One row: the three arguments of paletteFor, then the accent and ink it must give, written as
// 0xRRGGBB.
struct AccentCase {
    bool dark;
    const char* accent;
    const char* custom;
    std::uint32_t accentRgb;
    std::uint32_t inkRgb;

    // GoogleTest finds this by argument-dependent lookup and prints a failing row with it. The
    // quotes keep an empty name or text visible in that output.
    friend void PrintTo(const AccentCase& c, std::ostream* out)
    {
        *out << (c.dark ? "dark " : "light ") << "\"" << c.accent << "\" \"" << c.custom << "\"";
    }
};

class PaletteAccents : public ::testing::TestWithParam<AccentCase> { };

TEST_P(PaletteAccents, PicksAccentAndInkByNameAndTheme)
{
    const AccentCase& c = GetParam();
    const Palette palette = paletteFor(c.dark, c.accent, c.custom);
    EXPECT_EQ(palette.accent, motion::Color::rgb(c.accentRgb)) << palette.toString();
    // Dark rows expect the ink to equal the accent, while light rows expect a darker ink beside
    // the same accent: silver stays 0xD8DFEC but its ink becomes 0x50627C.
    EXPECT_EQ(palette.ink, motion::Color::rgb(c.inkRgb)) << palette.toString();
}

INSTANTIATE_TEST_SUITE_P(Names, PaletteAccents,
    ::testing::Values(AccentCase { true, "silver", "", 0xD8DFEC, 0xD8DFEC },
        AccentCase { false, "silver", "", 0xD8DFEC, 0x50627C }, AccentCase { true, "pink", "", 0xF2A7BD, 0xF2A7BD },
        AccentCase { false, "pink", "", 0xF2A7BD, 0x9F3259 }, AccentCase { true, "gold", "", 0xEDC04C, 0xEDC04C },
        AccentCase { false, "gold", "", 0xEDC04C, 0x8A660A },
        // Unknown and differently cased names are gold, and so is an unreadable custom colour.
        AccentCase { true, "Silver", "", 0xEDC04C, 0xEDC04C }, AccentCase { false, "", "", 0xEDC04C, 0x8A660A },
        AccentCase { true, "custom", "zz", 0xEDC04C, 0xEDC04C }, AccentCase { false, "custom", "", 0xEDC04C, 0x8A660A },
        // A custom text counts only with the name "custom".
        AccentCase { true, "pink", "#123456", 0xF2A7BD, 0xF2A7BD }));

TEST(PaletteBase, ThemesShareBaseColoursAcrossAccents)
{
    // "custom" is in the list with a readable colour, so an accent taken from the user's text must
    // leave the base colours alone too.
    for (const char* accent : { "silver", "pink", "gold", "custom" }) {
        const Palette dark = paletteFor(true, accent, "#336699");
        EXPECT_TRUE(dark.dark);
        EXPECT_EQ(dark.bg, motion::Color::rgb(0x050505));
        EXPECT_EQ(dark.panel, motion::Color::rgb(0x141414));
        EXPECT_EQ(dark.text, motion::Color::rgb(0xF2F6FF));
        EXPECT_EQ(dark.muted, motion::Color::rgb(0xADB9CF));
        EXPECT_EQ(dark.line, motion::Color::rgb(0x343434));

        const Palette light = paletteFor(false, accent, "#336699");
        EXPECT_FALSE(light.dark);
        EXPECT_EQ(light.bg, motion::Color::rgb(0xF3F5FA));
        EXPECT_EQ(light.panel, motion::Color::rgb(0xFFFFFF));
        EXPECT_EQ(light.text, motion::Color::rgb(0x10233F));
        EXPECT_EQ(light.muted, motion::Color::rgb(0x50627C));
        EXPECT_EQ(light.line, motion::Color::rgb(0xD9DFEB));
    }
}

TEST(PaletteCustomAccent, NormalisesTextAndKeepsAReadableColour)
{
    // Spaces around the text and lower-case digits are accepted, and a colour this pale comes
    // through unchanged.
    const Palette dark = paletteFor(true, "custom", "  #d8dfec ");
    EXPECT_EQ(dark.accent, motion::Color::rgb(0xD8DFEC));
    EXPECT_EQ(dark.ink, dark.accent);

    const Palette light = paletteFor(false, "custom", "  #d8dfec ");
    EXPECT_EQ(light.accent, motion::Color::rgb(0xD8DFEC));
    // 0xF3F5FA is the light theme's background, and 4.5 is the WCAG AA minimum for normal text.
    // The exact ink is left open: it only has to be readable and darker than the accent.
    EXPECT_GE(motion::contrastRatio(light.ink, motion::Color::rgb(0xF3F5FA)), 4.5f);
    EXPECT_LT(motion::relativeLuminance(light.ink), motion::relativeLuminance(light.accent));
}

TEST(PaletteCustomAccent, LightensADeepColourAgainstNavyAndMatchesInkOnDark)
{
    const Palette dark = paletteFor(true, "custom", "#1A237E");
    EXPECT_NE(dark.accent, motion::Color::rgb(0x1A237E));
    // 0x10233F is the navy that the light theme uses for text. A deep accent is lightened until it
    // stands out from that navy, so the palette does not return the colour asked for.
    EXPECT_GE(motion::contrastRatio(dark.accent, motion::Color::rgb(0x10233F)), 4.5f);
    EXPECT_GT(motion::relativeLuminance(dark.accent), motion::relativeLuminance(motion::Color::rgb(0x1A237E)));
    EXPECT_EQ(dark.ink, dark.accent);
    // The lightening does not depend on the theme, so both themes share one accent.
    EXPECT_EQ(paletteFor(false, "custom", "#1A237E").accent, dark.accent);
}

TEST(PaletteDefaults, AreSilverOnTheDarkTheme)
{
    EXPECT_EQ(defaultPalette(), paletteFor(true, "silver", "#D8DFEC"));
    EXPECT_EQ(defaultPalette().accent, motion::Color::rgb(0xD8DFEC));
}

TEST(PaletteValue, EqualityHashAndText)
{
    const Palette a = paletteFor(true, "pink", "");
    Palette b = a;
    EXPECT_EQ(a, b);
    // Equal palettes must hash alike for the set below to find duplicates. Unequal ones may
    // collide, so no test demands different hashes.
    EXPECT_EQ(std::hash<Palette>()(a), std::hash<Palette>()(b));
    b.ink = motion::Color::rgb(0x000000);
    EXPECT_NE(a, b);
    // Starts from an equal copy again, so that the dark flag is the only difference in the next
    // check.
    b = a;
    b.dark = false;
    EXPECT_NE(a, b);

    // Three entries, of which a appears twice, leave two.
    std::unordered_set<Palette> set { a, paletteFor(false, "pink", ""), a };
    EXPECT_EQ(set.size(), 2u);

    EXPECT_EQ(paletteFor(false, "silver", "").toString(),
        "Palette(dark=false, bg=#fff3f5fa, panel=#ffffffff, text=#ff10233f, muted=#ff50627c, line=#ffd9dfeb, "
        "accent=#ffd8dfec, ink=#ff50627c)");
}

} // namespace
} // namespace design
