// The stage's surface and renderer host in a real scene: what a surface half scrolled out of a
// clipping list publishes and where the container goes, the hand-over between the page's surface
// and the fullscreen one, a surface that goes, a scaled page, a click that plays, and a page whose
// process ended.
#include "PreviewScreenHarness.h"

#include "osu/ui/preview/PreviewRendererHost.h"
#include "osu/ui/preview/PreviewSurface.h"

#include "osu/preview/PreviewViewport.h"
#include "osu/preview/desktop/DesktopPreviewPage.h"

#include "ui/design/harness/OffscreenScene.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace osu::ui::testing {
namespace {

constexpr const char* kScene = R"(
import QtQuick
import Scorvane.Osu.Preview
Item {
    Flickable {
        id: list
        objectName: "list"
        y: 100
        width: 640
        height: 400
        clip: true
        contentHeight: 2000
        Item {
            objectName: "page"
            y: 200
            width: 640
            height: 360
            PreviewSurface {
                objectName: "surface"
                anchors.fill: parent
                controller: testPreview
            }
        }
    }
    Loader {
        objectName: "fullscreen"
        anchors.fill: parent
        active: testPreview.fullscreen
        sourceComponent: PreviewSurface {
            objectName: "fullscreen-surface"
            controller: testPreview
            fullscreen: true
        }
    }
    PreviewRendererHost {
        objectName: "host"
        controller: testPreview
        live: false
        active: true
    }
}
)";

class PreviewSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene_.engine().rootContext()->setContextProperty(QStringLiteral("testPreview"), harness_.controller.get());
        ASSERT_TRUE(scene_.load(kScene, {}, QSize(800, 600))) << scene_.errors().toStdString();
        static_cast<void>(scene_.render());
    }

    void publishAll()
    {
        for (const char* name : { "surface", "fullscreen-surface" }) {
            if (QQuickItem* surface = scene_.item(QString::fromLatin1(name))) {
                QMetaObject::invokeMethod(surface, "publish");
            }
        }
    }

    [[nodiscard]] preview::PreviewState& state() const { return harness_.state(); }
    [[nodiscard]] PreviewRendererHost* host() const
    {
        return qobject_cast<PreviewRendererHost*>(scene_.root()->findChild<QObject*>(QStringLiteral("host")));
    }

    PreviewScreenHarness harness_;
    design::testing::OffscreenScene scene_;
};

TEST_F(PreviewSurfaceTest, HalfScrolledOffTheVisibleHalfIsShownAndTheViewKeepsItsSize)
{
    publishAll();
    ASSERT_TRUE(state().viewport().value().has_value());
    EXPECT_EQ(state().viewport().value()->clipped, (preview::PreviewRect { 0, 300, 640, 500 }))
        << "the list's bottom edge cuts the surface";

    scene_.item(QStringLiteral("list"))->setProperty("contentY", 380);
    publishAll();
    const preview::PreviewViewport placed = *state().viewport().value();
    EXPECT_EQ(placed.full, (preview::PreviewRect { 0, -80, 640, 280 }));
    EXPECT_EQ(placed.clipped, (preview::PreviewRect { 0, 100, 640, 280 }));
    EXPECT_EQ(host()->container(), QRectF(0, 100, 640, 180));
    EXPECT_EQ(host()->view(), QRectF(0, -180, 640, 360));

    scene_.item(QStringLiteral("list"))->setProperty("contentY", 1200);
    publishAll();
    EXPECT_EQ(state().viewport().value()->clipped, preview::PreviewRect {}) << "scrolled out: nothing is visible";
    EXPECT_FALSE(host()->shown());
}

