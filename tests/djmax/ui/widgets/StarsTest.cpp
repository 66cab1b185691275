/*
 * Renders the star strip, the stars with their label, and the rainbow DJ POWER figure, and checks
 * them by bounds, texts and painted pixels in both shades. Each test loads its own QML into the
 * fixture's scene. The figure counts up only the first time a key mode is shown in the process, so
 * the tests that use it need key mode numbers of their own.
 */
#include "ui/design/harness/ManualAnimationDriver.h"

#include "DjmaxScene.h"

namespace djmax::ui {
namespace {

using namespace testing;

class Stars : public ::testing::TestWithParam<Shade> {
protected:
    [[nodiscard]] SceneTheme theme(bool reduced = false) const { return sceneTheme(GetParam(), reduced); }

    OffscreenScene scene;
};

// The columns of `image` in `row` band that hold anything but the background.
std::pair<int, int> inkedColumns(const QImage& image, int top, int bottom, QRgb background)
{
    // Both stay -1 when no column differs from the background.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = top; y < bottom; ++y) {
            if (image.pixel(x, y) != background) {
                first = first < 0 ? x : first;
                last = x;
                // One differing pixel is enough for a column, so this leaves only the row loop and
                // goes on to the next x.
                break;
            }
        }
    }
    return { first, last };
}

TEST_P(Stars, AWideStripKeepsItsStarsSixteenDpApartFromTheLeft)
{
    ASSERT_TRUE(loadDjmaxWidget(
        scene, "Column { StarStrip { objectName: 'strip'; code: 'MX'; level: 12 } }", theme(), { 300, 40 }));
    // The strip sets no width itself, yet it spans the 300 dp of the column around it.
    EXPECT_EQ(bounds(scene, "strip"), QRectF(0, 0, 300, 18));
    EXPECT_EQ(propertyOf(scene, "strip", "description").toString(), QStringLiteral("MX 等级 12，满级15"));
    const auto [first, last] = inkedColumns(scene.render(), 0, 18, qcolor(theme().palette.bg).rgb());
    // Rules out the -1 that stands for an empty strip.
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 4);
    // The 15th star starts at 224 dp and ends by 239 dp; the rest of the strip stays empty.
    EXPECT_GT(last, 224);
    EXPECT_LT(last, 239);
}

TEST_P(Stars, ANarrowStripEndsOnItsRightEdgeAndATinyOneStacksItsStars)
{
    // The column stacks the two 18 dp items, so rows 0 to 17 of the image hold the 200 dp strip
    // and rows 18 to 35 the 10 dp one.
    ASSERT_TRUE(loadDjmaxWidget(scene, R"(Column {
        Item { width: 200; height: 18; StarStrip { code: 'SC'; level: 15 } }
        Item { width: 10; height: 18; StarStrip { objectName: 'tiny'; code: 'NM'; level: 3 } }
    })",
        theme(), { 300, 40 }));
    const QImage image = scene.render();
    const auto [first, last] = inkedColumns(image, 0, 18, qcolor(theme().palette.bg).rgb());
    // The last star covers 185 to 200 dp, so paint must come close to 200 without reaching it.
    EXPECT_GT(last, 195);
    EXPECT_LT(last, 200);
    // Narrower than one star: every star is drawn at the left edge, none before it.
    const auto [tinyFirst, tinyLast] = inkedColumns(image, 18, 36, qcolor(theme().palette.bg).rgb());
    EXPECT_GE(tinyFirst, 0);
    // The bound is the star's own 15 dp and not the item's 10, since a star is wider than this
    // item.
    EXPECT_LT(tinyLast, 15);
}

TEST_P(Stars, StarsStackTheLabelOverTheStrip)
{
    ASSERT_TRUE(loadDjmaxWidget(scene,
        "Column { width: 300; Stars { objectName: 'stars'; width: 300; code: 'HD'; level: 3; floor: '13' } }",
        theme()));
    EXPECT_EQ(textOf(scene, "difficultyCode"), QStringLiteral("HD"));
    EXPECT_EQ(textOf(scene, "difficultyFloor"), QStringLiteral("(13F)"));
    const QRectF label = bounds(scene, "starsLabel");
    const QRectF strip = bounds(scene, "starsStrip");
    EXPECT_EQ(label.left(), 0);
    // The strip starts 5 dp below the label.
    EXPECT_EQ(strip.top(), label.bottom() + 5);
    EXPECT_EQ(strip.size(), QSizeF(300, 18));
    EXPECT_EQ(propertyOf(scene, "starsStrip", "description").toString(), QStringLiteral("HD 等级 3，满级15"));
}

TEST_P(Stars, RainbowPowerCountsUpToTwoDecimals)
{
    // In place before the scene loads, so the count cannot run ahead of the steps below.
    ManualAnimationDriver clock;
    // Each theme counts a key mode of its own: the record of shown figures lasts the process.
    const QByteArray button = QByteArray::number(GetParam() == Shade::Dark ? 4242 : 4243);
    ASSERT_TRUE(loadDjmaxWidget(scene,
        "Item { RainbowPower { objectName: 'power'; colors: ['#FF8794', '#7CC7FF']; value: 1234.567; button: " + button
            + "; phase: 0 } }",
        theme()));
    // No time has passed yet, so the count still stands at its start.
    EXPECT_EQ(textOf(scene, "power"), QStringLiteral("0.00"));
    // These are 91 steps of 10 ms, 910 ms in all, by which time the count must have reached
    // 1234.567, shown as 1234.57.
    for (int t = 0; t < 910; t += 10) {
        clock.advanceBy(10);
    }
    EXPECT_EQ(textOf(scene, "power"), QStringLiteral("1234.57"));
    EXPECT_EQ(propertyOf(scene, "power", "font").value<QFont>().pixelSize(), 40);
    EXPECT_TRUE(propertyOf(scene, "power", "font").value<QFont>().italic());
    // The glyphs are painted with the gradient's colours.
    const QImage image = scene.render();
    const QRect glyphs = bounds(scene, "power").toRect();
    // Either gradient colour will do, within a wide tolerance, because the glyphs cover only parts
    // of the gradient and much of it is a mix of the two.
    EXPECT_TRUE(anyPixelNear(image, glyphs, qRgb(0xFF, 0x87, 0x94), 40)
        || anyPixelNear(image, glyphs, qRgb(0x7C, 0xC7, 0xFF), 40));
}

TEST_P(Stars, RainbowPowerOfAKeyModeShownBeforeShowsAtOnce)
{
    // These differ from the numbers in the counting test, and between the shades, because a key
    // mode shown earlier in the same process would already be known.
    const QByteArray button = QByteArray::number(GetParam() == Shade::Dark ? 4343 : 4344);
    // The first figure makes the key mode known; the second, with the same number, is the one
    // under test.
    ASSERT_TRUE(loadDjmaxWidget(scene,
        "Column { RainbowPower { colors: ['#FF8794']; value: 10; button: " + button
            + "; phase: 0 }\n RainbowPower { objectName: 'second'; colors: ['#FF8794']; value: 0; button: " + button
            + "; phase: 0 } }",
        theme()));
    EXPECT_EQ(textOf(scene, "second"), QStringLiteral("0.00"));
    // The first text would read 0.00 with or without a count. This new value must show in full
    // with no time passed, which proves that nothing counts up.
    itemNamed(scene, "second")->setProperty("value", 56.785);
    EXPECT_EQ(textOf(scene, "second"), QStringLiteral("56.79"));
}

INSTANTIATE_TEST_SUITE_P(Themes, Stars, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace djmax::ui
