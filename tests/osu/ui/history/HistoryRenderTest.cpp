#include "HistoryHarness.h"

#include "support/ScopedTimeZone.h"
#include "support/qt/ImageCompare.h"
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

namespace osu::ui::testing {
namespace {

using testing_support::findVisibleItem;
using testing_support::pumpUntil;

constexpr const char* kScene = R"(
import QtQuick
import Scorvane.Osu.History
HistoryPage { screen: testHistory }
)";

struct Page {
    const char* name;
    std::vector<engine::HistoryEntry> entries;
    bool asking;
    std::vector<const char*> shows;
};

TEST(HistoryRender, TheListItsEmptyStateAndTheQuestionOnBothThemes)
{
    const testing_support::ScopedTimeZone zone("Asia/Shanghai");
    const std::vector<Page> pages {
        { "list", HistoryHarness::three(), false,
            { "osu-history-summary", "osu-history-clear", "osu-history-item:0", "osu-history-item:2" } },
        { "empty", {}, false, { "osu-history-summary", "osu-history-empty" } },
        { "question", HistoryHarness::three(), true,
            { "dialog-card", "osu-history-clear-confirm", "osu-history-clear-cancel" } },
    };
    for (const bool dark : { true, false }) {
        for (const Page& page : pages) {
            const QString name
                = QStringLiteral("history-%1-%2.png")
                      .arg(QString::fromLatin1(page.name), dark ? QStringLiteral("dark") : QStringLiteral("light"));
            SCOPED_TRACE(name.toStdString());
            HistoryHarness harness(page.entries);
            ASSERT_TRUE(harness.loaded);
            testing_support::MessageTrap trap;
            design::testing::OffscreenScene scene;
            scene.engine().rootContext()->setContextProperty(QStringLiteral("testHistory"), harness.controller.get());
            design::testing::SceneTheme theme;
            theme.palette = design::paletteFor(dark, "gold", "");
            theme.reduced = true;
            ASSERT_TRUE(scene.load(kScene, theme, { 380, 640 })) << scene.errors().toStdString();
            if (page.asking) {
                harness.controller->askClear();
            }
            QQuickItem* overlay = scene.root()->window()->contentItem();
            for (const char* shown : page.shows) {
                EXPECT_TRUE(pumpUntil([&] {
                    (void)scene.render();
                    return findVisibleItem(overlay, QString::fromLatin1(shown)) != nullptr;
                })) << shown;
            }
            const QImage image = scene.render();
            testing_support::keepRender(image, name);
            EXPECT_EQ(
                testing_support::matchGolden(image, QStringLiteral(SCORVANE_HISTORY_GOLDEN_DIR), name).toStdString(),
                "")
                << "rebuild with SCORVANE_UPDATE_GOLDEN=1 after a deliberate change";
            EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(u'\n').toStdString();
        }
    }
}

// The question as the page shows it: Esc closes it and keeps every entry; a press on "清空"
// closes it and empties the list.
TEST(HistoryPage, EscClosesTheQuestionAndItsConfirmButtonClears)
{
    struct Way {
        const char* name;
        bool clears;
    };
    for (const Way way : { Way { "Esc", false }, Way { "confirm", true } }) {
        SCOPED_TRACE(way.name);
        HistoryHarness harness(HistoryHarness::three());
        ASSERT_TRUE(harness.loaded);
        design::testing::OffscreenScene scene;
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testHistory"), harness.controller.get());
        design::testing::SceneTheme theme;
        theme.reduced = true;
        ASSERT_TRUE(scene.load(kScene, theme, { 380, 640 })) << scene.errors().toStdString();
        QQuickWindow* window = scene.root()->window();
        QQuickItem* clear = nullptr;
        ASSERT_TRUE(pumpUntil([&] {
            (void)scene.render();
            clear = findVisibleItem(window->contentItem(), QStringLiteral("osu-history-clear"));
            return clear != nullptr;
        }));
        QTest::mouseClick(window, Qt::LeftButton, {}, clear->mapToScene(clear->boundingRect().center()).toPoint());
        ASSERT_TRUE(harness.controller->confirming());
        QQuickItem* confirm = nullptr;
        ASSERT_TRUE(pumpUntil([&] {
            (void)scene.render();
            confirm = findVisibleItem(window->contentItem(), QStringLiteral("osu-history-clear-confirm"));
            return confirm != nullptr;
        }));
        if (way.clears) {
            QTest::mouseClick(
                window, Qt::LeftButton, {}, confirm->mapToScene(confirm->boundingRect().center()).toPoint());
        } else {
            QTest::keyClick(window, Qt::Key_Escape);
        }
        EXPECT_FALSE(harness.controller->confirming());
        EXPECT_TRUE(pumpUntil([&] {
            (void)scene.render();
            return findVisibleItem(window->contentItem(), QStringLiteral("osu-history-clear-confirm")) == nullptr;
        }));
        EXPECT_EQ(harness.toolbox->history().value().empty(), way.clears);
        EXPECT_TRUE(
            pumpUntil([&] { return harness.keys().contains(QStringLiteral("osu-history-empty")) == way.clears; }));
    }
}

} // namespace
} // namespace osu::ui::testing
