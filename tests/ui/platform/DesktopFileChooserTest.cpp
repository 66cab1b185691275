/*
 * Drives the image, file and save requests of DesktopFileChooser down both routes it can take: its
 * own QML dialog inside the caller's window, and a file chooser portal reached over D-Bus. The
 * OwnChooser tests mostly pass a bus connection that was never made, so the dialog opens within
 * the request itself; they then steer it through its FileChooserController, the mouse or the
 * keyboard. The PortalResponses tests pass no QML engine and let a fake portal record each call
 * and answer it. Either way the result arrives in a callback, so a test starts a request, pumps
 * events until a condition holds, and only then reads what the callback stored.
 */
#include "ui/platform/DesktopFileChooser.h"

#include "ui/platform/FileChooserController.h"

#include "ui/design/Palette.h"
#include "ui/design/Theme.h"
#include "ui/design/ThemePalette.h"

#include "FakeFileChooserPortal.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

#include <optional>

namespace ui {
namespace {

// The two arguments of a single-path callback, kept together. Held in an optional, it separates a
// callback that has not run from one that ran with an empty path.
struct Choice {
    DesktopFileChooser::Outcome outcome;
    QString path;
};

/// A scene whose page holds the keyboard, on the light theme (not the default one).
class OwnChooser : public ::testing::Test {
protected:
    // The order matters at the end: the page must be in the window's scene before it can take the
    // focus, and it needs that focus before a request starts, since tests check that the keyboard
    // returns to it.
    OwnChooser()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window.resize(800, 600);
        // Sets the visual parent only. The page stays a member of the fixture and is not owned by
        // the window's content item.
        page.setParentItem(window.contentItem());
        page.setSize(QSizeF(800, 600));
        // Set on the page rather than on the window, so a dialog that shows this palette's colours
        // must have taken them from the page.
        design::Theme::of(&page)->setPalette(design::ThemePalette(design::paletteFor(false, "pink", "")));
        window.show();
        window.requestActivate();
        page.forceActiveFocus();
    }

    // The callback writes into the fixture, which outlives any chooser declared in a test body, so
    // an answer that comes late still has somewhere to go.
    void choose(DesktopFileChooser& chooser)
    {
        chooser.chooseImage(&window, [this](DesktopFileChooser::Outcome outcome, const QString& path) {
            choice = Choice { outcome, path };
        });
    }

    // The controller of the chooser it shows, and the chooser's dialog.
    static FileChooserController* shown(const DesktopFileChooser& chooser)
    {
        // Searches the chooser's QObject children by type. Null means that no dialog of its own is
        // up, so tests use this both to see one open and to see it destroyed.
        return chooser.findChild<FileChooserController*>();
    }
    QQuickItem* dialog() const
    {
        // Null as long as no visible card is in the scene, so callers pump or check before they
        // use it.
        return testing_support::findVisibleItem(window.contentItem(), QStringLiteral("dialog-card"));
    }

    // Waits until the item is visible, enabled, fully opaque and laid out, because a click on a
    // row still fading in or without width could miss. A fatal assertion here leaves only this
    // helper, not the calling test, so the test's own later checks still run.
    void click(const QString& name)
    {
        QQuickItem* item = nullptr;
        ASSERT_TRUE(testing_support::pumpUntil([&] {
            item = testing_support::findVisibleItem(window.contentItem(), name);
            return item != nullptr && item->isEnabled() && item->opacity() == 1 && item->width() > 0;
        })) << name.toStdString();
        // The mouse event takes window coordinates, which for a QQuickWindow are those of its
        // scene. An item of 200 by 40 whose corner lies at (100, 300) is clicked at (200, 320).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // Declaration order counts from here on: members are destroyed in reverse. The dispatcher has
    // to exist before it is installed and outlive the installation, and the page goes before the
    // window whose scene it sits in.
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem page;
    // A connection that was never made stands for a session without a bus.
    QDBusConnection noBus { QStringLiteral("no-session-bus") };
    // Empty until the callback has run, which is what tests pump for.
    std::optional<Choice> choice;
};

TEST_F(OwnChooser, ShowsTheAppsChooserInChineseInThePagesThemeWhenNoPortalIsReachable)
{
    // The missing bus is noticed without a round trip, so the controller is looked up right after
    // the request with no pumping between.
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), &engine);
    choose(chooser);
    FileChooserController* controller = shown(chooser);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->title(), QStringLiteral("选择图片"));
    EXPECT_FALSE(controller->multiple());
    // The controller is there at once, but the card is waited for until it is fully opaque, so the
    // colour and the button are read from a dialog that has finished appearing.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return dialog() != nullptr && dialog()->opacity() == 1; }));
    EXPECT_EQ(dialog()->property("color").value<QColor>(), design::Theme::of(&page)->palette().panel());
    const QQuickItem* accept
        = testing_support::findVisibleItem(window.contentItem(), QStringLiteral("file-chooser-accept"));
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->property("text").toString(), QStringLiteral("打开"));

    // Esc cancels, and the page has the keyboard again once the caller hears.
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return choice.has_value(); }));
    EXPECT_EQ(choice->outcome, DesktopFileChooser::Outcome::Closed);
    EXPECT_EQ(window.activeFocusItem(), &page);
    // The dialog outlives the callback for a moment and is removed by a deferred delete. Pumping
    // alone may leave such deletes queued outside a running event loop, so they are sent
    // explicitly, for all receivers, on every pass.
    ASSERT_TRUE(testing_support::pumpUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return shown(chooser) == nullptr;
    }));
    // Asked a second time because destroying the dialog's items could move the focus again after
    // it had been given back.
    EXPECT_EQ(window.activeFocusItem(), &page);
}

