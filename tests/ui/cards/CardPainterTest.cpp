#include "ui/cards/CardPainter.h"
#include "ui/cards/CardFonts.h"
#include "ui/cards/CardImage.h"
#include "ui/cards/CardTextMeasurer.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace cards;

// The columns of `image` that hold any visible pixel: first and one past the last.
std::pair<int, int> inkColumns(const QImage& image)
{
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) > 40) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return { first, last + 1 };
}

class CardPainterTest : public ::testing::Test {
protected:
    CardTextMeasurer measurer { CardFonts::sansSerif() };

    QImage draw(const std::function<void(CardPainter&)>& block, CardLayout layout = CardLayout::Portrait,
        QSize size = { 1080, 1440 }) const
    {
        return renderCardImage(layout, size, [&](QPainter& painter) {
            CardPainter card(painter, measurer, CardTheme::Silver);
            block(card);
        });
    }
};

TEST_F(CardPainterTest, ScalesCardUnitsToThePixelWidth)
{
    struct Case {
        CardLayout layout;
        QSize size;
        QPoint inside;
        QPoint outside;
    };
    for (const Case& c : std::vector<Case> { { CardLayout::Portrait, { 2160, 2880 }, { 219, 219 }, { 221, 221 } },
             { CardLayout::Portrait, { 1080, 1440 }, { 109, 109 }, { 111, 111 } },
             { CardLayout::Landscape, { 2880, 1620 }, { 219, 219 }, { 221, 221 } } }) {
        const QImage image = draw(
            [](CardPainter& card) { card.painter().fillRect(QRectF(100, 100, 10, 10), Qt::red); }, c.layout, c.size);
        ASSERT_EQ(image.size(), c.size);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(image.pixel(c.inside), qRgba(255, 0, 0, 255)) << c.size.width();
        EXPECT_EQ(qAlpha(image.pixel(c.outside)), 0) << c.size.width();
    }
}

TEST_F(CardPainterTest, FittingScalesOnceByTheShortfall)
{
    CardTextStyle style { Qt::black, 40 };
    const QString text = QStringLiteral("DJ POWER 12,345.67");
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    const CardPainter card(painter, measurer, CardTheme::Silver);
    const double width = measurer.naturalWidth(text, style);
    EXPECT_FLOAT_EQ(card.fitStyle(text, style, width + 1, 0).size, 40);
    EXPECT_NEAR(card.fitStyle(text, style, width / 2, 0).size, 40 * 0.49, 1e-3);
    EXPECT_NEAR(card.fitStyle(text, style, width / 2, 0.78).size, 40 * 0.78, 1e-3);
}

TEST_F(CardPainterTest, EmptyTextDrawsNothingAndABlankHasAWidth)
{
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    const CardPainter card(painter, measurer, CardTheme::Silver);
    const CardTextStyle style { Qt::black, 30 };
    EXPECT_EQ(card.text(QString(), style, {}), 0);
    EXPECT_GT(card.text(QStringLiteral(" "), style, {}), 0);
}

TEST_F(CardPainterTest, AnchorPlacesTheTextEdgeAtX)
{
    const QString text = QStringLiteral("舞台 Stage");
    for (const double anchor : { 0.0, 0.5, 1.0 }) {
        double width = 0;
        const QImage image = draw([&](CardPainter& card) {
            width = card.text(text, card.textStyle(Qt::black, 40, 700), { 500, 200, 4000, anchor });
        });
        const auto [first, last] = inkColumns(image);
        const double expectedLeft = 500 - anchor * width;
        EXPECT_NEAR(first, expectedLeft, 6) << anchor;
        EXPECT_NEAR(last, expectedLeft + width, 6) << anchor;
    }
}

TEST_F(CardPainterTest, LongTextEndsInAnEllipsisWithinItsLimit)
{
    CardTextStyle style { Qt::black, 30 };
    const QString text = QStringLiteral("A very long song title that cannot fit in the box");
    const CardTextLayout one = measurer.layout(text, style, 1, 200);
    EXPECT_EQ(one.lineCount(), 1);
    EXPECT_LE(one.width, 200);
    EXPECT_TRUE(one.lines.front().text.endsWith(QChar(0x2026)));
    const CardTextLayout two = measurer.layout(text, style, 2, 200);
    EXPECT_EQ(two.lineCount(), 2);
    EXPECT_GT(two.lastBaseline, two.firstBaseline);
    EXPECT_TRUE(two.lines.back().text.endsWith(QChar(0x2026)));
    // No room at all still lays out, one unit wide.
    EXPECT_LE(measurer.layout(text, style, 1, 0).width, 1);
}

TEST_F(CardPainterTest, BackgroundFadesOutBelowItsStart)
{
    QImage red(40, 40, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    const QImage image = draw([&](CardPainter& card) { card.backgroundImage(red, 1080, 400, 0.5, 0.3); });
    EXPECT_EQ(qAlpha(image.pixel(540, 10)), 255);
    EXPECT_EQ(qAlpha(image.pixel(540, 199)), 255);
    EXPECT_LT(qAlpha(image.pixel(540, 300)), 140);
    EXPECT_LT(qAlpha(image.pixel(540, 399)), 8);
    EXPECT_EQ(qAlpha(image.pixel(540, 420)), 0);
}

TEST_F(CardPainterTest, TintKeepsOnlyThePicturesAlpha)
{
    QImage half(20, 20, QImage::Format_ARGB32_Premultiplied);
    half.fill(Qt::transparent);
    QPainter(&half).fillRect(0, 0, 10, 20, Qt::green);
    const QImage image
        = draw([&](CardPainter& card) { card.image(half, false, QColor(Qt::blue), QRectF(0, 0, 200, 200)); });
    EXPECT_EQ(image.pixel(50, 100), qRgba(0, 0, 255, 255));
    EXPECT_EQ(qAlpha(image.pixel(150, 100)), 0);
}

} // namespace
