#include "app/DesktopAppearance.h"

#include "FakePortal.h"
#include "app/PlatformUiFeed.h"
#include "support/qt/PumpUntil.h"
#include "ui/design/PlatformUi.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>

#include <optional>

namespace app {
namespace {

using testing::FakePortal;
using testing_support::pumpUntil;

const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kGnome = QStringLiteral("org.gnome.desktop.interface");

/// Lets the three reads of a fresh DesktopAppearance come back.
void settle(int milliseconds = 100)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

TEST(PortalValues, ReadAsTheSettingsDefineThem)
{
    const auto wrapped = [](const QVariant& value) { return QVariant::fromValue(QDBusVariant(value)); };
    EXPECT_EQ(DesktopAppearance::darkFromColorScheme(QVariant(1U)), true);
    EXPECT_EQ(DesktopAppearance::darkFromColorScheme(QVariant(2U)), false);
    EXPECT_EQ(DesktopAppearance::darkFromColorScheme(QVariant(0U)), std::nullopt);
    EXPECT_EQ(DesktopAppearance::darkFromColorScheme(QVariant(7U)), std::nullopt);
    EXPECT_EQ(DesktopAppearance::darkFromColorScheme(QVariant(QStringLiteral("dark"))), std::nullopt);
    EXPECT_EQ(DesktopAppearance::darkFromColorScheme(wrapped(wrapped(QVariant(1U)))), true);

    EXPECT_EQ(DesktopAppearance::reducedFromReducedMotion(QVariant(1U)), true);
    EXPECT_EQ(DesktopAppearance::reducedFromReducedMotion(QVariant(0U)), false);
    EXPECT_EQ(DesktopAppearance::reducedFromReducedMotion(QVariant(2U)), std::nullopt);

    EXPECT_EQ(DesktopAppearance::reducedFromEnableAnimations(QVariant(false)), true);
    EXPECT_EQ(DesktopAppearance::reducedFromEnableAnimations(wrapped(QVariant(true))), false);
    EXPECT_EQ(DesktopAppearance::reducedFromEnableAnimations(QVariant(0U)), std::nullopt);
}

TEST(PortalAppearance, TakesTheDesktopsAnswers)
{
    FakePortal portal;
    ASSERT_TRUE(portal.client().isConnected());
    portal.set(kAppearance, QStringLiteral("color-scheme"), QVariant(1U));
    portal.set(kAppearance, QStringLiteral("reduced-motion"), QVariant(1U));

    DesktopAppearance appearance(portal.client(), QString());
    EXPECT_TRUE(pumpUntil([&] { return appearance.dark() && appearance.reducedMotion(); }));
}

TEST(PortalAppearance, FallsBackToTheGnomeAnimationSwitchForMotion)
{
    FakePortal portal;
    portal.set(kGnome, QStringLiteral("enable-animations"), QVariant(false));

    DesktopAppearance appearance(portal.client(), QString());
    EXPECT_TRUE(pumpUntil([&] { return appearance.reducedMotion(); }));

    portal.change(kAppearance, QStringLiteral("reduced-motion"), QVariant(0U));
    EXPECT_TRUE(pumpUntil([&] { return !appearance.reducedMotion(); })) << "the portal's own key wins";
}

TEST(PortalAppearance, FollowsChangesWhileTheAppRuns)
{
    FakePortal portal;
    portal.set(kAppearance, QStringLiteral("color-scheme"), QVariant(2U));
    DesktopAppearance appearance(portal.client(), QString());
    design::PlatformUi platform;
    followDesktop(appearance, platform);
    settle();
    ASSERT_FALSE(platform.systemDark());
    QSignalSpy darkChanges(&platform, &design::PlatformUi::systemDarkChanged);
    QSignalSpy motionChanges(&platform, &design::PlatformUi::reduceMotionChanged);

    portal.change(kAppearance, QStringLiteral("color-scheme"), QVariant(1U));
    portal.change(kAppearance, QStringLiteral("reduced-motion"), QVariant(1U));
    EXPECT_TRUE(pumpUntil([&] { return platform.systemDark() && platform.reduceMotion(); }));
    EXPECT_EQ(darkChanges.count(), 1);
    EXPECT_EQ(motionChanges.count(), 1);

    portal.change(QStringLiteral("org.other"), QStringLiteral("color-scheme"), QVariant(2U));
    settle(30);
    EXPECT_TRUE(platform.systemDark()) << "other groups are not the appearance";
}

TEST(PortalAppearance, WithoutAPortalFollowsThePaletteAndKeepsMotion)
{
    const QPalette saved = QGuiApplication::palette();
    for (const bool darkPalette : { true, false }) {
        QPalette palette = saved;
        palette.setColor(QPalette::Window, darkPalette ? QColor(0x20, 0x20, 0x20) : QColor(0xF0, 0xF0, 0xF0));
        QGuiApplication::setPalette(palette);

        DesktopAppearance appearance(
            QDBusConnection(QStringLiteral("never-connected")), DesktopAppearance::portalService());
        EXPECT_EQ(appearance.dark(), darkPalette);
        EXPECT_FALSE(appearance.reducedMotion());
    }
    QGuiApplication::setPalette(saved);
}

TEST(PortalAppearance, AnUnreachablePortalLeavesTheFallbacks)
{
    FakePortal portal;
    DesktopAppearance appearance(portal.client(), QString());
    const bool fallbackDark = appearance.dark();
    settle();
    EXPECT_EQ(appearance.dark(), fallbackDark);
    EXPECT_FALSE(appearance.reducedMotion());
}

} // namespace
} // namespace app
