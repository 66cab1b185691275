/*
 * Tests the release history at three levels: the item list computed from a running and an expanded
 * version, the controller that keeps one row open at a time, and the dialog opened from its
 * button. The first two need no scene and check list data directly. The dialog tests load QML in
 * an offscreen scene, once per theme, and find items by object name; rows and state changes appear
 * only as events are processed, so they pump before checking.
 */
#include "ui/platform/ReleaseHistoryController.h"
#include "ui/platform/ReleaseHistoryItems.h"

#include "core/ReleaseNotes.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/qt/MessageTrap.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"
#include "ui/design/KeyedListModel.h"
#include "ui/design/harness/WidgetScene.h"
#include "ui/platform/ExternalLinks.h"
#include "ui/platform/LinkOpener.h"

#include <QQmlContext>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
namespace {

using design::testing::collectItems;
using design::testing::OffscreenScene;
using design::testing::Shade;

constexpr const char* kFeedback = "https://qun.qq.example/universal-share/share?ac=1";

// Opened addresses are only recorded, by either route, and the failure callback is never called,
// so every opening counts as a success.
class HistoryLinks final : public ExternalLinks {
public:
    void open(const std::string& url, std::function<void()>) override { opened.push_back(url); }
    void openBrowser(const std::string& url, std::function<void()>) override { opened.push_back(url); }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    void showMessage(const std::string&) override { }

