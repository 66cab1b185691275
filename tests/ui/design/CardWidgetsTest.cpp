/*
 * Lays out cards, panels and tiles in offscreen scenes and checks their sizes, colours and type on
 * the dark and the light theme. Most tests load a line of QML, look items up by object name and
 * compare their properties with the theme's palette; some also sample rendered pixels. Value tiles
 * get an extra fixture that measures text itself, so it can pick widths that force a given font
 * size. Animated tiles are checked twice, with motion reduced and on a manual clock.
 */
#include "ui/design/harness/ManualAnimationDriver.h"

#include "ui/design/harness/WidgetScene.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQmlProperty>

namespace design {
namespace {

using namespace testing;

// The parameter is the shade. Both helpers build the theme anew from it, so expected colours come
// from the same source as the scene's.
class CardWidgets : public ::testing::TestWithParam<Shade> {
protected:
    [[nodiscard]] SceneTheme theme(bool reduced = false) const { return sceneTheme(GetParam(), reduced); }
    [[nodiscard]] Palette palette() const { return theme().palette; }
};

TEST_P(CardWidgets, CardSurfaceHasAHairlineOnTheLightThemeOnly)
{
    OffscreenScene scene;
    ASSERT_TRUE(loadWidget(
        scene, "Item { CardSurface { objectName: 'card'; x: 20; y: 20; width: 200; height: 100 } }", theme()));
    const bool dark = GetParam() == Shade::Dark;
    EXPECT_DOUBLE_EQ(
        QQmlProperty::read(itemNamed(scene, "card"), QStringLiteral("border.width")).toDouble(), dark ? 0.0 : 0.75);
    // The radius is the same on both themes; only the border width depends on the shade.
    EXPECT_DOUBLE_EQ(QQmlProperty::read(itemNamed(scene, "card"), QStringLiteral("radius")).toDouble(), 12);

    const QImage image = scene.render();
    const QRgb panel = qcolor(palette().panel).rgb();
    // (120, 70) is the middle of the card, and (120, 20) below is on its topmost row, where the
    // border is drawn.
    EXPECT_EQ(image.pixel(120, 70), panel);
    const QRgb edge = image.pixel(120, 20);
    if (dark) {
        EXPECT_EQ(edge, panel);
    } else {
        // Less than a pixel of the line colour over the white panel.
        EXPECT_NE(edge, panel);
        // A 0.75 wide line covers the row only in part, so the pixel is a mix: darker than the
        // panel, but no darker than the line colour.
        EXPECT_LT(qRed(edge), qRed(panel));
        EXPECT_GE(qRed(edge), qRed(qcolor(palette().line).rgb()));
    }
}

TEST_P(CardWidgets, PanelPadsAndStacksItsChildren)
{
    OffscreenScene scene;
    ASSERT_TRUE(loadWidget(scene, R"(Column {
        Panel {
            objectName: "panel"
            Heading { objectName: "heading"; text: "成绩" }
            Note { objectName: "note"; text: "已收录 3 条成绩" }
        }
    })",
        theme()));
    const QRectF panel = bounds(scene, "panel");
    const QRectF heading = bounds(scene, "heading");
    const QRectF note = bounds(scene, "note");
    // The numbers fix the panel's layout: 16 of padding on each side, which leaves the note 360 -
    // 32 = 328, and a gap of 10 between the children.
    EXPECT_EQ(panel.width(), 360);
    EXPECT_EQ(heading.topLeft(), QPointF(16, 16));
    EXPECT_EQ(note.top(), heading.bottom() + 10);
    EXPECT_EQ(note.width(), 360 - 32);
    EXPECT_EQ(panel.bottom(), note.bottom() + 16);
    EXPECT_EQ(propertyOf(scene, "heading", "color").value<QColor>(), qcolor(palette().text));
    EXPECT_EQ(propertyOf(scene, "heading", "font").value<QFont>().pixelSize(), 18);
    EXPECT_EQ(propertyOf(scene, "note", "color").value<QColor>(), qcolor(palette().muted));
    EXPECT_EQ(propertyOf(scene, "note", "font").value<QFont>().pixelSize(), 12);
}

