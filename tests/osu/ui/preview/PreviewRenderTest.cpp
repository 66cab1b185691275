// The preview page drawn offscreen (without the page's view, which needs the web engine): its
// sections in their states, and the fullscreen stage with its controls in landscape and portrait,
// on both themes, narrow and wide. SCORVANE_RENDER_DIR keeps the pictures for a look by eye.
#include "PreviewScreenHarness.h"

#include "support/qt/MessageTrap.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/Palette.h"
#include "ui/design/harness/OffscreenScene.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace osu::ui::testing {
namespace {

using testing_support::findShownItem;
using testing_support::pumpUntil;

struct State {
    const char* name;
    std::function<void(PreviewScreenHarness&)> enter;
    std::vector<const char*> shows;
};

/// Loads the page for `harness` in `scene`, with the page's view left out.
bool loadPage(design::testing::OffscreenScene& scene, PreviewScreenHarness& harness, bool dark, QSize size)
{
    scene.engine().rootContext()->setContextProperty(QStringLiteral("testPreview"), harness.controller.get());
    scene.engine().rootContext()->setContextProperty(QStringLiteral("testView"), &harness.view);
    design::testing::SceneTheme theme;
    theme.palette = design::paletteFor(dark, "gold", "");
    theme.reduced = true;
    const bool loaded = scene.load(R"(
import QtQuick
import Scorvane.Osu.Preview
PreviewPage { screen: testPreview; view: testView; liveStage: false }
)",
        theme, size);
    // What lies at the window's root fills the window, as the page does in the app.
    if (loaded) {
        scene.root()->window()->resize(size);
        scene.root()->window()->contentItem()->setSize(size);
    }
    return loaded;
}

void expectShown(design::testing::OffscreenScene& scene, const std::vector<const char*>& names)
{
    for (const char* name : names) {
        EXPECT_TRUE(pumpUntil([&] {
            (void)scene.render();
            // The fullscreen stage and the page's view lie at the window's root, beside the page.
            return findShownItem(scene.root()->window()->contentItem(), QString::fromUtf8(name)) != nullptr;
        })) << name;
    }
}

TEST(PreviewRender, TheSectionsInTheirStatesInEveryLook)
{
    const auto looks = testing_support::everyLook({ 360, 2300 }, { 1000, 2000 });
    const std::vector<State> states {
        { "empty", [](PreviewScreenHarness&) {},
            { "preview-input", "preview-input-field", "preview-sources", "preview-fetch", "preview-import",
                "preview-official", "preview-policy", "preview-skin", "preview-skin-note", "preview-skin-import",
                "preview-clear" } },
        { "busy",
            [](PreviewScreenHarness& h) {
                h.storage->hold();
                h.storage->answer(preview::PreviewSource::Sayobot, preview::PreviewDocument { "谱包 9.osz", "/x" });
                h.controller->setInput(QStringLiteral("https://osu.ppy.sh/beatmapsets/9"));
                h.controller->submit();
            },
            { "preview-progress", "preview-progress-bar", "preview-cancel" } },
        { "mania",
            [](PreviewScreenHarness& h) {
                h.loadSet();
                h.controller->setInput(QStringLiteral("https://osu.ppy.sh/beatmapsets/5"));
                h.state().setTarget(11, 5, std::string("Song [4K Easy]"));
            },
            { "preview-target", "preview-stage", "preview-stage-surface", "preview-difficulty", "preview-chip:0",
                "preview-chip:1", "preview-play", "preview-seek", "preview-position", "preview-rate-slider",
                "preview-preset:NC", "preview-pitch", "preview-rate-status", "preview-scroll-slider",
                "preview-scroll-field", "preview-scroll-apply", "preview-scroll-default", "preview-volume",
                "preview-fullscreen" } },
        { "rate-failed",
            [](PreviewScreenHarness& h) {
                h.loadSet(R"([{"index":0,"label":"Hard","mode":0,"beatmapId":11}])");
                h.state().changeRate(false, 1.5F);
                h.state().receive(R"({"type":"playback","scene":)" + std::to_string(h.state().scene().value())
                    + R"(,"request":)" + std::to_string(h.state().rateRequest())
                    + R"(,"rate":1.0,"message":"音频未能调速"})");
            },
            { "preview-retry-rate", "preview-rate-status" } },
    };
    for (const testing_support::Look& look : looks) {
        for (const State& state : states) {
            SCOPED_TRACE(std::string(look.name) + " " + state.name);
            PreviewScreenHarness harness;
            state.enter(harness);
            harness.settle();
            testing_support::MessageTrap trap;
            design::testing::OffscreenScene scene;
            ASSERT_TRUE(loadPage(scene, harness, look.dark, look.size)) << scene.errors().toStdString();
            expectShown(scene, state.shows);
            const QImage image = scene.render();
            EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(u'\n').toStdString();
            testing_support::keepRender(image,
                QStringLiteral("osu-preview-%1-%2.png")
                    .arg(QString::fromLatin1(state.name), QString::fromLatin1(look.name)));
            harness.storage->open();
        }
    }
}

