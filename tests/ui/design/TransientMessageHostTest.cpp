/*
 * Loads a TransientMessageHost in an offscreen scene, sends one text through the shared
 * TransientMessages and checks where the bar sits and how it is painted. The fixture installs a Qt
 * main dispatcher, and showText pumps events until the bar is fully opaque. Each test runs once on
 * the dark and once on the light palette.
 */
#include "ui/design/Palette.h"
#include "ui/design/TransientMessages.h"
#include "ui/design/harness/OffscreenScene.h"

#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QQuickItem>

namespace design {
namespace {

using testing::OffscreenScene;
using testing::SceneTheme;
using testing_support::pumpUntil;

constexpr const char* kHost = R"(
import QtQuick
import Scorvane.Design
TransientMessageHost { }
)";

/// The bar as the root shows it, over a scene of 400 × 600; reduced motion, so it shows at once.
class MessageBar : public ::testing::TestWithParam<bool> {
protected:
    core::QtMainDispatcher main;
    // Declared after the dispatcher it refers to and before the scene, so the scene is torn down
    // first, while the dispatcher is still installed.
    core::ScopedMainDispatcher installed { main };
    OffscreenScene scene;

    QQuickItem* showText(const QString& text)
    {
        SceneTheme theme;
        theme.palette = paletteFor(GetParam(), "silver", "");
        theme.reduced = true;
        EXPECT_TRUE(scene.load(kHost, theme, QSize(400, 600))) << qPrintable(scene.errors());
        // Sent only after the load, since a text that nobody collects is dropped.
        TransientMessages::shared().send(text.toStdString());
        QQuickItem* bar = scene.item(QStringLiteral("transient-message"));
        EXPECT_NE(bar, nullptr);
        // EXPECT_NE does not stop the function, so the condition checks for null again.
        EXPECT_TRUE(pumpUntil([&] { return bar != nullptr && bar->opacity() == 1.0; }));
        return bar;
    }
};

TEST_P(MessageBar, SitsAboveTheBottomInTheDarkOrLightBarColour)
{
    QQuickItem* bar = showText(QStringLiteral("无法打开链接"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->property("text").toString(), QStringLiteral("无法打开链接"));
    const QRectF bounds = scene.boundsOf(QStringLiteral("transient-message"));
    // The bar ends 72 above the scene's lower edge, at 528.
    EXPECT_DOUBLE_EQ(bounds.bottom(), 600 - 72);
    EXPECT_DOUBLE_EQ(bounds.center().x(), 200);

    const QImage frame = scene.render();
    const QColor expected = GetParam() ? QColor(0x2A, 0x2A, 0x2A) : QColor(0x30, 0x30, 0x30);
    // Four pixels in from the left at mid-height misses both the rounded corners and the glyphs.
    EXPECT_EQ(frame.pixelColor(static_cast<int>(bounds.left()) + 4, static_cast<int>(bounds.center().y())), expected)
        << "padding inside the rounded bar";
}

TEST_P(MessageBar, ALongTextWrapsWithin32DpOfEachSide)
{
    // There is no space to break at, so the wrap has to fall inside the word.
    QQuickItem* bar = showText(QString(200, QLatin1Char('w')));
    ASSERT_NE(bar, nullptr);
    const QRectF bounds = scene.boundsOf(QStringLiteral("transient-message"));
    EXPECT_DOUBLE_EQ(bounds.left(), 32);
    EXPECT_DOUBLE_EQ(bounds.right(), 400 - 32);
    EXPECT_GT(bounds.height(), 50) << "more than one line";
}

INSTANTIATE_TEST_SUITE_P(Palettes, MessageBar, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& palette) { return palette.param ? "Dark" : "Light"; });

} // namespace
} // namespace design
