/*
 * Checks which picture names and slide distances belong to a mode, including modes without a
 * picture of their own.
 */
#include "djmax/ui/widgets/ModeImages.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

TEST(ModeImages, PicksPicturesAndSlides)
{
    EXPECT_EQ(ModeImages::chip(8), "mode_bg_8b");
    // Modes 7 and 3 both fall back to 4B.
    EXPECT_EQ(ModeImages::chip(7), "mode_bg_4b");
    EXPECT_EQ(ModeImages::title(5, true), "mode_title_5b");
    EXPECT_EQ(ModeImages::title(5, false), "mode_title_5b_light");
    EXPECT_EQ(ModeImages::title(3, false), "mode_title_4b_light");
    // Fractions are dropped toward zero: 203 / 4 = 50.75 gives 50, and 203 / 5 = 40.6 gives 40 on
    // either side.
    EXPECT_EQ(ModeImages::enterFrom(true, 203), 50);
    EXPECT_EQ(ModeImages::enterFrom(false, 203), -50);
    EXPECT_EQ(ModeImages::exitTo(true, 203), -40);
    EXPECT_EQ(ModeImages::exitTo(false, 203), 40);
}

} // namespace
} // namespace djmax::ui
