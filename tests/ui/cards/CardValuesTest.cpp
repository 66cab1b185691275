#include "ui/cards/CardImageFit.h"
#include "ui/cards/CardLayout.h"
#include "ui/cards/CardNumbers.h"
#include "ui/cards/CardPaths.h"
#include "ui/cards/CardTheme.h"

#include <gtest/gtest.h>

namespace {

using namespace cards;

TEST(CardLayoutTest, DesignSizesAndLabels)
{
    EXPECT_EQ(cardLayoutWidth(CardLayout::Portrait), 1080);
    EXPECT_EQ(cardLayoutHeight(CardLayout::Portrait), 1440);
    EXPECT_EQ(cardLayoutWidth(CardLayout::Landscape), 1440);
    EXPECT_EQ(cardLayoutHeight(CardLayout::Landscape), 810);
    EXPECT_EQ(cardLayoutLabel(CardLayout::Portrait), "竖版 3:4");
    EXPECT_EQ(cardLayoutLabel(CardLayout::Landscape), "横版 16:9");
}

TEST(CardThemeTest, OnlyPanelsAreTranslucent)
{
    const std::array<unsigned, 4> panelAlpha { 0xE6, 0xD9, 0xE6, 0xDB };
    const std::array<bool, 4> dark { false, true, false, true };
    for (std::size_t i = 0; i < CARD_THEMES.size(); ++i) {
        const CardColors& colors = cardColors(CARD_THEMES[i]);
        EXPECT_EQ(qAlpha(colors.panel), static_cast<int>(panelAlpha[i])) << colors.label;
        EXPECT_EQ(colors.dark, dark[i]) << colors.label;
        for (const QRgb opaque : { colors.backgroundTop, colors.backgroundBottom, colors.ink, colors.muted, colors.line,
                 colors.accent, colors.secondaryAccent }) {
            EXPECT_EQ(qAlpha(opaque), 255) << colors.label;
        }
    }
    EXPECT_EQ(cardColors(CardTheme::Tech).accent, 0xFF3FD4FFu);
    EXPECT_EQ(cardColors(CardTheme::Sakura).label, "樱花粉");
}

TEST(CardNumbersTest, GroupsIntegerDigitsAndKeepsDecimals)
{
    struct Case {
        int decimals;
        double value;
        const char* text;
    };
    for (const Case& c : std::vector<Case> { { 2, 1234567.891, "1,234,567.89" }, { 2, 12.5, "12.50" }, { 2, 0, "0.00" },
             { 2, 999.5, "999.50" }, { 2, 1000, "1,000.00" }, { 2, 999.995, "1,000.00" }, { 0, 1234.5, "1,235" },
             { 3, 100000.1234, "100,000.123" } }) {
        EXPECT_EQ(groupedNumber(c.decimals, c.value), c.text) << c.value;
    }
    EXPECT_EQ(groupedInteger(1234567), "1,234,567");
    EXPECT_EQ(groupedInteger(999), "999");
    EXPECT_EQ(groupedInteger(100000), "100,000");
    EXPECT_EQ(groupedInteger(0), "0");
}

TEST(CardNumbersTest, DateFollowsTheZone)
{
    // 2025-05-31T20:00:00Z: still the 31st in London, already June in Shanghai.
    const std::int64_t instant = 1748721600000;
    EXPECT_EQ(cardDateText(instant, "Asia/Shanghai"), "2025-06-01");
    EXPECT_EQ(cardDateText(instant, "Europe/London"), "2025-05-31");
}

TEST(CardPathsTest, ChamferCutsTwoCorners)
{
    const QPainterPath path = chamferPath(10, 20, 100, 50, 8);
    const std::vector<QPointF> expected { { 18, 20 }, { 110, 20 }, { 110, 62 }, { 102, 70 }, { 10, 70 }, { 10, 28 } };
    ASSERT_GE(path.elementCount(), 6);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(QPointF(path.elementAt(static_cast<int>(i))), expected[i]) << i;
    }
    EXPECT_FALSE(path.contains(QPointF(11, 21)));
    EXPECT_TRUE(path.contains(QPointF(108, 22)));
    EXPECT_EQ(roundedRectPath(0, 0, 40, 20, 0).boundingRect(), QRectF(0, 0, 40, 20));
}

TEST(CardImageFitTest, CropsOrFitsAsAsked)
{
    struct Case {
        QSize image;
        QRectF box;
        bool fit;
        double focusY;
        QRect source;
        QRectF target;
    };
    const QRectF square(0, 0, 200, 200);
    for (const Case& c : std::vector<Case> {
             { { 1000, 500 }, square, false, 0.5, { 250, 0, 500, 500 }, square },
             { { 500, 1000 }, square, false, 0, { 0, 0, 500, 500 }, square },
             { { 500, 1000 }, square, false, 1, { 0, 500, 500, 500 }, square },
             { { 500, 1000 }, square, false, 0.3, { 0, 150, 500, 500 }, square },
             { { 500, 1000 }, square, true, 0.5, { 0, 0, 500, 1000 }, { 50, 0, 100, 200 } },
             { { 1000, 500 }, square, true, 0.5, { 0, 0, 1000, 500 }, { 0, 50, 200, 100 } },
         }) {
        const CardImageFit fit = cardImageFit(c.image, c.box, c.fit, c.focusY);
        EXPECT_EQ(fit.source, c.source) << c.image.width() << "x" << c.image.height() << " fit " << c.fit;
        EXPECT_EQ(fit.target, c.target) << c.image.width() << "x" << c.image.height() << " fit " << c.fit;
    }
}

} // namespace