    std::vector<std::string> opened;
};

/// The release rows of `items`: [version, current, expanded] for every row, in order.
struct Row {
    QString version;
    bool current;
    bool expanded;
};

// Picks the release rows out of the mixed list and leaves the notes aside, so an index into the
// result is a position among releases. It also expects each item's key to equal the version in its
// payload.
std::vector<Row> rowsOf(const QList<design::KeyedItem>& items)
{
    std::vector<Row> rows;
    for (const design::KeyedItem& item : items) {
        if (item.kind == QStringLiteral("release")) {
            const QVariantMap row = item.payload.toMap();
            EXPECT_EQ(item.key, row.value(QStringLiteral("version")).toString());
            rows.push_back({ item.key, row.value(QStringLiteral("current")).toBool(),
                row.value(QStringLiteral("expanded")).toBool() });
        }
    }
    return rows;
}

// Keeps the list's order, so comparing the result checks which notes there are and their sequence.
QStringList notesOf(const QList<design::KeyedItem>& items)
{
    QStringList notes;
    for (const design::KeyedItem& item : items) {
        if (item.kind == QStringLiteral("note")) {
            notes.append(item.payload.toString());
        }
    }
    return notes;
}

TEST(ReleaseHistoryItemsTest, TheRunningVersionsRowIsOpenAndMarkedOrANoteSaysItHasNone)
{
    const QString offline = QStringLiteral("桌面版已发布版本记录 · 离线可查看");
    // The last two columns are positions among the release rows, with -1 for none. 0.2.32 is row
    // 0, 0.2.13 is row 4 and 0.1.0 is row 25, the last of 26.
    const struct {
        const char* name;
        const char* current;
        // No value means that every row is closed; a version without a row has the same effect on
        // the rows.
        std::optional<std::string> expanded;
        QStringList notes;
        int currentRow;
        int openRow;
    } cases[] {
        { "listed", "0.2.13", "0.2.13", { offline }, 4, 4 },
        { "listed, another open", "0.2.13", "0.1.0", { offline }, 4, 25 },
        { "listed, all closed", "0.2.32", std::nullopt, { offline }, 0, -1 },
        { "no bundle version", "0.0.0", "0.0.0", { offline, QStringLiteral("当前版本 0.0.0 暂无更新记录") }, -1, -1 },
        { "the withdrawn number", "0.2.9", "0.2.9", { offline, QStringLiteral("当前版本 0.2.9 暂无更新记录") }, -1,
            -1 },
    };
    for (const auto& c : cases) {
        const QList<design::KeyedItem> items = releaseHistoryItems(c.current, c.expanded);
        EXPECT_EQ(notesOf(items), c.notes) << c.name;
        const std::vector<Row> rows = rowsOf(items);
        ASSERT_EQ(rows.size(), 26U) << c.name;
        // Every row is checked, not just the expected one, so a second marked or open row would
        // fail as well. An expected index of -1 matches no row.
        for (int i = 0; i < 26; ++i) {
            EXPECT_EQ(rows[i].current, i == c.currentRow) << c.name << ' ' << i;
            EXPECT_EQ(rows[i].expanded, i == c.openRow) << c.name << ' ' << i;
        }
    }
    // The withdrawn release keeps its marker in its key and title.
    const QVariantMap withdrawn = releaseHistoryItems("0.0.0", std::nullopt).at(10).payload.toMap();
    EXPECT_EQ(withdrawn.value(QStringLiteral("title")).toString(), QStringLiteral("tarn Wick 0.2.9（已撤回）"));
    EXPECT_EQ(withdrawn.value(QStringLiteral("state")).toString(), QStringLiteral("已收起"));
    EXPECT_EQ(withdrawn.value(QStringLiteral("lines")).toStringList(),
        QStringList { QStringLiteral("此版本已撤回，请安装0.2.10或更新版本。") });
}

TEST(ReleaseHistoryControllerTest, OneRowAtATimeAndEveryOpeningStartsAtTheRunningVersion)
{
    ReleaseHistoryController history;
    // Setting the running version also opens its row, without a call to toggle().
    history.setCurrentVersion(QStringLiteral("0.2.13"));
    EXPECT_EQ(history.expandedVersion(), QStringLiteral("0.2.13"));
    // Opening another version replaces the expanded one, so there is never a need to close the
    // first by hand.
    history.toggle(QStringLiteral("0.1.6"));
    EXPECT_EQ(history.expandedVersion(), QStringLiteral("0.1.6"));
    // The open row closes, and none is open until another is tapped.
    history.toggle(QStringLiteral("0.1.6"));
    EXPECT_EQ(history.expandedVersion(), QString());
    // The rows are checked besides the property, since the view shows the list and both have to
    // change together.
    for (const Row& row : rowsOf(history.items()->items())) {
        EXPECT_FALSE(row.expanded) << row.version.toStdString();
    }
    history.reset();
    EXPECT_EQ(history.expandedVersion(), QStringLiteral("0.2.13"));
    // Another running version starts afresh.
    history.toggle(QStringLiteral("0.1.0"));
    // The row opened by hand is forgotten. The expanded version becomes 0.0.0 even though no row
    // has that number, so the list shows every row closed and a second note.
    history.setCurrentVersion(QStringLiteral("0.0.0"));
    EXPECT_EQ(history.expandedVersion(), QStringLiteral("0.0.0"));
    EXPECT_EQ(notesOf(history.items()->items()).size(), 2);
}

class ReleaseHistoryDialog : public ::testing::TestWithParam<Shade> {
protected:
    // Builds the button in a 360 by 800 scene. The assertions return from this function, which is
    // why it is void and hands over button and dialog through members.
    void load(const char* version)
    {
        // Both names are set before the QML is loaded, because its bindings read them during
        // creation.
        scene.engine().rootContext()->setContextProperty(QStringLiteral("testLinks"), &opener);
        scene.engine().rootContext()->setContextProperty(
            QStringLiteral("testFeedback"), QString::fromLatin1(kFeedback));
        // The version is pasted into the QML source between quotes, so it must contain no quote or
        // backslash.
        ASSERT_TRUE(design::testing::loadWidget(scene,
            QByteArray("import Scorvane.Platform\nItem { ReleaseHistoryButton { objectName: \"button\"; "
                       "links: testLinks; feedbackLink: testFeedback; currentVersion: \"")
                + version + "\" } }",
            design::testing::sceneTheme(GetParam()), { 360, 800 }));
        button = design::testing::itemNamed(scene, "button");
        ASSERT_NE(button, nullptr);
        dialog = button->property("dialog").value<QQuickItem*>();
        ASSERT_NE(dialog, nullptr);
    }

    QQuickItem* inWindow(const QString& name) const
    {
        // The search starts at the window's content item instead of the loaded root, so it also
        // finds dialog items that are placed outside that root.
        return testing_support::findItem(scene.root()->window()->contentItem(), name);
    }

    void openDialog()
    {
        QMetaObject::invokeMethod(button, "clicked");
        // The list does not have to exist right after the click, so its appearance is awaited and
        // the layout then settles before anything is measured.
        ASSERT_TRUE(
            testing_support::pumpUntil([&] { return inWindow(QStringLiteral("release-history-list")) != nullptr; }));
        design::testing::settle(scene);
    }

