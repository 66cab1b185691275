/*
 * Loads the ToolboxPage offscreen against a harness's controller and checks what it shows. The
 * first test walks a table of states through the looks: it drives the harness into the state, then
 * builds the scene, waits for the named items, keeps a picture and expects no trapped messages.
 * The second measures the headline and version line of a finished result. Both hand the controller
 * to QML as "testToolbox", so the harness is declared before the scene and outlives it.
 */
#include "ToolboxHarness.h"

#include "osu/engine/AnalysisException.h"

#include "fixtures/osu/SampleAnalyses.h"

#include "support/qt/MessageTrap.h"
#include "support/qt/QuickFind.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/Palette.h"
#include "ui/design/harness/OffscreenScene.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace osu::ui::testing {
namespace {

using testing_support::findShownItem;
using testing_support::Look;
using testing_support::maniaChart;
using testing_support::pumpUntil;

constexpr auto kLooks = testing_support::everyLook({ 360, 900 }, { 1000, 900 });

// One row of the table. `name` ends up in the trace and in the picture's file name, so it has to
// be unique and plain Latin-1. `enter` runs before the page exists, and `shows` is a minimum:
// items it leaves out are not checked.
struct State {
    const char* name;
    std::function<void(ToolboxHarness&)> enter;
    std::vector<const char*> shows;
};

TEST(ToolboxRender, ThePageInItsStatesInEveryLook)
{
    const std::vector<State> states {
        { "intro", [](ToolboxHarness&) {},
            { "osu-input-field", "osu-analyse", "osu-import", "osu-options", "osu-options-summary", "osu-intro",
                "osu-sample" } },
        { "busy",
            [](ToolboxHarness& h) {
                // Held before the submit, so the run cannot finish before the page is looked at.
                h.analyser->hold();
                h.controller->setInput(QStringLiteral("1001"));
                h.controller->submit();
            },
            { "osu-loading", "osu-loading-text", "osu-progress", "osu-input-clear" } },
        { "error",
            [](ToolboxHarness& h) {
                // The failure has to be in place before submit() starts the run that meets it.
                h.analyser->failWith(std::make_exception_ptr(engine::AnalysisException("分析超时，请重试")));
                h.controller->setInput(QStringLiteral("1001"));
                h.controller->submit();
            },
            { "osu-error", "osu-retry", "osu-error-close", "osu-intro" } },
        { "difficulties",
            [](ToolboxHarness& h) {
                // Three charts make rows 0 to 2, so finding items 0 and 2 covers the first and the
                // last row.
                h.picker->picked(QString::fromStdString(
                    h.writeSet("Set.osz", { maniaChart(4, "Easy"), maniaChart(7, "Hard"), maniaChart(7, "Insane") })));
            },
            { "osu-diffs", "osu-diffs-title", "osu-diff-item:0", "osu-diff-item:2" } },
        { "result",
            [](ToolboxHarness& h) {
                h.analyser->answerWith([](std::string_view, const engine::AnalysisOptions&) {
                    return testing_support::fourKeyAnalysis();
                });
                h.controller->setInput(QStringLiteral("1001"));
                h.controller->submit();
            },
            { "osu-hero", "osu-card", "osu-star", "osu-patterns" } },
        { "options-open", [](ToolboxHarness& h) { h.controller->setOptionsOpen(true); },
            { "osu-option:algorithm:Mixed", "osu-option:speed:DT", "osu-option:rate-slider", "osu-option:rate:1.0",
                "osu-option:od:none", "osu-option:cvt:IN", "osu-option:ett:0.72.3" } },
    };
    for (const Look& look : kLooks) {
        for (const State& state : states) {
            SCOPED_TRACE(std::string(look.name) + " " + state.name);
            // A fresh harness for each look and state keeps input, options and analyser scripts
            // from leaking into the next round.
            ToolboxHarness harness;
            state.enter(harness);
            testing_support::MessageTrap trap;
            design::testing::OffscreenScene scene;
            // Set before load(), because the page's `screen` binding looks the name up while the
            // component is created.
            scene.engine().rootContext()->setContextProperty(QStringLiteral("testToolbox"), harness.controller.get());
            design::testing::SceneTheme theme;
            theme.palette = design::paletteFor(look.dark, "gold", "");
            theme.reduced = true;
            // A page that does not load ends the whole test here, while a missing item below is
            // only recorded and the loop goes on.
            ASSERT_TRUE(scene.load(R"(
import QtQuick
import Scorvane.Osu.Toolbox
ToolboxPage { screen: testToolbox }
)",
                theme, look.size))
                << scene.errors().toStdString();
            for (const char* name : state.shows) {
                // Items may appear some frames after the load, so each try renders before it
                // searches.
                EXPECT_TRUE(pumpUntil([&] {
                    (void)scene.render();
                    return findShownItem(scene.root(), QString::fromUtf8(name)) != nullptr;
                })) << name;
            }
            // Rendered once more after the waits, so the kept picture has the awaited items; the
            // messages are read afterwards to include what this last frame reports.
            const QImage image = scene.render();
            EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(u'\n').toStdString();
            testing_support::keepRender(image,
                QStringLiteral("osu-toolbox-%1-%2.png")
                    .arg(QString::fromLatin1(state.name), QString::fromLatin1(look.name)));
            // Releases the analyser that the busy state holds, before the harness goes out of
            // scope; it is called for the other states too.
            harness.analyser->open();
        }
    }
}

// The page's rows are made at their width: a short headline takes one line, with the version line
// under it (made at no width, the wrapped text kept a second line the layout never gave back).
TEST(ToolboxRender, TheResultsHeadlineIsLaidOutAtTheCardsWidth)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        ToolboxHarness harness;
        harness.analyser->answerWith(
            [](std::string_view, const engine::AnalysisOptions&) { return testing_support::fourKeyAnalysis(); });
        harness.controller->setInput(QStringLiteral("1001"));
        harness.controller->submit();
        design::testing::OffscreenScene scene;
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testToolbox"), harness.controller.get());
        design::testing::SceneTheme theme;
        theme.palette = design::paletteFor(look.dark, "gold", "");
        theme.reduced = true;
        ASSERT_TRUE(scene.load(R"(
import QtQuick
import Scorvane.Osu.Toolbox
ToolboxPage { screen: testToolbox }
)",
            theme, look.size))
            << scene.errors().toStdString();
        // Filled by the polling lambda below and used by the measurements once the wait has
        // succeeded.
        QQuickItem* headline = nullptr;
        ASSERT_TRUE(pumpUntil([&] {
            (void)scene.render();
            headline = findShownItem(scene.root(), QStringLiteral("osu-headline"));
            return headline != nullptr;
        }));
        // Looked up once without polling: the version line is expected in the same frame as the
        // headline.
        QQuickItem* version = findShownItem(scene.root(), QStringLiteral("osu-version"));
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(headline->property("lineCount").toInt(), 1);
        // y is relative to the parent item, so this comparison relies on both items sharing one. A
        // headline at y 10 with height 18 needs the version at 28 or lower down the page.
        EXPECT_GE(version->y(), headline->y() + headline->height());
        // Checked besides the line count, since an item can report one line and still keep the
        // height of two.
        EXPECT_LE(headline->height(), 20.0);
    }
}

} // namespace
} // namespace osu::ui::testing
