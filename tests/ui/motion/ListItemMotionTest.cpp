#include "ui/motion/ListItemMotion.h"

#include <gtest/gtest.h>

namespace motion {
namespace {

constexpr SpringPlan kPlacement { 1.0, 400.0, 1.0 };

TEST(AppearMotion, StaggersTheFirstNineItemsBy25Ms)
{
    for (const auto& [index, delay] : { std::pair { 0, 0 }, { 3, 75 }, { 8, 200 }, { 9, 200 }, { 100, 200 } }) {
        const ListItemMotion motion = appearMotion(index, false);
        EXPECT_EQ(motion.fadeIn, (TweenPlan { 220, delay, Easing::standard() })) << index;
        EXPECT_FALSE(motion.placement.has_value());
        EXPECT_FALSE(motion.fadeOut.has_value());
    }
    EXPECT_EQ(appearMotion(5, true), ListItemMotion {});
}

TEST(ItemMotion, FadesInGlidesWithoutOvershootAndFadesOut)
{
    const ListItemMotion motion = itemMotion(false);
    EXPECT_EQ(motion.fadeIn, (TweenPlan { 220, 0, Easing::standard() }));
    EXPECT_EQ(motion.placement, AnimationPlan { kPlacement });
    EXPECT_EQ(motion.fadeOut, (TweenPlan { 150, 0, Easing::standard() }));
    EXPECT_EQ(itemMotion(true), ListItemMotion {});
}

TEST(PackItemMotion, SwitchesGlideAndFadesSeparately)
{
    const ListItemMotion fading = packItemMotion(true, true, false);
    EXPECT_EQ(fading.fadeIn, (TweenPlan { 220, 0, Easing::decelerate() }));
    EXPECT_EQ(fading.placement, AnimationPlan { kPlacement });
    EXPECT_EQ(fading.fadeOut, (TweenPlan { 160, 0, Easing::accelerate() }));

    const ListItemMotion header = packItemMotion(true, false, false);
    EXPECT_FALSE(header.fadeIn.has_value());
    EXPECT_EQ(header.placement, AnimationPlan { kPlacement });
    EXPECT_FALSE(header.fadeOut.has_value());

    for (const auto& [motion, fade, reduced] :
        { std::tuple { false, true, false }, { true, true, true }, { false, false, true } }) {
        const ListItemMotion still = packItemMotion(motion, fade, reduced);
        EXPECT_FALSE(still.fadeIn.has_value());
        EXPECT_EQ(still.placement, AnimationPlan { SnapPlan {} });
        EXPECT_FALSE(still.fadeOut.has_value());
    }
}

} // namespace
} // namespace motion
