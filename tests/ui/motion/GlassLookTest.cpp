#include "ui/motion/GlassLook.h"
#include "ui/motion/Contrast.h"

#include <gtest/gtest.h>

namespace motion {
namespace {

TEST(GlassLookTest, TheBackdropLimitKeepsTheLeastReadableTextAtItsContrast)
{
    const Color muted = Color::rgb(0x50627C);
    const Color ink = Color::rgb(0x8A660A);
    const Color text = Color::rgb(0x10233F);
    const float floor = GlassLook::backdropLimit(false, muted, ink, text);
    // The lightest of the three, the ink, decides: a surface of that luminance reads at the contrast.
    EXPECT_NEAR((floor + 0.05f) / (relativeLuminance(ink) + 0.05f), GlassLook::kTextContrast, 1e-4f);
    EXPECT_GT((floor + 0.05f) / (relativeLuminance(muted) + 0.05f), GlassLook::kTextContrast);

    const Color lightMuted = Color::rgb(0xADB9CF);
    const float ceiling = GlassLook::backdropLimit(true, lightMuted, Color::rgb(0xEDC04C), Color::rgb(0xF2F6FF));
    EXPECT_NEAR((relativeLuminance(lightMuted) + 0.05f) / (ceiling + 0.05f), GlassLook::kTextContrast, 1e-4f);

    EXPECT_EQ(GlassLook::backdropLimit(false, kWhite, kWhite, kWhite), 1.0f) << "held to [0, 1]";
    EXPECT_EQ(GlassLook::backdropLimit(true, kBlack, kBlack, kBlack), 0.0f);
}

} // namespace
} // namespace motion
