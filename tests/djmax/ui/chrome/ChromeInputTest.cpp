/*
 * Drives the chrome with real input events and checks what reaches the app: tab choices from
 * mouse, keys and wheel, the update prompt closed by Esc, and the order and failures of search
 * history saves. The QML scenes record their outcome in properties that the tests read back. The
 * history tests install a main dispatcher first, then create the SearchHistory, and pump Qt events
 * by hand while they wait, since no event loop is running. The list of writes is shared with the
 * saving thread and is guarded by a mutex.
 */
#include "core/Failure.h"
#include "core/async/Dispatchers.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "djmax/ui/chrome/SearchHistory.h"
#include "support/Eventually.h"
#include "ui/design/harness/WidgetScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>

namespace djmax::ui {
namespace {

using design::testing::OffscreenScene;
using design::testing::SceneTheme;

// A bar of 524 px: five tabs of 100 px after its 12 px end.
constexpr int kBarTop = 100;

// The 20 is the bar's x in the scene, 12 its end, 50 half a tab and 34 half the bar's height of
// 68. Position 2 gives (282, 134). These numbers and kBarTop must change together with the QML
// below.
QPoint tabCentre(int position)
{
    return { 12 + 50 + 100 * position + 20, kBarTop + 34 };
}

// The scene's root appends each value from onSelect to "chosen" and then writes it back to
// "selected", as an owner of the bar would. Without the write back, a key or wheel step would
// still start from the first tab, 3. The values are tab ids, not positions: position 2 is 1 and
// position 3 is 4.
class TabBarInput : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            scene.load("import QtQuick\nimport Scorvane.Djmax.Chrome\n"
                       "Item { property var chosen: []\n"
                       "  GlassNavigation { objectName: 'bar'; x: 20; y: 100; width: 524; height: 68; selected: 3\n"
                       "    onSelect: value => { parent.chosen = parent.chosen.concat([value]); selected = value } } }",
                SceneTheme {}, QSize(600, 300)))
            << scene.errors().toStdString();
        window = scene.root()->window();
        window->show();
    }

    [[nodiscard]] QList<int> chosen() const
    {
        QList<int> values;
        for (const QVariant& value : scene.root()->property("chosen").toList()) {
            values.append(value.toInt());
        }
        return values;
    }

    OffscreenScene scene;
    QQuickWindow* window = nullptr;
};

TEST_F(TabBarInput, DragChoosesTheTabUnderThePointerOnRelease)
{
    QTest::mousePress(window, Qt::LeftButton, {}, tabCentre(0));
    // Moves from x 82 to 382 in steps of 10, so the pointer passes over every tab between, and the
    // check after the loop shows that none of them was chosen on the way.
    for (int x = tabCentre(0).x(); x <= tabCentre(3).x(); x += 10) {
        QTest::mouseMove(window, QPoint(x, kBarTop + 34));
    }
    EXPECT_TRUE(chosen().isEmpty());
    QTest::mouseRelease(window, Qt::LeftButton, {}, tabCentre(3));
    EXPECT_EQ(chosen(), QList<int> { 4 });
}

TEST_F(TabBarInput, LeavingTheBarCancelsTheDrag)
{
    QTest::mousePress(window, Qt::LeftButton, {}, tabCentre(0));
    for (int x = tabCentre(0).x(); x <= tabCentre(2).x(); x += 10) {
        QTest::mouseMove(window, QPoint(x, kBarTop + 34));
    }
    // This is 40 px above the bar but still inside the window, at y 60, so the window gets both
    // the move and the release.
    QTest::mouseMove(window, QPoint(tabCentre(2).x(), kBarTop - 40));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(tabCentre(2).x(), kBarTop - 40));
    EXPECT_TRUE(chosen().isEmpty());
}

TEST_F(TabBarInput, ClicksKeysAndWheelChoose)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, tabCentre(2));
    EXPECT_EQ(chosen(), QList<int> { 1 });
    // Right goes from tab 1 to its neighbour 4, and Left comes back, so the bar must have taken
    // the click's choice as its new start.
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_EQ(chosen(), (QList<int> { 1, 4, 1 }));
    // An angle delta of -120 is one notch down. The pointer is over position 1, yet the result is
    // 4, the tab after the selected 1: the wheel steps from the selection, not from the tab under
    // the pointer.
    QWheelEvent wheel(QPointF(tabCentre(1)), window->mapToGlobal(QPointF(tabCentre(1))), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
    EXPECT_EQ(chosen(), (QList<int> { 1, 4, 1, 4 }));
}

// Searches made in a quick row are saved one after the other, in the order made: the last is
// the newest and none is lost.
// The update prompt is a dialog like the others: back (Esc here) dismisses it, as "稍后" does.
TEST(UpdatePromptInput, BackDismissesThePrompt)
{
    OffscreenScene scene;
    ASSERT_TRUE(scene.load("import QtQuick\nimport Scorvane.Design\nimport Scorvane.Djmax.Chrome\n"
                           "BackInput { focus: true\n"
                           "  UpdatePrompt { anchors.fill: parent\n"
                           "    controller: QtObject { objectName: 'prompt'; property bool shown: true\n"
                           "      property string title: '发现新版本 9.0.0'; property string text: ''\n"
                           "      property string dismissLabel: '稍后'; property string confirmLabel: '更新'\n"
                           "      function dismiss() { shown = false }\n"
                           "      function confirm() { } } } }",
        SceneTheme {}, QSize(420, 600)))
        << scene.errors().toStdString();
    QQuickWindow* window = scene.root()->window();
    window->show();
    // Key events go to the item with active focus, so BackInput must have it before Esc is sent.
    scene.root()->forceActiveFocus();
    QObject* prompt = scene.root()->findChild<QObject*>(QStringLiteral("prompt"));
    ASSERT_NE(prompt, nullptr);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(prompt->property("shown").toBool());
}

