#include "ui/design/PaletteCrossFade.h"
#include "ui/motion/Contrast.h"

#include <gtest/gtest.h>

namespace design {
namespace {

const Palette kLight = paletteFor(false, "pink", "");

PaletteFrame midFade(motion::Color panel)
{
    return { motion::Color::rgb(0x808080), panel, motion::Color::rgb(0x999999), motion::Color::rgb(0xF2A7BD) };
}

TEST(PaletteCrossFade, MidFadeTextFlipsAtPanelLuminance0179)
{
    ASSERT_LT(motion::relativeLuminance(motion::Color::rgb(0x757575)), 0.179f);
    ASSERT_GT(motion::relativeLuminance(motion::Color::rgb(0x767676)), 0.179f);

    const Palette overDark = crossFadePalette(kLight, midFade(motion::Color::rgb(0x757575)));
    EXPECT_TRUE(overDark.dark);
    EXPECT_EQ(overDark.text, motion::kWhite);
    EXPECT_EQ(overDark.muted, motion::kWhite);
    EXPECT_EQ(overDark.ink, motion::kWhite);

    const Palette overLight = crossFadePalette(kLight, midFade(motion::Color::rgb(0x767676)));
    EXPECT_FALSE(overLight.dark);
    EXPECT_EQ(overLight.text, motion::kBlack);
    EXPECT_EQ(overLight.muted, motion::kBlack);
    EXPECT_EQ(overLight.ink, motion::kBlack);
}

TEST(PaletteCrossFade, CarriesTheAnimatedColoursThrough)
{
    const PaletteFrame frame = midFade(motion::Color::rgb(0x404040));
    const Palette palette = crossFadePalette(kLight, frame);
    EXPECT_EQ(palette.bg, frame.bg);
    EXPECT_EQ(palette.panel, frame.panel);
    EXPECT_EQ(palette.line, frame.line);
    EXPECT_EQ(palette.accent, frame.accent);
}

TEST(PaletteCrossFade, TakesTheTargetOnceBackgroundAndPanelArrive)
{
    // Line and accent may still be moving; only bg and panel decide.
    const Palette settled
        = crossFadePalette(kLight, { kLight.bg, kLight.panel, motion::Color::rgb(0x999999), kLight.accent });
    EXPECT_EQ(settled.dark, kLight.dark);
    EXPECT_EQ(settled.text, kLight.text);
    EXPECT_EQ(settled.muted, kLight.muted);
    EXPECT_EQ(settled.ink, kLight.ink);
    EXPECT_EQ(settled.line, motion::Color::rgb(0x999999));

    EXPECT_EQ(crossFadePalette(kLight, { kLight.bg, kLight.panel, kLight.line, kLight.accent }), kLight);
}

} // namespace
} // namespace design
