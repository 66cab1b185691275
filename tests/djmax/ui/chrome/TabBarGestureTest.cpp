#include "djmax/ui/chrome/TabBarGesture.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

constexpr float kSlop = 8;

// Five tabs of 100 px: tab k's centre lies at 12 + (k + 0.5) × 100.
float centreOf(int position)
{
    return 12 + (static_cast<float>(position) + 0.5F) * 100;
}

TabBarGesture bar(std::int32_t selected = 3)
{
    TabBarGesture gesture;
    gesture.setBarLength(524);
    gesture.setSelected(selected);
    return gesture;
}

TEST(TabBarGestureTest, SelectedPositionFollowsTheDisplayOrder)
{
    EXPECT_EQ(tabPosition(TAB_ORDER, 3), 0);
    EXPECT_EQ(tabPosition(TAB_ORDER, 2), 4);
    EXPECT_EQ(tabPosition(TAB_ORDER, 9), 0);
    EXPECT_FLOAT_EQ(tabExtent(0, 5), 1);
    EXPECT_FLOAT_EQ(tabExtent(524, 5), 100);
}

TEST(TabBarGestureTest, DragAcrossTabsTicksOnEachBorderAndCommitsOnRelease)
{
    TabBarGesture gesture = bar(3);
    gesture.press(centreOf(0), 30);
    for (float along = centreOf(0); along <= centreOf(3); along += 10) {
        gesture.move(along, 30, false, kSlop);
    }
    EXPECT_EQ(gesture.ticks(), 3);
    ASSERT_TRUE(gesture.dragPosition());
    EXPECT_FLOAT_EQ(*gesture.dragPosition(), 3);
    EXPECT_EQ(gesture.release(), 4);
    EXPECT_FALSE(gesture.pressed());
    EXPECT_FALSE(gesture.dragPosition());
    EXPECT_FLOAT_EQ(gesture.stretch(), 0);
}

struct ReleaseCase {
    const char* name;
    float releaseAt;
    std::int32_t chosen;
};

class TabBarReleaseCases : public testing::TestWithParam<ReleaseCase> { };

TEST_P(TabBarReleaseCases, ReleaseSelectsTheNearestTab)
{
    TabBarGesture gesture = bar(3);
    gesture.press(centreOf(2), 30);
    gesture.move(centreOf(2) + 20, 30, false, kSlop);
    gesture.move(GetParam().releaseAt, 30, false, kSlop);
    EXPECT_EQ(gesture.release(), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Positions, TabBarReleaseCases,
    testing::Values(ReleaseCase { "JustBeforeHalfWay", centreOf(2) + 49, 1 },
        // Exactly half way between tabs 2 and 3 counts for the later one.
        ReleaseCase { "HalfWay", centreOf(2) + 50, 4 }, ReleaseCase { "PastTheStart", -40, 3 },
        ReleaseCase { "PastTheEnd", 2000, 2 }, ReleaseCase { "BackWhereItBegan", centreOf(2), 1 }),
    [](const testing::TestParamInfo<ReleaseCase>& param) { return std::string(param.param.name); });

TEST(TabBarGestureTest, StretchIsMeasuredFromTheGestureStart)
{
    // The same finger path in one step or in many gives the same pull.
    TabBarGesture coarse = bar();
    coarse.press(centreOf(1), 30);
    coarse.move(centreOf(1) + 15, 30, false, kSlop);
    TabBarGesture fine = bar();
    fine.press(centreOf(1), 30);
    for (float along = centreOf(1) + 1; along <= centreOf(1) + 15; along += 1) {
        fine.move(along, 30, false, kSlop);
    }
    EXPECT_FLOAT_EQ(coarse.stretch(), 0.15F);
    EXPECT_FLOAT_EQ(fine.stretch(), 0.15F);
    coarse.move(centreOf(4), 30, false, kSlop);
    EXPECT_FLOAT_EQ(coarse.stretch(), 0.2F);
    coarse.move(0, 30, false, kSlop);
    EXPECT_FLOAT_EQ(coarse.stretch(), -0.2F);
}

struct AbandonCase {
    const char* name;
    void (*finish)(TabBarGesture&);
};

class TabBarAbandonCases : public testing::TestWithParam<AbandonCase> { };

TEST_P(TabBarAbandonCases, EndsWithoutSelection)
{
    TabBarGesture gesture = bar(3);
    gesture.press(centreOf(0), 30);
    gesture.move(centreOf(2), 30, false, kSlop);
    ASSERT_TRUE(gesture.dragging());
    GetParam().finish(gesture);
    EXPECT_EQ(gesture.release(), std::nullopt);
    EXPECT_FALSE(gesture.pressed());
    EXPECT_FLOAT_EQ(gesture.stretch(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, TabBarAbandonCases,
    testing::Values(AbandonCase { "LeavingTheBar", [](TabBarGesture& g) { g.move(centreOf(3), -5, true, kSlop); } },
        AbandonCase { "Cancelled", [](TabBarGesture& g) { g.cancel(); } },
        AbandonCase { "NewSelectionRestarts", [](TabBarGesture& g) { g.setSelected(0); } },
        AbandonCase { "NewLengthRestarts", [](TabBarGesture& g) { g.setBarLength(600); } }),
    [](const testing::TestParamInfo<AbandonCase>& param) { return std::string(param.param.name); });

TEST(TabBarGestureTest, CrosswiseSwipeAndSmallMovesNeverDrag)
{
    TabBarGesture gesture = bar();
    gesture.press(centreOf(1), 30);
    gesture.move(centreOf(1) + 5, 32, false, kSlop);
    EXPECT_TRUE(gesture.pressed());
    EXPECT_FALSE(gesture.dragging());
    gesture.move(centreOf(1) + 6, 60, false, kSlop);
    EXPECT_FALSE(gesture.pressed());
    EXPECT_EQ(gesture.release(), std::nullopt);

    // A tap selects through the item, not through the gesture.
    gesture.press(centreOf(4), 30);
    EXPECT_EQ(gesture.release(), std::nullopt);
}

TEST(TabBarGestureTest, UnmeasuredBarKeepsPositionsFinite)
{
    TabBarGesture gesture;
    gesture.press(0, 0);
    gesture.move(50, 0, false, kSlop);
    ASSERT_TRUE(gesture.dragPosition());
    EXPECT_FLOAT_EQ(*gesture.dragPosition(), 4);
}

TEST(TabBarGestureTest, KeyboardAndWheelStepStopAtTheEnds)
{
    EXPECT_EQ(neighbourTab(TAB_ORDER, 3, 1), 0);
    EXPECT_EQ(neighbourTab(TAB_ORDER, 3, -1), 3);
    EXPECT_EQ(neighbourTab(TAB_ORDER, 4, 1), 2);
    EXPECT_EQ(neighbourTab(TAB_ORDER, 2, 1), 2);
    EXPECT_EQ(neighbourTab(TAB_ORDER, 1, -2), 3);
    EXPECT_EQ(neighbourTab(TAB_ORDER, 7, 1), 0);
}

} // namespace
} // namespace djmax::ui