TEST(PreviewRender, WithOneNonManiaDifficultyThereIsNoChooserAndNoSpeed)
{
    PreviewScreenHarness harness;
    harness.loadSet(R"([{"index":0,"label":"Hard","mode":0,"beatmapId":11}])");
    design::testing::OffscreenScene scene;
    ASSERT_TRUE(loadPage(scene, harness, true, { 1000, 2000 })) << scene.errors().toStdString();
    expectShown(scene, { "preview-controls", "preview-rate-slider" });
    EXPECT_EQ(findShownItem(scene.root(), QStringLiteral("preview-difficulty")), nullptr);
    EXPECT_EQ(findShownItem(scene.root(), QStringLiteral("preview-scroll-slider")), nullptr);
}

TEST(PreviewRender, TheSpeedFieldMarksWhatItCannotTakeAndDisablesApply)
{
    PreviewScreenHarness harness;
    harness.loadSet();
    design::testing::OffscreenScene scene;
    ASSERT_TRUE(loadPage(scene, harness, false, { 1000, 2000 })) << scene.errors().toStdString();
    expectShown(scene, { "preview-scroll-field" });
    QQuickItem* field = findShownItem(scene.root(), QStringLiteral("preview-scroll-field"));
    QQuickItem* apply = findShownItem(scene.root(), QStringLiteral("preview-scroll-apply"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(apply, nullptr);
    EXPECT_FALSE(field->property("invalid").toBool());
    EXPECT_TRUE(harness.state().loaded().value());
    EXPECT_TRUE(harness.controller->loaded());
    EXPECT_TRUE(field->isEnabled());
    EXPECT_TRUE(apply->isEnabled());
    // The field is always filled, so its label, which names the range, stands on its outline.
    QQuickItem* label = findShownItem(scene.root(), QStringLiteral("preview-scroll-field:label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("流速 1–40"));
    field->setProperty("text", QStringLiteral("50"));
    EXPECT_TRUE(field->property("invalid").toBool());
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_EQ(label->property("color").value<QColor>(), QColor::fromRgba(design::kErrorOnLight.argb))
        << "a speed out of range shows in the label that names the range";
    EXPECT_EQ(findShownItem(scene.root(), QStringLiteral("preview-input-field"))->property("radius").toReal(), 12);
    field->setProperty("text", QStringLiteral("25"));
    EXPECT_FALSE(field->property("invalid").toBool());
    EXPECT_TRUE(apply->isEnabled());
    QMetaObject::invokeMethod(apply, "clicked");
    EXPECT_EQ(harness.controller->scrollSpeed(), 25);
}

TEST(PreviewRender, TheRateStatusTakesOnlyTheRoomItsTextNeeds)
{
    PreviewScreenHarness harness;
    harness.loadSet();
    design::testing::OffscreenScene scene;
    ASSERT_TRUE(loadPage(scene, harness, false, { 420, 2000 })) << scene.errors().toStdString();
    expectShown(scene, { "preview-rate-block", "preview-rate-status" });
    const QQuickItem* block = findShownItem(scene.root(), QStringLiteral("preview-rate-block"));
    const QQuickItem* status = findShownItem(scene.root(), QStringLiteral("preview-rate-status"));
    EXPECT_FALSE(status->property("text").toString().isEmpty());
    EXPECT_DOUBLE_EQ(block->height(), status->height()) << "no blank band under a one-line note";
    EXPECT_LT(block->height(), 40);
}

TEST(PreviewRender, ASeekDragSendsOneSeekWhenLetGoAndThePositionFollowsThePage)
{
    PreviewScreenHarness harness;
    harness.loadSet();
    design::testing::OffscreenScene scene;
    ASSERT_TRUE(loadPage(scene, harness, true, { 1000, 2000 })) << scene.errors().toStdString();
    expectShown(scene, { "preview-seek", "preview-position" });
    QQuickItem* position = findShownItem(scene.root(), QStringLiteral("preview-position"));
    EXPECT_EQ(position->property("text").toString(), QStringLiteral("0:00 / 3:20"));
    harness.state().receive(R"({"type":"time","time":65000,"playing":true,"scene":)"
        + std::to_string(harness.state().scene().value()) + "}");
    EXPECT_TRUE(pumpUntil([&] { return position->property("text").toString() == QStringLiteral("1:05 / 3:20"); }));

    QQuickItem* slider = findShownItem(scene.root(), QStringLiteral("preview-seek"));
    const QRectF bar = slider->mapRectToScene(slider->boundingRect());
    QWindow* window = slider->window();
    const int y = static_cast<int>(bar.center().y());
    const auto at = [&](double share) { return QPoint(static_cast<int>(bar.left() + bar.width() * share), y); };
    const auto seeks = [&] {
        std::vector<std::string> found;
        for (const std::string& command : harness.commands) {
            if (command.find(R"("action":"seek")") != std::string::npos) {
                found.push_back(command);
            }
        }
        return found;
    };
    QTest::mousePress(window, Qt::LeftButton, {}, at(0.1));
    for (const double share : { 0.2, 0.35, 0.5 }) {
        QTest::mouseMove(window, at(share));
        static_cast<void>(scene.render());
    }
    EXPECT_TRUE(seeks().empty()) << "nothing is sent while dragging";
    EXPECT_NE(position->property("text").toString(), QStringLiteral("1:05 / 3:20")) << "the text follows the thumb";
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(0.5));
    ASSERT_EQ(seeks().size(), 1u);
    EXPECT_NE(seeks()[0].find(R"("value":100)"), std::string::npos) << seeks()[0];
}

TEST(PreviewRender, TheSpeedFieldKeepsOnlyTwoDigitsAsTyped)
{
    PreviewScreenHarness harness;
    harness.loadSet();
    design::testing::OffscreenScene scene;
    ASSERT_TRUE(loadPage(scene, harness, false, { 1000, 2000 })) << scene.errors().toStdString();
    expectShown(scene, { "preview-scroll-field" });
    QQuickItem* field = findShownItem(scene.root(), QStringLiteral("preview-scroll-field"));
    field->forceActiveFocus();
    QMetaObject::invokeMethod(field, "selectAll");
    for (const char key : std::string("a1b2c3")) {
        QTest::keyClick(field->window(), key);
    }
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("12"));
}

TEST(PreviewRender, TheFullscreenStageInLandscapeAndPortraitInEveryLook)
{
    struct Shape {
        const char* name;
        QSize size;
        bool landscape;
    };
    const Shape shapes[] { { "landscape", { 1000, 640 }, true }, { "portrait", { 420, 820 }, false } };
    for (const bool dark : { true, false }) {
        for (const Shape& shape : shapes) {
            for (const bool turned : { false, true }) {
                SCOPED_TRACE(std::string(dark ? "dark " : "light ") + shape.name + (turned ? " 竖屏" : ""));
                PreviewScreenHarness harness;
                harness.loadSet();
                harness.state().setFullscreen(true);
                if (turned) {
                    harness.controller->turn(false);
                    ASSERT_TRUE(pumpUntil([&] { return harness.controller->portrait(); }));
                }
                harness.settle();
                testing_support::MessageTrap trap;
                design::testing::OffscreenScene scene;
                ASSERT_TRUE(loadPage(scene, harness, dark, shape.size)) << scene.errors().toStdString();
                expectShown(scene,
                    { "preview-fullscreen-page", "preview-exit", "preview-landscape", "preview-portrait",
                        "preview-fullscreen-surface", "preview-fs-play", "preview-fs-seek", "preview-fs-time",
                        "preview-fs-settings", "preview-fs-status", "preview-preset:DT" });
                QQuickItem* page
                    = findShownItem(scene.root()->window()->contentItem(), QStringLiteral("preview-fullscreen-page"));
                ASSERT_NE(page, nullptr);
                const auto boundsIn = [page](const char* name) {
                    const QQuickItem* item = findShownItem(page, QString::fromLatin1(name));
                    return item != nullptr ? item->mapRectToScene(item->boundingRect()) : QRectF();
                };
                const QRectF stage = boundsIn("preview-fullscreen-surface");
                EXPECT_NEAR(stage.width() / stage.height(), turned ? 9.0 / 16.0 : 16.0 / 9.0, 0.01);
                const QRectF status = boundsIn("preview-fs-status");
                const QRectF preset = boundsIn("preview-preset:HT");
                ASSERT_FALSE(preset.isEmpty());
                if (shape.landscape) {
                    EXPECT_LT(std::abs(status.center().y() - preset.center().y()), preset.height())
                        << "presets and status share a row";
                } else {
                    EXPECT_GE(status.top(), preset.bottom()) << "the status stands under the presets";
                }
                EXPECT_EQ(page->mapRectToScene(page->boundingRect()), QRectF(QPointF(0, 0), QSizeF(shape.size)))
                    << "the stage covers the whole window";
                const QImage image = scene.render();
                EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(u'\n').toStdString();
                testing_support::keepRender(image,
                    QStringLiteral("osu-preview-fullscreen-%1-%2%3.png")
                        .arg(QString::fromLatin1(shape.name), QString::fromLatin1(dark ? "dark" : "light"),
                            QString::fromLatin1(turned ? "-turned" : "")));
            }
        }
    }
}

} // namespace
} // namespace osu::ui::testing