TEST_F(OwnChooser, WithoutAnEngineOrAQuickWindowNoChooserCanBeShown)
{
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), nullptr);
    choose(chooser);
    // No pumping here: with neither a portal nor an engine the callback runs before chooseImage
    // returns.
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->outcome, DesktopFileChooser::Outcome::Unavailable);
    DesktopFileChooser withEngine(noBus, DesktopFileChooser::portalService(), &engine);
    // A plain QWindow has no Quick scene to put a dialog in, so even a chooser with an engine
    // answers Unavailable, again before the call returns.
    QWindow plain;
    std::optional<DesktopFileChooser::Outcome> outcome;
    withEngine.chooseImage(&plain, [&](DesktopFileChooser::Outcome ended, const QString&) { outcome = ended; });
    EXPECT_EQ(outcome, DesktopFileChooser::Outcome::Unavailable);
}

TEST_F(OwnChooser, TakesOverFromAPortalThatFails)
{
    testing::FakeFileChooserPortal portal;
    // Has to come before the request, so that the very first call is the one answered with an
    // error.
    portal.failCalls();
    DesktopFileChooser chooser(portal.client(), QString(), &engine);
    choose(chooser);
    // Unlike a missing bus, a failed call is known only once its reply has come back, so the
    // dialog appears while events are pumped.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return shown(chooser) != nullptr; }));
    // The failure is not passed on to the caller. The request stays open and is now the dialog's
    // to answer.
    EXPECT_FALSE(choice.has_value());
}

TEST_F(OwnChooser, AFilterOfFilesShowsOnlyItsFiles)
{
    testing_support::TempDir root;
    // The upper-case ending checks that the pattern *.osz matches regardless of case, and c.zip is
    // the file that has to be left out. Opening for writing creates each file empty, as only the
    // names matter.
    for (const char* name : { "a.osz", "b.OSZ", "c.zip" }) {
        QFile file(QString::fromStdString((root / name).string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), &engine);
    const DesktopFileChooser::FileFilter filter { QStringLiteral("选择谱面"), QStringLiteral("osu! 谱面"),
        { QStringLiteral("*.osz") } };
    chooser.chooseFile(&window, filter, [this](DesktopFileChooser::Outcome outcome, const QString& path) {
        choice = Choice { outcome, path };
    });
    FileChooserController* controller = shown(chooser);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->title(), QStringLiteral("选择谱面"));
    controller->openFolder(QString::fromStdString(root.path().string()));
    // This click also waits for the folder to be listed. Without it, the missing c.zip row below
    // could just mean that no rows were there yet.
    click(QStringLiteral("file-chooser-row:b.OSZ"));
    EXPECT_EQ(
        testing_support::findVisibleItem(window.contentItem(), QStringLiteral("file-chooser-row:c.zip")), nullptr);
    click(QStringLiteral("file-chooser-accept"));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return choice.has_value(); }));
    EXPECT_EQ(choice->outcome, DesktopFileChooser::Outcome::Chosen);
    EXPECT_EQ(choice->path, QString::fromStdString((root / "b.OSZ").string()));
}