TEST(SearchHistoryTest, QuickSearchesKeepTheirOrder)
{
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    std::mutex mutex;
    std::vector<std::string> written;
    // Declared after the mutex and the list, so it is destroyed before them; its save callback
    // holds references to both.
    SearchHistory history(
        [&](std::string_view stored) {
            const std::lock_guard lock(mutex);
            written.emplace_back(stored);
        },
        [](std::exception_ptr) { ADD_FAILURE() << "a save failed"; });
    const QStringList made { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
        QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h") };
    for (const QString& query : made) {
        history.submit(query);
    }
    // Waits for one write per search, eight in all, so saves that were merged into fewer writes
    // would time out here.
    ASSERT_TRUE(testing_support::eventually([&] {
        QCoreApplication::processEvents();
        const std::lock_guard lock(mutex);
        return written.size() == static_cast<std::size_t>(made.size());
    }));
    QStringList newestFirst = made;
    std::reverse(newestFirst.begin(), newestFirst.end());
    EXPECT_EQ(history.recentSearches(), newestFirst);
    const std::lock_guard lock(mutex);
    // Each write holds the whole list, newest first, with a line break between searches. The last
    // one therefore has all eight, and would miss some if an earlier save had landed after it.
    EXPECT_EQ(written.back(), "h\ng\nf\ne\nd\nc\nb\na");
}

TEST(SearchHistoryTest, SearchesAreSavedOnAWorkerAndShownNewestFirst)
{
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    std::mutex mutex;
    std::vector<std::string> written;
    SearchHistory history(
        [&](std::string_view stored) {
            const std::lock_guard lock(mutex);
            written.emplace_back(stored);
        },
        [](std::exception_ptr) { ADD_FAILURE() << "a save failed"; });
    // Gives the history a list as if loaded earlier. "old" causes no write of its own, but stays
    // below the new searches.
    history.setPublished({ "old" });
    history.submit(QStringLiteral("  Airwave "));
    history.submit(QStringLiteral("Blythe"));
    // Blank text is not a search: the wait below is for two writes, not three. The spaces around
    // "Airwave" are trimmed as well.
    history.submit(QStringLiteral("   "));
    ASSERT_TRUE(testing_support::eventually([&] {
        QCoreApplication::processEvents();
        const std::lock_guard lock(mutex);
        return written.size() == 2;
    }));
    EXPECT_EQ(history.recentSearches(),
        (QStringList { QStringLiteral("Blythe"), QStringLiteral("Airwave"), QStringLiteral("old") }));
    // Clearing is saved like a search, which makes it the third write.
    history.clear();
    ASSERT_TRUE(testing_support::eventually([&] {
        QCoreApplication::processEvents();
        const std::lock_guard lock(mutex);
        return written.size() == 3;
    }));
    EXPECT_EQ(written.back(), "");
}

// A write the preferences refuse is dropped quietly, as the user may search again; anything else
// is the app's to hear of. Either way the next search is saved.
TEST(SearchHistoryTest, AFailedSaveReportsOnlyWhatThePreferencesDoNotRefuse)
{
    struct Case {
        const char* name;
        std::function<void()> fail;
        int reported;
    };
    // An IoError is expected from the preferences and is not reported; any other exception, here a
    // logic_error, is reported once.
    const std::vector<Case> cases {
        { "refused", [] { throw core::IoError("disk full", false); }, 0 },
        { "unexpected", [] { throw std::logic_error("a bug"); }, 1 },
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        core::QtMainDispatcher main;
        core::ScopedMainDispatcher installed { main };
        std::mutex mutex;
        std::vector<std::string> written;
        std::atomic<int> reported { 0 };
        SearchHistory history(
            [&](std::string_view stored) {
                const std::lock_guard lock(mutex);
                written.emplace_back(stored);
                // The attempt is recorded before it throws, so a failed write still counts towards
                // the two awaited below. Only the first attempt fails, and the lock is released as
                // the exception leaves.
                if (written.size() == 1) {
                    each.fail();
                }
            },
            [&](std::exception_ptr) { ++reported; });
        history.submit(QStringLiteral("Airwave"));
        history.submit(QStringLiteral("Blythe"));
        ASSERT_TRUE(testing_support::eventually([&] {
            QCoreApplication::processEvents();
            const std::lock_guard lock(mutex);
            return written.size() == 2;
        }));
        EXPECT_EQ(reported.load(), each.reported);
        const std::lock_guard lock(mutex);
        // The second write contains "Airwave" too: the failed save lost the write but not the
        // search, which stayed in the history's own list.
        EXPECT_EQ(written.back(), "Blythe\nAirwave");
    }
}

} // namespace
} // namespace djmax::ui
