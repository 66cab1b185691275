#include "djmax/ui/b100/B100Layout.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

TEST(B100Layout, HalvesTopsAndHeightsFollowTheirRows)
{
    const struct {
        std::int32_t basic;
        std::int32_t fresh;
        bool compact;
        std::int32_t freshTop;
        double height;
    } cases[] = {
        // A partial classic board is as tall as its rows: 490 + 92 + 9 × 148 = 1914, + 44.
        { 45, 0, false, 1914, 1958 },
        // A full classic board is a 9:16 poster even though its rows would reach further.
        { 70, 30, false, 490 + 92 + 14 * 148, 2044.0 * 16.0 / 9.0 },
        { 70, 29, false, 490 + 92 + 14 * 148, 2044.0 * 16.0 / 9.0 },
        { 10, 10, false, 490 + 92 + 2 * 148, 490 + 92 + 2 * 148 + 92 + 2 * 148 + 44 },
        { 0, 7, false, 490, 490 + 92 + 2 * 148 + 44 },
        // A full compact board: 400 + 64 + 20 × 140 + 136 − 140 + 13 + 56.
        { 70, 30, true, 400 + 64 + 14 * 140, 3329 },
        // Only NEW entries: no half heading block in the height.
        { 0, 30, true, 400, 400 + 6 * 140 + 136 - 140 + 13 + 56 },
        { 1, 0, true, 400 + 64 + 140, 400 + 136 + 13 + 56 },
        { 0, 0, true, 400, 400 + 13 + 56 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.basic << "+" << c.fresh << (c.compact ? " compact" : " classic"));
        const B100Layout layout(c.basic, c.fresh, c.compact);
        EXPECT_EQ(layout.freshTop, c.freshTop);
        EXPECT_DOUBLE_EQ(layout.height, c.height);
    }
}

TEST(B100Layout, StylesHaveTheirMeasuresAndTheLastColumnEndsAtTheRightEdge)
{
    const B100Layout classic(1, 1, false);
    const B100Layout compact(1, 1, true);
    EXPECT_EQ(classic.width, 2044);
    EXPECT_EQ(compact.width, 1904);
    EXPECT_EQ(classic.headerHeight, 490);
    EXPECT_EQ(compact.headerHeight, 400);
    EXPECT_FLOAT_EQ(classic.cornerScale, 1);
    EXPECT_FLOAT_EQ(compact.cornerScale, 0);
    EXPECT_FLOAT_EQ(classic.footerInset, 18);
    EXPECT_FLOAT_EQ(compact.footerInset, 10);
    for (const B100Layout& layout : { classic, compact }) {
        EXPECT_FLOAT_EQ(layout.margin + 4 * layout.columnPitch + 360, layout.contentRight);
        EXPECT_FLOAT_EQ(layout.contentRight, static_cast<float>(layout.width) - layout.margin);
    }
}

TEST(B100Layout, EqualityHashAndTextCoverTheGivenFieldsOnly)
{
    EXPECT_EQ(B100Layout(45, 0, false), B100Layout(45, 0, false));
    EXPECT_EQ(B100Layout(45, 0, false).hashCode(), B100Layout(45, 0, false).hashCode());
    EXPECT_NE(B100Layout(45, 0, false), B100Layout(45, 0, true));
    EXPECT_NE(B100Layout(45, 0, false), B100Layout(45, 1, false));
    EXPECT_EQ(B100Layout(70, 30, true).toString(), "B100Layout(basicCount=70, newCount=30, compact=true)");
}

} // namespace
} // namespace djmax::ui