TEST_F(OwnChooser, APageGoneWhileTheChooserIsOpenEndsItAsClosed)
{
    // A second focus holder, made on the heap so that the test can destroy it while the dialog is
    // open. The fixture's own page lives on, so it is the item that had the keyboard when the
    // request began that counts.
    auto* other = new QQuickItem(window.contentItem());
    other->forceActiveFocus();
    ASSERT_EQ(window.activeFocusItem(), other);
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), &engine);
    choose(chooser);
    ASSERT_NE(shown(chooser), nullptr);
    // Nobody presses a key or a button after this, so the Closed outcome can only come from the
    // item's destruction.
    delete other;
    ASSERT_TRUE(testing_support::pumpUntil([&] { return choice.has_value(); }));
    EXPECT_EQ(choice->outcome, DesktopFileChooser::Outcome::Closed);
    EXPECT_TRUE(testing_support::pumpUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return shown(chooser) == nullptr;
    }));
}

// The event photo form asks for up to six: they are picked in our chooser with the mouse, one
// click each, and come in the order they were picked.
TEST_F(OwnChooser, SeveralImagesArePickedUpToTheCallersLimit)
{
    testing_support::TempDir root;
    QStringList names;
    // Seven files, one more than the limit passed below, so that a row is left over to be refused.
    for (int i = 1; i <= 7; ++i) {
        names.append(QStringLiteral("photo-%1.jpg").arg(i));
        QFile file(QString::fromStdString((root / names.last().toStdString()).string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Clicks go to a point in the window, so the rows and the accept button must lie within it.
    // The extra height gives them room.
    window.resize(800, 900);
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), &engine);
    std::optional<QStringList> chosen;
    chooser.chooseImages(&window, 6, [&](DesktopFileChooser::Outcome outcome, const QStringList& paths) {
        // This check runs only if the callback does. The wait for chosen further down is what
        // catches a callback that never comes.
        EXPECT_EQ(outcome, DesktopFileChooser::Outcome::Chosen);
        chosen = paths;
    });
    FileChooserController* controller = shown(chooser);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->maxCount(), 6);
    controller->openFolder(QString::fromStdString(root.path().string()));
    QStringList expected;
    // Photo 6 is picked first so that the picking order differs from the order by name; a result
    // sorted by name would fail. File i sits at index i - 1, so 6 takes names[5], which is
    // photo-6.jpg.
    for (const int i : { 6, 1, 2, 3, 4, 5 }) {
        click(QStringLiteral("file-chooser-row:") + names[i - 1]);
        expected.append(QString::fromStdString((root / names[i - 1].toStdString()).string()));
    }
    ASSERT_TRUE(testing_support::pumpUntil([&] { return controller->selected().size() == 6; }));
    const QQuickItem* seventh
        = testing_support::findVisibleItem(window.contentItem(), QStringLiteral("file-chooser-row:photo-7.jpg"));
    ASSERT_NE(seventh, nullptr);
    // With six selected the remaining row is disabled instead of replacing an earlier pick. It is
    // polled because the row may follow the controller's state a little later.
    EXPECT_TRUE(testing_support::pumpUntil([&] { return !seventh->isEnabled(); }));
    click(QStringLiteral("file-chooser-accept"));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return chosen.has_value(); }));
    EXPECT_EQ(*chosen, expected);
}