// Loads one tile of a chosen width and reports how its value was fitted: the font size it ended on
// and whether it is cut with an ellipsis.
class StatTileFit : public CardWidgets {
protected:
    void load(qreal width, const QString& value)
    {
        ASSERT_TRUE(loadWidget(scene,
            "Item { StatTile { objectName: 'tile'; x: 10; y: 10; width: " + QByteArray::number(width)
                + "; label: '总数'; value: '" + value.toUtf8() + "' } }",
            theme()));
    }
    [[nodiscard]] int fontSize() const { return propertyOf(scene, "statValue", "font").value<QFont>().pixelSize(); }
    [[nodiscard]] bool ellipsised() const { return propertyOf(scene, "statValue", "elide").toInt() == Qt::ElideRight; }
    // Measures with the default family in bold, so the result matches the tile only as long as its
    // value is set in the same face.
    [[nodiscard]] static qreal widthAt(const QString& text, int size)
    {
        QFont font;
        font.setWeight(QFont::Bold);
        font.setPixelSize(size);
        return QFontMetricsF(font).horizontalAdvance(text);
    }

    OffscreenScene scene;
};

TEST_P(StatTileFit, AValueThatFitsStaysAtTwentySp)
{
    // A short value in a wide tile is the normal case: full size, the palette's text colour, and
    // no detail line because none was given.
    load(160, QStringLiteral("98"));
    EXPECT_EQ(fontSize(), 20);
    EXPECT_FALSE(ellipsised());
    EXPECT_EQ(propertyOf(scene, "statValue", "color").value<QColor>(), qcolor(palette().text));
    EXPECT_FALSE(propertyOf(scene, "statDetail", "visible").toBool());
    // The tile is a wash of the accent: stronger on the light theme.
    const double alpha = GetParam() == Shade::Dark ? 0.08 : 0.12;
    // (12, 40) lies just inside the tile's left edge, clear of the text, so it shows the plain
    // wash over the background. A difference of 2 allows for rounding in the blend.
    EXPECT_TRUE(near(scene.render().pixel(12, 40), over(palette().bg, palette().accent, alpha), 2));
}

TEST_P(StatTileFit, AWideValueShrinksAndIsClippedNotEllipsised)
{
    const QString value = QStringLiteral("98765.4321");
    // Halfway between the widths at 20 and at 12, the value is too wide for the largest size and
    // fits the smallest, whatever font the machine has.
    const qreal available = (widthAt(value, 20) + widthAt(value, 12)) / 2;
    // The tile keeps 24 of its width for padding, so this leaves `available` for the text itself.
    load(available + 24, value);
    EXPECT_GT(fontSize(), 12);
    EXPECT_LT(fontSize(), 20);
    EXPECT_FALSE(ellipsised());
    // Together these two say that the tile picks the largest whole size that fits: this one does,
    // and one pixel more does not.
    EXPECT_LE(widthAt(value, fontSize()), available);
    EXPECT_GT(widthAt(value, fontSize() + 1), available);
}

TEST_P(StatTileFit, StopsAtTwelveSpWithAnEllipsisThenStartsOverForANewValue)
{
    // 80 - 24 leaves 56 for thirty digits, which is too little even at the smallest size.
    load(80, QStringLiteral("123456789012345678901234567890"));
    EXPECT_EQ(fontSize(), 12);
    EXPECT_TRUE(ellipsised());
    EXPECT_TRUE(propertyOf(scene, "statValue", "truncated").toBool());

    // Shrinking must not stick: the same tile given a short value has to start from 20 again, not
    // from the 12 it had reached.
    itemNamed(scene, "tile")->setProperty("value", QStringLiteral("7"));
    EXPECT_EQ(fontSize(), 20);
    EXPECT_FALSE(ellipsised());
}

