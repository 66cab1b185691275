/*
 * Checks the layout, icons and colours of the status panel, the empty state and the skeleton card,
 * on the dark and the light theme. Each case loads a QML snippet into the fixture's scene with the
 * theme of its shade, then reads item bounds and properties by object name, and some cases also
 * probe rendered pixels. Expected colours come from the same palette the scene was given, so one
 * body serves both shades.
 */
#include "ui/design/harness/WidgetScene.h"

namespace design {
namespace {

using namespace testing;

class StatusPanels : public ::testing::TestWithParam<Shade> {
protected:
    [[nodiscard]] SceneTheme theme() const { return sceneTheme(GetParam()); }
    [[nodiscard]] Palette palette() const { return theme().palette; }

    // Google Test builds a new fixture for each case and shade, so no items carry over between
    // them.
    OffscreenScene scene;
};

TEST_P(StatusPanels, StatusPanelWithoutActionGivesTheMessageTheRest)
{
    ASSERT_TRUE(loadWidget(scene, "Column { StatusPanel { objectName: 'panel'; text: '先设置查分玩家' } }", theme()));
    const QRectF panel = bounds(scene, "panel");
    const QRectF tile = bounds(scene, "statusIconTile");
    const QRectF text = bounds(scene, "statusText");
    EXPECT_EQ(tile.size(), QSizeF(36, 36));
    EXPECT_EQ(tile.left(), 16);
    // QRectF's right() is left + width, without QRect's −1, so the sums are exact: 16 + 36 + 12
    // puts the text 64 from the panel's left edge.
    EXPECT_EQ(text.left(), tile.right() + 12);
    EXPECT_EQ(text.right(), panel.right() - 16);
    EXPECT_FALSE(propertyOf(scene, "statusAction", "visible").toBool());
    EXPECT_EQ(propertyOf(scene, "statusIcon", "name").toString(), QStringLiteral("outlined/info"));
    EXPECT_EQ(propertyOf(scene, "statusIcon", "color").value<QColor>(), qcolor(palette().ink));

    // The tile is a wash of the accent over the panel, stronger on the light theme.
    const double alpha = GetParam() == Shade::Dark ? 0.14 : 0.22;
    // Two pixels in from the left edge at mid-height, the probe meets the tile's own wash, clear
    // of the icon and the corners.
    const QImage image = scene.render();
    EXPECT_TRUE(near(
        image.pixel(int(tile.left()) + 2, int(tile.center().y())), over(palette().panel, palette().accent, alpha), 2));
    // The icon is drawn in the ink colour.
    EXPECT_TRUE(anyPixelNear(image, tile.toRect().adjusted(8, 8, -8, -8), qcolor(palette().ink).rgb(), 24));
}

TEST_P(StatusPanels, ALongMessageWrapsBesideACentredTileAndTheAction)
{
    ASSERT_TRUE(loadWidget(scene, R"(Column {
        StatusPanel {
            objectName: "panel"
            text: "这是一条很长的提示，它会在图标和操作之间换行，而图标保持原来的大小并垂直居中。再多写一些文字以确保换行。"
            action: Component { Rectangle { objectName: "act"; implicitWidth: 60; implicitHeight: 30 } }
        }
    })",
        theme()));
    const QRectF tile = bounds(scene, "statusIconTile");
    const QRectF text = bounds(scene, "statusText");
    const QRectF action = bounds(scene, "act");
    EXPECT_GT(propertyOf(scene, "statusText", "lineCount").toInt(), 1);
    EXPECT_EQ(tile.size(), QSizeF(36, 36));
    EXPECT_NEAR(tile.center().y(), text.center().y(), 1);
    // The action takes its width from the right, and the text gets what is left: with an action 60
    // wide it ends 12 + 60 + 16 = 88 before the panel's edge.
    EXPECT_EQ(action.left(), text.right() + 12);
    EXPECT_EQ(action.right(), bounds(scene, "panel").right() - 16);
}

TEST_P(StatusPanels, EmptyChoosesItsIconFromTheMessage)
{
    ASSERT_TRUE(loadWidget(scene, "Column { Empty { objectName: 'empty'; text: '暂无收藏' } }", theme()));
    EXPECT_EQ(propertyOf(scene, "statusIcon", "name").toString(), QStringLiteral("filled/favorite_border"));
    // The text changes on the live item, so the icon has to follow the message as a binding and
    // not just at creation. An empty message falls back to the info icon.
    itemNamed(scene, "empty")->setProperty("text", QStringLiteral("暂无历史"));
    EXPECT_EQ(propertyOf(scene, "statusIcon", "name").toString(), QStringLiteral("filled/show_chart"));
    itemNamed(scene, "empty")->setProperty("text", QString());
    EXPECT_EQ(propertyOf(scene, "statusIcon", "name").toString(), QStringLiteral("outlined/info"));
    EXPECT_EQ(textOf(scene, "statusText"), QString());
}

TEST_P(StatusPanels, SkeletonBarsShareTheTextColumn)
{
    ASSERT_TRUE(loadWidget(scene, "Column { SkeletonCard { objectName: 'skeleton' } }", theme(), { 352, 200 }));
    EXPECT_EQ(bounds(scene, "skeleton").size(), QSizeF(352, 124));
    EXPECT_EQ(bounds(scene, "skeletonSquare"), QRectF(0, 0, 124, 124));
    // The column's inner width is 352 − 124 − 12 − 16 = 200 dp.
    EXPECT_EQ(bounds(scene, "skeletonBar0"), QRectF(136, 16, 140, 14));
    EXPECT_EQ(bounds(scene, "skeletonBar1"), QRectF(136, 40, 90, 24));
    EXPECT_EQ(bounds(scene, "skeletonBar2"), QRectF(136, 74, 200, 16));
    // Between the bars the card shows its panel colour.
    EXPECT_EQ(scene.render().pixel(300, 110), qcolor(palette().panel).rgb());
}

INSTANTIATE_TEST_SUITE_P(Themes, StatusPanels, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace design