// By keyboard: Up and Down move between the rows, the list scrolling after the focus, and Space
// picks the row that has it.
TEST_F(OwnChooser, UpAndDownMoveBetweenTheRowsAndSpacePicks)
{
    testing_support::TempDir root;
    QStringList paths;
    // Numbers from 10 to 39 all have two digits, so order by name and order by number agree and
    // paths[k] is shot-(10 + k). Thirty rows leave plenty to scroll through.
    for (int i = 10; i < 40; ++i) {
        const std::string name = "shot-" + std::to_string(i) + ".png";
        paths.append(QString::fromStdString((root / name).string()));
        QFile file(paths.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), &engine);
    std::optional<QStringList> chosen;
    chooser.chooseImages(&window, 6, [&](DesktopFileChooser::Outcome, const QStringList& picked) { chosen = picked; });
    FileChooserController* controller = shown(chooser);
    ASSERT_NE(controller, nullptr);
    controller->openFolder(QString::fromStdString(root.path().string()));
    const auto row = [](int i) { return QStringLiteral("file-chooser-row:shot-%1.png").arg(i); };
    QQuickItem* first = nullptr;
    ASSERT_TRUE(testing_support::pumpUntil([&] {
        first = testing_support::findVisibleItem(window.contentItem(), row(10));
        return first != nullptr && first->width() > 0;
    }));
    // Focus is placed straight on the first row, so the steps below can be counted from shot-10
    // whatever had the keyboard when the dialog opened.
    first->forceActiveFocus(Qt::TabFocusReason);
    // Up on the first row must stay there: it neither wraps to the last row nor leaves the list.
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(window.activeFocusItem(), first);
    // Down reaches shot-11 and Space picks it, which is paths[1]. The 25 further steps lead to
    // shot-36, picked as paths[26], and the last Up ends on shot-35 without picking it.
    QTest::keyClick(&window, Qt::Key_Down);
    QTest::keyClick(&window, Qt::Key_Space);
    for (int i = 0; i < 25; ++i) {
        QTest::keyClick(&window, Qt::Key_Down);
    }
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_Up);
    ASSERT_NE(window.activeFocusItem(), nullptr);
    EXPECT_EQ(window.activeFocusItem()->objectName().toStdString(), row(35).toStdString());
    EXPECT_EQ(controller->selected().join(QLatin1Char(' ')).toStdString(),
        (paths[1] + QLatin1Char(' ') + paths[26]).toStdString());

    // The row with the keyboard lies inside the list, which scrolled to it.
    const auto* list = testing_support::findVisibleItem(window.contentItem(), QStringLiteral("file-chooser-list"));
    ASSERT_NE(list, nullptr);
    // Both rectangles are mapped to the scene, as the row's own coordinates move with the scrolled
    // content and could not be compared with the list's directly.
    const QRectF shownRect = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    const QQuickItem* focused = window.activeFocusItem();
    const QRectF rowRect = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
    EXPECT_TRUE(shownRect.contains(rowRect))
        << rowRect.y() << " outside " << shownRect.y() << "+" << shownRect.height();
}

TEST_F(OwnChooser, ASaveSaysSaveAndHandsBackTheNamedFile)
{
    testing_support::TempDir root;
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), &engine);
    chooser.chooseSaveFile(&window,
        { QStringLiteral("导出我的数据"), QStringLiteral("export.zip"), QStringLiteral("ZIP 压缩包"),
            { QStringLiteral("*.zip") }, QStringLiteral("zip") },
        [this](DesktopFileChooser::Outcome outcome, const QString& path) {
            choice = Choice { outcome, path };
        });
    FileChooserController* controller = shown(chooser);
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->saving());
    controller->openFolder(QString::fromStdString(root.path().string()));
    const QQuickItem* accept = nullptr;
    // The button is enabled only once the controller can accept, so this waits for the newly
    // opened folder before the texts are read.
    ASSERT_TRUE(testing_support::pumpUntil([&] {
        accept = testing_support::findVisibleItem(window.contentItem(), QStringLiteral("file-chooser-accept"));
        return accept != nullptr && accept->isEnabled();
    }));
    EXPECT_EQ(accept->property("text").toString(), QStringLiteral("保存"));
    QQuickItem* name = testing_support::findVisibleItem(window.contentItem(), QStringLiteral("file-chooser-name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("export.zip"));
    // The temporary folder holds no export.zip, so there is nothing to replace and accepting ends
    // the request at once. The path handed back is the open folder joined with the suggested name.
    click(QStringLiteral("file-chooser-accept"));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return choice.has_value(); }));
    EXPECT_EQ(choice->outcome, DesktopFileChooser::Outcome::Chosen);
    EXPECT_EQ(choice->path, QString::fromStdString((root / "export.zip").string()));
}