    // The body is looked for under the header's parent, so another row's body is not taken for
    // this one. A row that is not there, a missing body, a hidden one and one of zero height all
    // count as closed.
    [[nodiscard]] bool bodyShown(const QString& version) const
    {
        QQuickItem* header = inWindow(QStringLiteral("release-history-") + version);
        if (header == nullptr) {
            return false;
        }
        QList<QQuickItem*> bodies;
        collectItems(header->parentItem(), QStringLiteral("release-history-body"), bodies);
        return !bodies.isEmpty() && bodies.front()->isVisible() && bodies.front()->height() > 0;
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    // Links, opener and scene follow each other so that the scene, which refers to the opener, is
    // destroyed before it, and the opener before the links it was given.
    HistoryLinks links;
    LinkOpener opener { links };
    OffscreenScene scene;
    QQuickItem* button = nullptr;
    QQuickItem* dialog = nullptr;
};

TEST_P(ReleaseHistoryDialog, OpensAtTheRunningVersionInAListOfAtMost420)
{
    // The trap is set before loading, so messages raised while the QML is created are among those
    // checked at the end.
    testing_support::MessageTrap trap;
    load("0.2.32");
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("更新日志"));
    openDialog();
    EXPECT_TRUE(dialog->property("opened").toBool());
    QQuickItem* list = inWindow(QStringLiteral("release-history-list"));
    ASSERT_NE(list, nullptr);
    EXPECT_LE(list->height(), 420);
    // The content has to be taller than the list; otherwise the limit of 420 would hold without
    // any scrolling being needed.
    EXPECT_GT(list->property("contentHeight").toReal(), list->height());
    EXPECT_TRUE(bodyShown(QStringLiteral("0.2.32")));
    QQuickItem* mark = inWindow(QStringLiteral("release-history-current"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());

    // Another row opens and the open one closes in the same step.
    QQuickItem* header = inWindow(QStringLiteral("release-history-0.2.31"));
    ASSERT_NE(header, nullptr);
    // A real click is sent to the middle of the header. Its position is mapped to scene
    // coordinates first, as the window expects them.
    QTest::mouseClick(scene.root()->window(), Qt::LeftButton, {},
        header->mapToScene(QPointF(header->width() / 2, header->height() / 2)).toPoint());
    ASSERT_TRUE(testing_support::pumpUntil([&] { return bodyShown(QStringLiteral("0.2.31")); }));
    // The closing is awaited separately, because the old body may still have some height when the
    // new one first shows.
    EXPECT_TRUE(testing_support::pumpUntil([&] { return !bodyShown(QStringLiteral("0.2.32")); }));

    // The feedback group opens outside and the history stays; "关闭" closes it.
    QMetaObject::invokeMethod(inWindow(QStringLiteral("release-notes-feedback")), "clicked");
    // The link is recorded during the call, so there is nothing to wait for here.
    EXPECT_EQ(links.opened, std::vector<std::string> { kFeedback });
    EXPECT_TRUE(dialog->property("opened").toBool());
    QMetaObject::invokeMethod(inWindow(QStringLiteral("release-history-close")), "clicked");
    EXPECT_FALSE(dialog->property("opened").toBool());
    // Opened again, it starts with the running version's row open.
    openDialog();
    // Row 0.2.31 was open when the dialog closed, so this shows that opening again resets the
    // choice.
    EXPECT_TRUE(testing_support::pumpUntil([&] { return bodyShown(QStringLiteral("0.2.32")); }));
    EXPECT_TRUE(trap.messages().isEmpty()) << trap.messages().join(u'\n').toStdString();
}

TEST_P(ReleaseHistoryDialog, AnUnlistedVersionGetsItsNoteAndEveryRowStartsClosed)
{
    load("0.0.0");
    openDialog();
    QList<QQuickItem*> notes;
    collectItems(scene.root()->window()->contentItem(), QStringLiteral("release-history-note"), notes);
    // The first note is the general one and the second names the version that has no row, as in
    // the item test above.
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[1]->property("text").toString(), QStringLiteral("当前版本 0.0.0 暂无更新记录"));
    EXPECT_FALSE(bodyShown(QStringLiteral("0.2.32")));
    QQuickItem* mark = inWindow(QStringLiteral("release-history-current"));
    // The marker may be missing or merely hidden, depending on whether an item was created for it;
    // either is accepted.
    EXPECT_TRUE(mark == nullptr || !mark->isVisible());
}

// Each dialog test runs once in the dark and once in the light theme, and shadeName supplies the
// suffix that tells the two runs apart.
INSTANTIATE_TEST_SUITE_P(
    Themes, ReleaseHistoryDialog, ::testing::Values(Shade::Dark, Shade::Light), design::testing::shadeName);

} // namespace
} // namespace ui
