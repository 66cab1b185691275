/*
 * Checks how a mode string becomes an interface style, how applying a style changes the
 * application palette, and how the QML effect follows both its mode and the desktop's dark
 * setting. The palette is global to the process, so appLooksDark() reads the outcome from it and
 * the WindowStyle fixture restores it after each case. The last test covers the change signal and
 * the clock of PlatformUi, the object that carries the desktop setting.
 */
#include "ui/design/SystemBarsEffect.h"

#include "ui/design/PlatformUi.h"
#include "ui/design/harness/OffscreenScene.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>

namespace design {
namespace {

using Style = SystemBarsEffect::InterfaceStyle;
using testing::OffscreenScene;
using testing::SceneTheme;

bool appLooksDark()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

/// Puts the application palette back after each case.
class WindowStyle : public ::testing::Test {
protected:
    void TearDown() override { QGuiApplication::setPalette(saved_); }

private:
    // Taken while the fixture is constructed, before the test body can change the palette.
    QPalette saved_ = QGuiApplication::palette();
};

TEST_F(WindowStyle, ModesMapToStyles)
{
    EXPECT_EQ(SystemBarsEffect::styleFor(QStringLiteral("dark")), Style::Dark);
    EXPECT_EQ(SystemBarsEffect::styleFor(QStringLiteral("light")), Style::Light);
    // Matching is exact: a capital letter or a leading space already makes the mode Unspecified.
    for (const char* other : { "system", "", "Dark", " dark" }) {
        EXPECT_EQ(SystemBarsEffect::styleFor(QString::fromUtf8(other)), Style::Unspecified) << other;
    }
}

TEST_F(WindowStyle, AppliesAStyleOnceAndLeavesItAloneAfterwards)
{
    const struct {
        Style style;
        bool systemDark;
        bool dark;
    } cases[] = {
        { Style::Dark, false, true },
        { Style::Light, true, false },
        { Style::Unspecified, true, true },
        { Style::Unspecified, false, false },
    };
    for (const auto& c : cases) {
        // Starting from the opposite look gives the next call something to change. For {
        // Unspecified, true, true } the palette is first made light, then apply() follows the dark
        // desktop and returns true, and the repeat returns false.
        SystemBarsEffect::apply(c.dark ? Style::Light : Style::Dark, false);
        EXPECT_TRUE(SystemBarsEffect::apply(c.style, c.systemDark));
        EXPECT_EQ(appLooksDark(), c.dark);
        EXPECT_FALSE(SystemBarsEffect::apply(c.style, c.systemDark)) << "a window that has the style is not touched";
    }
}

TEST_F(WindowStyle, TheEffectFollowsItsModeAndTheDesktop)
{
    OffscreenScene scene;
    ASSERT_TRUE(scene.load(R"(
import QtQuick
import Scorvane.Design
Item {
    id: root
    property string mode: "light"
    SystemBarsEffect { mode: root.mode }
}
)",
        SceneTheme {}, QSize(40, 40)))
        << qPrintable(scene.errors());
    PlatformUi* platform = PlatformUi::of(scene.engine());
    ASSERT_NE(platform, nullptr);
    EXPECT_FALSE(appLooksDark());

    scene.root()->setProperty("mode", QStringLiteral("dark"));
    EXPECT_TRUE(appLooksDark());

    // "system" maps to Unspecified, so from here the platform's flag decides, and flipping it
    // restyles without a change of mode.
    scene.root()->setProperty("mode", QStringLiteral("system"));
    EXPECT_FALSE(appLooksDark());
    platform->setSystemDark(true);
    EXPECT_TRUE(appLooksDark());
    platform->setSystemDark(false);
    EXPECT_FALSE(appLooksDark());
}

TEST(PlatformUiValues, ChangeOnlyWhenTheyDiffer)
{
    PlatformUi platform;
    QSignalSpy motion(&platform, &PlatformUi::reduceMotionChanged);
    platform.setReduceMotion(false);
    platform.setReduceMotion(true);
    platform.setReduceMotion(true);
    EXPECT_TRUE(platform.reduceMotion());
    // Setting false, true and true again signals once: the value starts as false, and the repeat
    // changes nothing.
    EXPECT_EQ(motion.count(), 1);

    const qint64 first = platform.uiClockMillis();
    // Two readings can fall in the same millisecond, so equal values are allowed.
    EXPECT_GE(platform.uiClockMillis(), first);
}

} // namespace
} // namespace design
