#include "ui/motion/Contrast.h"
#include "ui/motion/Oklab.h"

#include <gtest/gtest.h>

namespace motion {
namespace {

constexpr Color kNavy = Color::rgb(0x10233F);
constexpr Color kLightBg = Color::rgb(0xF3F5FA);

TEST(OklabInterpolation, EndsAtBothColoursAndClampsTheFraction)
{
    for (const Color from : { Color::rgb(0x10233F), Color::rgb(0xEDC04C), Color { 0x80FF0000u }, kTransparent }) {
        const Color to = Color::rgb(0xF2A7BD);
        EXPECT_EQ(lerpColor(from, to, 0.0f), from) << from.toString();
        EXPECT_EQ(lerpColor(from, to, 1.0f), to) << from.toString();
        EXPECT_EQ(lerpColor(from, to, -0.5f), from) << from.toString();
        EXPECT_EQ(lerpColor(from, to, 1.5f), to) << from.toString();
    }
}

TEST(OklabInterpolation, HalfwayFromBlackToWhiteIsPerceptualMidGrey)
{
    // Oklab lightness 0.5 is linear light 0.125, not the sRGB midpoint #808080.
    EXPECT_EQ(lerpColor(kBlack, kWhite, 0.5f), Color::rgb(0x636363));
}

TEST(OklabInterpolation, InterpolatesAlphaLinearly)
{
    EXPECT_EQ(lerpColor(kWhite.withAlpha(0.0f), kWhite, 0.5f).alpha(), 128);
}

TEST(Contrast, LuminanceAndRatioFollowWcag)
{
    EXPECT_FLOAT_EQ(relativeLuminance(kWhite), 1.0f);
    EXPECT_FLOAT_EQ(relativeLuminance(kBlack), 0.0f);
    EXPECT_NEAR(relativeLuminance(Color::rgb(0x808080)), 0.21586f, 1e-4f);
    EXPECT_FLOAT_EQ(contrastRatio(kBlack, kWhite), 21.0f);
    EXPECT_FLOAT_EQ(contrastRatio(kWhite, kBlack), 21.0f);
    EXPECT_NEAR(contrastRatio(Color::rgb(0xD8DFEC), kNavy), 11.757f, 1e-3f);
}

TEST(Contrast, ReadableColourComesBackUnchanged)
{
    EXPECT_EQ(ensureContrast(Color::rgb(0xD8DFEC), kNavy, true), Color::rgb(0xD8DFEC));
    EXPECT_EQ(ensureContrast(Color::rgb(0x10233F), kLightBg, false), Color::rgb(0x10233F));
}

struct ContrastCase {
    Color color;
    Color against;
    bool lighten;

    friend void PrintTo(const ContrastCase& c, std::ostream* out)
    {
        *out << c.color.toString() << (c.lighten ? " lighter against " : " darker against ") << c.against.toString();
    }
};

class ContrastRepair : public ::testing::TestWithParam<ContrastCase> { };

TEST_P(ContrastRepair, MixesJustFarEnoughTowardWhiteOrBlack)
{
    const auto [color, against, lighten] = GetParam();
    ASSERT_LT(contrastRatio(color, against), 4.5f);
    const Color repaired = ensureContrast(color, against, lighten);
    EXPECT_GE(contrastRatio(repaired, against), 4.5f);
    // The bisection stops at the first passing step, well short of pure white or black.
    EXPECT_LT(contrastRatio(repaired, against), 4.7f);
    const float before = relativeLuminance(color);
    const float after = relativeLuminance(repaired);
    EXPECT_TRUE(lighten ? after > before : after < before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContrastRepair,
    ::testing::Values(ContrastCase { Color::rgb(0x1A237E), kNavy, true },
        ContrastCase { Color::rgb(0x000000), kNavy, true }, ContrastCase { Color::rgb(0xD8DFEC), kLightBg, false },
        ContrastCase { Color::rgb(0xEDC04C), kLightBg, false },
        ContrastCase { Color::rgb(0xFFFFFF), kLightBg, false }));

} // namespace
} // namespace motion
