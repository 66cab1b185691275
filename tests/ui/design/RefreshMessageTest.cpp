/*
 * Loads a RefreshMessage banner under each shade and checks how the message and the failed flag
 * decide its text, icon and action. Further tests check its width limit, its two-line limit and
 * the signals of its buttons. Each test goes through load, which builds the QML from its
 * arguments, and then reads the items by objectName.
 */
#include "ui/design/harness/WidgetScene.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace design {
namespace {

using namespace testing;

class RefreshMessageTest : public ::testing::TestWithParam<Shade> {
protected:
    // The message is pasted between single quotes in the QML, so it must hold no single quote,
    // backslash or line break. The ASSERT ends only this helper when loading fails, not the test
    // that called it.
    void load(const QString& message, bool failed, int width = 360)
    {
        const QByteArray qml = "Item { RefreshMessage { objectName: 'banner'; message: '" + message.toUtf8()
            + "'; failed: " + (failed ? "true" : "false") + " } }";
        ASSERT_TRUE(loadWidget(scene, qml.constData(), sceneTheme(GetParam()), { width, 200 }));
    }
    // In Qt Quick this value is the effective one: it is also false when a parent is hidden.
    [[nodiscard]] bool shown(const char* objectName) const { return propertyOf(scene, objectName, "visible").toBool(); }

    OffscreenScene scene;
};

TEST_P(RefreshMessageTest, AFailureNamingASettingOffersToCheckIt)
{
    load(QStringLiteral("V-ARCHIVE 找不到该昵称，请核对网站昵称"), true);
    // The banner shows the part before the full-width comma; the advice after it is covered by the
    // action button instead.
    EXPECT_EQ(textOf(scene, "refreshText"), QStringLiteral("V-ARCHIVE 找不到该昵称"));
    EXPECT_TRUE(shown("refreshAction"));
    EXPECT_EQ(propertyOf(scene, "refreshIcon", "name").toString(), QStringLiteral("filled/warning_amber"));
    const Palette palette = sceneTheme(GetParam()).palette;
    EXPECT_EQ(propertyOf(scene, "refreshIcon", "color").value<QColor>(), qcolor(palette.ink));
    EXPECT_EQ(propertyOf(scene, "refreshText", "color").value<QColor>(), qcolor(palette.text));
    EXPECT_EQ(bounds(scene, "refreshAction").height(), 48);
    EXPECT_EQ(attachedOf(scene, "refreshAction", "Accessible.name").toString(), QStringLiteral("核对配置"));
    EXPECT_EQ(attachedOf(scene, "refreshClose", "Accessible.name").toString(), QStringLiteral("关闭提示"));
}

TEST_P(RefreshMessageTest, OtherFailuresOfferARetry)
{
    load(QStringLiteral("请求频繁，请稍后重试"), true);
    EXPECT_EQ(textOf(scene, "refreshText"), QStringLiteral("请求频繁"));
    // The same cut at the comma, but this advice names no setting, so the button reads 重试 and not
    // 核对配置.
    EXPECT_EQ(attachedOf(scene, "refreshAction", "Accessible.name").toString(), QStringLiteral("重试"));
}

TEST_P(RefreshMessageTest, SuccessHasACheckMarkAndNoAction)
{
    load(QStringLiteral("已刷新 Token 相关记录"), false);
    EXPECT_FALSE(shown("refreshAction"));
    EXPECT_EQ(propertyOf(scene, "refreshIcon", "name").toString(), QStringLiteral("filled/check_circle"));
    // The message reaches the close button.
    EXPECT_EQ(bounds(scene, "refreshText").right(), bounds(scene, "refreshClose").left());
}

TEST_P(RefreshMessageTest, IsAtMost420DpWideAndWrapsToTwoLines)
{
    // The window is wider than the limit, so the 420 must come from the banner itself.
    load(QStringLiteral("这是一条非常长的刷新结果消息，用来确认横幅最多显示两行"), false, 600);
    EXPECT_EQ(bounds(scene, "banner").width(), 420);
    itemNamed(scene, "banner")
        ->setProperty("message",
            QStringLiteral(
                "这是一条非常长的刷新结果消息这是一条非常长的刷新结果消息这是一条非常长的刷新结果消息这是一条非常长的"
                "刷新结果消息这是一条非常长的刷新结果消息这是一条非常长的刷新结果消息"));
    // The new text has to be laid out before its line count and truncation can be read.
    settle(scene);
    EXPECT_EQ(propertyOf(scene, "refreshText", "lineCount").toInt(), 2);
    EXPECT_TRUE(propertyOf(scene, "refreshText", "truncated").toBool());
    EXPECT_EQ(bounds(scene, "refreshClose").size(), QSizeF(48, 48));

    // Loads a second banner into the same scene, in a window narrower than the limit; it then
    // takes the full 300.
    load(QStringLiteral("短"), false, 300);
    EXPECT_EQ(bounds(scene, "banner").width(), 300);
}

TEST_P(RefreshMessageTest, ButtonsReportEveryTap)
{
    load(QStringLiteral("凭证失效"), true);
    QQuickItem* banner = itemNamed(scene, "banner");
    QSignalSpy actions(banner, SIGNAL(action()));
    QSignalSpy dismissals(banner, SIGNAL(dismiss()));
    // Two taps must give two signals, so the banner may not disable its action after the first.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(banner->window(), Qt::LeftButton, {}, bounds(scene, "refreshAction").center().toPoint());
    }
    QTest::mouseClick(banner->window(), Qt::LeftButton, {}, bounds(scene, "refreshClose").center().toPoint());
    EXPECT_EQ(actions.count(), 2);
    EXPECT_EQ(dismissals.count(), 1);
    // The banner stays until its caller drops it.
    EXPECT_TRUE(banner->isVisible());
}

// Runs each test once per shade, with shadeName supplying the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Themes, RefreshMessageTest, ::testing::Values(Shade::Dark, Shade::Light), shadeName);

} // namespace
} // namespace design