TEST_P(StatTileFit, ShowsItsColourAndDetail)
{
    ASSERT_TRUE(
        loadWidget(scene, "StatTile { label: 'a'; value: 'b'; detail: '最近 30 天'; color: '#FF7278' }", theme()));
    // A colour given to the tile replaces the palette's text colour for the value.
    EXPECT_EQ(propertyOf(scene, "statValue", "color").value<QColor>(), QColor(0xFF, 0x72, 0x78));
    EXPECT_TRUE(propertyOf(scene, "statDetail", "visible").toBool());
    EXPECT_EQ(textOf(scene, "statDetail"), QStringLiteral("最近 30 天"));
    EXPECT_EQ(propertyOf(scene, "statDetail", "font").value<QFont>().pixelSize(), 11);
}

// The tile starts at y 20, so `20 - top` is how far its surface has risen.
constexpr const char* kTile = R"(Item {
    SelectableTile { objectName: "tile"; x: 20; y: 20; width: 120; description: "金色" }
})";

TEST_P(CardWidgets, SelectableTileSnapsUnderReducedMotion)
{
    OffscreenScene scene;
    ASSERT_TRUE(loadWidget(scene, kTile, theme(true)));
    QQuickItem* tile = itemNamed(scene, "tileSurface");
    EXPECT_DOUBLE_EQ(QQmlProperty::read(tile, QStringLiteral("border.width")).toDouble(), 1);
    EXPECT_EQ(QQmlProperty::read(tile, QStringLiteral("border.color")).value<QColor>(), qcolor(palette().line));
    EXPECT_EQ(bounds(scene, "tileSurface").top(), 20);
    EXPECT_EQ(bounds(scene, "tileSurface").height(), 54);

    // With motion reduced no clock is needed: the border, its colour and the lift of 2, from 20 to
    // 18, must be right as soon as the property is set.
    itemNamed(scene, "tile")->setProperty("selected", true);
    EXPECT_DOUBLE_EQ(QQmlProperty::read(tile, QStringLiteral("border.width")).toDouble(), 2);
    EXPECT_EQ(QQmlProperty::read(tile, QStringLiteral("border.color")).value<QColor>(), qcolor(palette().ink));
    EXPECT_EQ(bounds(scene, "tileSurface").top(), 18);
}

TEST_P(CardWidgets, SelectableTileTweensItsBorderAndSpringsUp)
{
    ManualAnimationDriver clock;
    OffscreenScene scene;
    ASSERT_TRUE(loadWidget(scene, kTile, theme()));
    QQuickItem* tile = itemNamed(scene, "tileSurface");
    itemNamed(scene, "tile")->setProperty("selected", true);

    // Keeps the highest point over both loops, since the overshoot is gone again by the time the
    // tile rests.
    double highest = 0;
    for (int t = 0; t < 100; t += 10) {
        clock.advanceBy(10);
        highest = std::max(highest, 20 - bounds(scene, "tileSurface").top());
    }
    // At 100 ms the border is still between its two widths, which a jump to the end value would
    // fail.
    const double halfway = QQmlProperty::read(tile, QStringLiteral("border.width")).toDouble();
    EXPECT_GT(halfway, 1);
    EXPECT_LT(halfway, 2);
    for (int t = 100; t < 1000; t += 10) {
        clock.advanceBy(10);
        highest = std::max(highest, 20 - bounds(scene, "tileSurface").top());
    }
    EXPECT_DOUBLE_EQ(QQmlProperty::read(tile, QStringLiteral("border.width")).toDouble(), 2);
    EXPECT_EQ(QQmlProperty::read(tile, QStringLiteral("border.color")).value<QColor>(), qcolor(palette().ink));
    // Damping 0.55 overshoots the 2 dp lift before settling on it.
    EXPECT_GT(highest, 2.05);
    EXPECT_NEAR(20 - bounds(scene, "tileSurface").top(), 2, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Themes, CardWidgets, ::testing::Values(Shade::Dark, Shade::Light), shadeName);
// `StatTileFit` is a suite of its own despite its base class, and without this line its tests
// would have no themes to run with.
INSTANTIATE_TEST_SUITE_P(Themes, StatTileFit, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace design