TEST_F(PreviewSurfaceTest, TheFullscreenSurfaceTakesThePlaceAndGivesItBackWhenItGoes)
{
    harness_.loadSet();
    publishAll();
    QQuickItem* surface = scene_.item(QStringLiteral("surface"));
    EXPECT_EQ(state().viewportOwner(), surface);

    state().setFullscreen(true);
    PreviewScreenHarness::settle();
    static_cast<void>(scene_.render());
    publishAll();
    QQuickItem* fullscreen = scene_.item(QStringLiteral("fullscreen-surface"));
    ASSERT_NE(fullscreen, nullptr);
    EXPECT_EQ(state().viewportOwner(), fullscreen);
    EXPECT_EQ(state().viewport().value()->full, (preview::PreviewRect { 0, 0, 800, 600 }));
    publishAll();
    EXPECT_EQ(state().viewportOwner(), fullscreen) << "the page's surface leaves a place it does not own";

    state().setFullscreen(false);
    PreviewScreenHarness::settle();
    static_cast<void>(scene_.render());
    EXPECT_EQ(scene_.item(QStringLiteral("fullscreen-surface")), nullptr);
    EXPECT_NE(state().viewportOwner(), fullscreen) << "the surface that went gave its place up";
    publishAll();
    EXPECT_EQ(state().viewportOwner(), surface);
}

TEST_F(PreviewSurfaceTest, AScaledOrFadingPageHidesTheView)
{
    publishAll();
    EXPECT_FALSE(harness_.controller->surfaceMoving());
    QQuickItem* page = scene_.item(QStringLiteral("page"));
    page->setScale(0.9);
    publishAll();
    EXPECT_TRUE(harness_.controller->surfaceMoving());
    page->setScale(1);
    page->setOpacity(0.5);
    publishAll();
    EXPECT_TRUE(harness_.controller->surfaceMoving());
    page->setOpacity(1);
    publishAll();
    EXPECT_FALSE(harness_.controller->surfaceMoving());
}

TEST_F(PreviewSurfaceTest, AClickPlaysOnlyOnceLoadedAndNeverWhileCovered)
{
    QQuickItem* surface = scene_.item(QStringLiteral("surface"));
    const QPoint centre = surface->mapToScene(QPointF(320, 150)).toPoint();
    const auto toggles = [this] {
        return std::count_if(harness_.commands.begin(), harness_.commands.end(),
            [](const std::string& command) { return command.find(R"("action":"toggle")") != std::string::npos; });
    };
    QTest::mouseClick(surface->window(), Qt::LeftButton, {}, centre);
    harness_.loadSet();
    QTest::mouseClick(surface->window(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(toggles(), 1);
    surface->setProperty("covered", true);
    QTest::mouseClick(surface->window(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(toggles(), 1);
}

TEST(PreviewRendererHost, APageWhoseProcessEndedStaysStoppedUntilANewReload)
{
    PreviewScreenHarness harness;
    PreviewRendererHost host;
    host.setController(harness.controller.get());
    host.setActive(true);
    host.componentComplete();
    harness.state().applyDocument(preview::PreviewDocument { "谱包 5.osz", "/tmp/set-5.osz" }, false, 5);
    PreviewScreenHarness::settle();
    preview::DesktopPreviewPage* first = host.currentPage();
    ASSERT_NE(first, nullptr);
    const std::int32_t created = first->host().createdReload();

    // A renderer that always crashes would otherwise load the set again and again.
    first->processEnded();
    PreviewScreenHarness::settle();
    ASSERT_NE(host.currentPage(), nullptr);
    EXPECT_TRUE(host.currentPage()->released()) << "no page is made again for the same reload count";
    EXPECT_EQ(host.currentPage()->host().createdReload(), created);
    EXPECT_EQ(harness.state().message().value(), "预览进程已停止，请重新导入");

    const std::int32_t reload = harness.state().reloadCount().value() + 1;
    harness.state().setReloadCount(reload);
    PreviewScreenHarness::settle();
    ASSERT_NE(host.currentPage(), nullptr);
    EXPECT_EQ(host.currentPage()->host().createdReload(), reload) << "a new reload count makes a new page";
    EXPECT_FALSE(host.currentPage()->released());
}

} // namespace
} // namespace osu::ui::testing