// In a low window the folder's list gives way, so that a save's name field shows above its
// buttons without scrolling the dialog, and the dialog scrolls to the question of a taken name.
TEST_F(OwnChooser, ALowWindowShowsTheSavesNameWithoutScrolling)
{
    testing_support::TempDir root;
    // Has to exist on disk before the folder is opened, since accepting its name is meant to raise
    // the question instead of ending the request.
    QFile taken(QString::fromStdString((root / "taken.zip").string()));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    window.resize(1200, 440);
    // The page does not follow the window by itself, because it has a fixed size and no anchors.
    page.setSize(QSizeF(1200, 440));
    DesktopFileChooser chooser(noBus, DesktopFileChooser::portalService(), &engine);
    chooser.chooseSaveFile(&window,
        { QStringLiteral("导出我的数据"), QStringLiteral("export.zip"), QStringLiteral("ZIP 压缩包"),
            { QStringLiteral("*.zip") }, QStringLiteral("zip") },
        [](DesktopFileChooser::Outcome, const QString&) {});
    ASSERT_TRUE(testing_support::pumpUntil([&] { return dialog() != nullptr && dialog()->opacity() == 1; }));
    const auto* chooserDialog = chooser.findChild<QQuickItem*>(QStringLiteral("file-chooser"));
    ASSERT_NE(chooserDialog, nullptr);
    const auto* scroller = chooserDialog->property("flickable").value<QQuickItem*>();
    ASSERT_NE(scroller, nullptr);
    // Content no taller than the viewport means there is nothing to scroll. The extra pixel allows
    // for fractional heights.
    EXPECT_LE(scroller->property("contentHeight").toReal(), scroller->height() + 1);
    const QQuickItem* name
        = testing_support::findVisibleItem(window.contentItem(), QStringLiteral("file-chooser-name"));
    ASSERT_NE(name, nullptr);
    const QRectF shownArea = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
    const QRectF nameRect = name->mapRectToScene(QRectF(0, 0, name->width(), name->height()));
    EXPECT_TRUE(shownArea.contains(nameRect))
        << "the name ends at " << nameRect.bottom() << ", the shown column at " << shownArea.bottom();

    // The question before a file is replaced comes into view.
    auto* controller = shown(chooser);
    ASSERT_NE(controller, nullptr);
    controller->openFolder(QString::fromStdString(root.path().string()));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return controller->canAccept(); }));
    controller->setFileName(QStringLiteral("taken.zip"));
    // Measured after the name is set and before accept, so that any growth seen next comes from
    // the question and not from the new name.
    const qreal before = scroller->property("contentHeight").toReal();
    controller->accept();
    ASSERT_TRUE(testing_support::pumpUntil([&] { return scroller->property("contentHeight").toReal() > before; }));
    const QQuickItem* note = nullptr;
    ASSERT_TRUE(testing_support::pumpUntil([&] {
        note = testing_support::findVisibleItem(window.contentItem(), QStringLiteral("file-chooser-note"));
        return note != nullptr && note->height() > 0;
    }));
    // Declared outside the lambda so that the failure message can print the rectangles of the last
    // attempt. They are mapped anew on each pass because the note moves while the dialog scrolls.
    QRectF noteRect;
    QRectF nowShown;
    EXPECT_TRUE(testing_support::pumpUntil([&] {
        noteRect = note->mapRectToScene(QRectF(0, 0, note->width(), note->height()));
        nowShown = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
        return nowShown.contains(noteRect);
    })) << "the note lies at "
        << noteRect.top() << "-" << noteRect.bottom() << ", the shown column at " << nowShown.top() << "-"
        << nowShown.bottom();
}

TEST(PortalResponses, ASaveAsksThePortalsSaveFileWithTheSuggestedName)
{
    testing::FakeFileChooserPortal portal;
    QWindow window;
    // With a null engine there is no dialog to fall back on, so an outcome of Chosen proves that
    // the portal answered.
    DesktopFileChooser chooser(portal.client(), QString(), nullptr);
    std::optional<QString> saved;
    chooser.chooseSaveFile(&window,
        { QStringLiteral("导出我的数据"), QStringLiteral("export.zip"), QStringLiteral("ZIP 压缩包"),
            { QStringLiteral("*.zip") }, QStringLiteral("zip") },
        [&](DesktopFileChooser::Outcome outcome, const QString& path) {
            EXPECT_EQ(outcome, DesktopFileChooser::Outcome::Chosen);
            saved = path;
        });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !portal.calls().isEmpty(); }));
    const testing::OpenFileCall& call = portal.calls().last();
    EXPECT_EQ(call.method, QStringLiteral("SaveFile"));
    EXPECT_EQ(call.title, QStringLiteral("导出我的数据"));
    EXPECT_EQ(call.options.value(QStringLiteral("current_name")).toString(), QStringLiteral("export.zip"));
    // A save names a single file, so the option for several must be absent altogether and not
    // merely false.
    EXPECT_FALSE(call.options.contains(QStringLiteral("multiple")));
    // Code 0 is the portal's success answer. It carries file URIs, and the callback gets the plain
    // local path.
    portal.respond(call.handle, 0, { QStringLiteral("file:///home/user/Documents/export.zip") });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return saved.has_value(); }));
    EXPECT_EQ(*saved, QStringLiteral("/home/user/Documents/export.zip"));
}

