/*
 * Loads the picker into an offscreen scene, once per theme shade, and checks its geometry,
 * selection look, tap reports, painted picture and animation. A test calls load() first, because
 * chip() and border() look their items up in the scene it fills. The tests then change the picker
 * from outside, by writing `selected` or clicking in the window, and read the outcome from QML
 * properties, item bounds or a rendered image.
 */
#include "ui/design/harness/ManualAnimationDriver.h"

#include "DjmaxScene.h"

#include <QQmlProperty>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace djmax::ui {
namespace {

using namespace testing;

class ModePicker : public ::testing::TestWithParam<Shade> {
protected:
    // The root collects each reported mode in `picks`. The handler does not write `selected` back,
    // so a tap leaves it at 6. Reduced motion is the default, which lets a test read a changed
    // property at once without driving a clock.
    void load(bool reduced = true)
    {
        ASSERT_TRUE(loadDjmaxWidget(scene, R"(Item {
            property var picks: []
            ModePicker { objectName: "picker"; width: 360; selected: 6; onSelect: (mode) => parent.picks.push(mode) }
        })",
            sceneTheme(GetParam(), reduced), { 360, 100 }));
    }
    [[nodiscard]] QQuickItem* chip(int mode) const
    {
        // The temporary byte array lives until the end of the full expression, so constData()
        // stays valid for the whole call.
        return itemNamed(scene, QStringLiteral("modeChip%1").arg(mode).toUtf8().constData());
    }
    [[nodiscard]] QQuickItem* border(int mode) const
    {
        // The borders share one object name, so the search starts at the chip and not at the
        // scene.
        return chip(mode)->findChild<QQuickItem*>(QStringLiteral("modeBorder"));
    }
    [[nodiscard]] design::Palette palette() const { return sceneTheme(GetParam()).palette; }

    OffscreenScene scene;
};

TEST_P(ModePicker, FourEqualChipsEightDpApart)
{
    load();
    // Three gaps of 8 dp leave 336 dp for four chips, 84 dp each, so the left edges fall at 0, 92,
    // 184 and 276.
    const qreal width = (360 - 3 * 8) / 4.0;
    qreal left = 0;
    for (const int mode : { 4, 5, 6, 8 }) {
        const QRectF chip = bounds(scene, QStringLiteral("modeChip%1").arg(mode).toUtf8().constData());
        EXPECT_NEAR(chip.width(), width, 0.5) << mode;
        EXPECT_EQ(chip.height(), 54);
        EXPECT_NEAR(chip.left(), left, 0.5) << mode;
        left += width + 8;
    }
}

TEST_P(ModePicker, TheSelectedChipIsOutlinedInInkAndLifted)
{
    load();
    for (const int mode : { 4, 5, 6, 8 }) {
        const bool chosen = mode == 6;
        EXPECT_DOUBLE_EQ(QQmlProperty::read(border(mode), QStringLiteral("border.width")).toDouble(), chosen ? 2 : 1);
        EXPECT_EQ(QQmlProperty::read(border(mode), QStringLiteral("border.color")).value<QColor>(),
            qcolor(chosen ? palette().ink : palette().line));
        // The lifted chip reaches 2 dp above the picker's own top edge, hence the negative value.
        EXPECT_EQ(bounds(scene, QStringLiteral("modeChip%1").arg(mode).toUtf8().constData()).top(), chosen ? -2 : 0);
        EXPECT_EQ(chip(mode)->property("caption").toString(), QStringLiteral("%1B").arg(mode));
        EXPECT_EQ(chip(mode)->property("chosen").toBool(), chosen);
    }
    // A mode that is no key mode selects no chip.
    itemNamed(scene, "picker")->setProperty("selected", 7);
    // Chip 6 was chosen until now, so the loop also proves that it drops back from -2 to 0.
    for (const int mode : { 4, 5, 6, 8 }) {
        EXPECT_FALSE(chip(mode)->property("chosen").toBool());
        EXPECT_EQ(bounds(scene, QStringLiteral("modeChip%1").arg(mode).toUtf8().constData()).top(), 0);
    }
}

TEST_P(ModePicker, EveryTapReportsItsModeEvenOnTheSelectedChip)
{
    load();
    // Both taps on 6 hit the chip that is already selected, since `selected` stays at 6
    // throughout.
    for (const int mode : { 6, 4, 6, 8 }) {
        QTest::mouseClick(scene.root()->window(), Qt::LeftButton, {},
            bounds(scene, QStringLiteral("modeChip%1").arg(mode).toUtf8().constData()).center().toPoint());
    }
    EXPECT_EQ(scene.root()->property("picks").toList(), (QVariantList { 6, 4, 6, 8 }));
}

TEST_P(ModePicker, ShowsTheModesPictureUnderItsCaption)
{
    load();
    const QImage image = scene.render();
    // The area checked below is the chip less 4 px on each side, which keeps the outline out, and
    // tolerance 0 counts only the exact background colour.
    const QRectF chip = bounds(scene, "modeChip4");
    // The picture covers the chip: no pixel of the page background shows inside it.
    EXPECT_FALSE(anyPixelNear(image, chip.toRect().adjusted(4, 4, -4, -4), qcolor(palette().bg).rgb(), 0));
    // The white caption with its navy outline sits in the middle.
    EXPECT_TRUE(
        anyPixelNear(image, QRect(chip.center().toPoint() - QPoint(20, 10), QSize(40, 20)), qRgb(255, 255, 255), 8));
    EXPECT_TRUE(anyPixelNear(
        image, QRect(chip.center().toPoint() - QPoint(20, 14), QSize(40, 28)), qRgb(0x16, 0x20, 0x2F), 12));
}

TEST_P(ModePicker, ChangesAnimateUnlessReduced)
{
    // Made before load(), so that it already drives the time when the first animation starts.
    ManualAnimationDriver clock;
    load(false);
    itemNamed(scene, "picker")->setProperty("selected", 8);
    clock.advanceBy(100);
    // At 100 ms the width must lie strictly between its ends: 1 would mean that nothing moved yet,
    // 2 that the change jumped.
    const double halfway = QQmlProperty::read(border(8), QStringLiteral("border.width")).toDouble();
    EXPECT_GT(halfway, 1);
    EXPECT_LT(halfway, 2);
    // Another 1000 ms in small steps lets both changes finish, chip 8 growing to 2 and chip 6
    // shrinking to 1.
    for (int t = 0; t < 1000; t += 10) {
        clock.advanceBy(10);
    }
    EXPECT_DOUBLE_EQ(QQmlProperty::read(border(8), QStringLiteral("border.width")).toDouble(), 2);
    EXPECT_DOUBLE_EQ(QQmlProperty::read(border(6), QStringLiteral("border.width")).toDouble(), 1);
    EXPECT_NEAR(bounds(scene, "modeChip8").top(), -2, 0.02);
}

// Each test runs once per shade, and shadeName supplies the suffix that tells the two runs apart.
INSTANTIATE_TEST_SUITE_P(Themes, ModePicker, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace djmax::ui