TEST(PortalResponses, AFileFilterGoesToThePortalAsGlobsBesideEveryFile)
{
    testing::FakeFileChooserPortal portal;
    QWindow window;
    DesktopFileChooser chooser(portal.client(), QString(), nullptr);
    chooser.chooseFile(&window,
        { QStringLiteral("选择皮肤"), QStringLiteral("osu! 皮肤"), { QStringLiteral("*.osk") } },
        [](DesktopFileChooser::Outcome, const QString&) {});
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !portal.calls().isEmpty(); }));
    EXPECT_EQ(portal.calls().last().title, QStringLiteral("选择皮肤"));
    // Only the presence of the two options is checked here: the list of filters and the one that
    // is selected at the start.
    EXPECT_TRUE(portal.calls().last().options.contains(QStringLiteral("filters")));
    EXPECT_TRUE(portal.calls().last().options.contains(QStringLiteral("current_filter")));
}

TEST(PortalResponses, OnlyALocalFileCountsAsChosen)
{
    testing::FakeFileChooserPortal portal;
    QWindow window;
    DesktopFileChooser chooser(portal.client(), QString(), nullptr);
    std::vector<Choice> choices;
    // Starts a request and returns the handle its answer must carry. The count is read after
    // chooseImage, so this relies on the call reaching the fake portal during pumping and not
    // inside chooseImage.
    const auto ask = [&] {
        chooser.chooseImage(&window, [&](DesktopFileChooser::Outcome outcome, const QString& path) {
            choices.push_back({ outcome, path });
        });
        const auto before = portal.calls().size();
        EXPECT_TRUE(testing_support::pumpUntil([&] { return portal.calls().size() > before; }));
        return portal.calls().last().handle;
    };
    // Four answers, of which only the first counts: a local file, whose %20 becomes a space. A web
    // address, an empty list and a non-zero code all end as Closed, the last even though it names
    // a local file.
    portal.respond(ask(), 0, { QStringLiteral("file:///home/user/Pictures/a%20b.png") });
    portal.respond(ask(), 0, { QStringLiteral("https://example.com/a.png") });
    portal.respond(ask(), 0, {});
    portal.respond(ask(), 2, { QStringLiteral("file:///tmp/x.png") });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return choices.size() == 4; }));
    EXPECT_EQ(choices[0].outcome, DesktopFileChooser::Outcome::Chosen);
    EXPECT_EQ(choices[0].path, QStringLiteral("/home/user/Pictures/a b.png"));
    for (std::size_t i = 1; i < choices.size(); ++i) {
        EXPECT_EQ(choices[i].outcome, DesktopFileChooser::Outcome::Closed) << i;
    }
}

TEST(PortalResponses, SeveralImagesAreAskedForAtOnceAndComeInTheChoosersOrder)
{
    testing::FakeFileChooserPortal portal;
    QWindow window;
    DesktopFileChooser chooser(portal.client(), QString(), nullptr);
    std::optional<QStringList> chosen;
    chooser.chooseImages(&window, 6, [&](DesktopFileChooser::Outcome outcome, const QStringList& paths) {
        EXPECT_EQ(outcome, DesktopFileChooser::Outcome::Chosen);
        chosen = paths;
    });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !portal.calls().isEmpty(); }));
    EXPECT_TRUE(portal.calls().last().options.value(QStringLiteral("multiple")).toBool());
    // One address that is not local sits between two that are. It is dropped without spoiling the
    // rest, and b stays ahead of a because the portal's order is kept, not sorted.
    portal.respond(portal.calls().last().handle, 0,
        { QStringLiteral("file:///p/b.png"), QStringLiteral("https://example.com/x.png"),
            QStringLiteral("file:///p/a.jpg") });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return chosen.has_value(); }));
    // The outer parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    EXPECT_EQ(*chosen, (QStringList { QStringLiteral("/p/b.png"), QStringLiteral("/p/a.jpg") }));
}

} // namespace
} // namespace ui
