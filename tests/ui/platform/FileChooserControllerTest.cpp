/*
 * Drives FileChooserController without any view: a request is built, the controller reads real
 * files in a temporary folder, and the tests compare its rows, note, selection and finished
 * signal. Folder reads end only while the event loop runs, so a test waits with loaded() or
 * pumpUntil before it looks at rows or acts on them. The last test takes its start folders from
 * DesktopFileChooser, with the environment pointed at a temporary home.
 */
#include "ui/platform/FileChooserController.h"
#include "ui/platform/DesktopFileChooser.h"

#include "ui/design/KeyedListModel.h"

#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QVariantMap>

#include <optional>
#include <utility>

namespace ui {
namespace {

/// A folder of the test's own with files and folders made on request, and Main pumped by Qt's
/// loop for the chooser's reads.
struct Folder {
    // The dispatcher is declared before the guard that installs it, so it is built first and
    // destroyed last.
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    testing_support::TempDir root;
    QString path = QString::fromStdString(root.path().string());

    QString file(const QString& name) const
    {
        // Opening for writing creates an empty file, which is enough where only names matter. The
        // name may lead into a subfolder, as "later/later.png" does, but that subfolder must
        // already exist.
        QFile made(QDir(path).filePath(name));
        EXPECT_TRUE(made.open(QIODevice::WriteOnly));
        return QDir(path).filePath(name);
    }
    QString folder(const QString& name) const
    {
        // mkpath also succeeds when the folder is already there.
        EXPECT_TRUE(QDir(path).mkpath(name));
        return QDir(path).filePath(name);
    }
};

FileChooserRequest imagesIn(const QString& folder, int maxCount = 1)
{
    FileChooserRequest request;
    request.title = QStringLiteral("选择图片");
    request.patterns = { QStringLiteral("*.png"), QStringLiteral("*.jpg") };
    request.maxCount = maxCount;
    request.startFolders = { folder };
    return request;
}

/// The rows as "kind:name" (a note's text for a note), in order.
QStringList rowsOf(const FileChooserController& chooser)
{
    QStringList rows;
    for (const design::KeyedItem& item : chooser.items()->items()) {
        // A file's row reads like "file:b2.jpg" and the row shown while reading like
        // "note:正在读取文件夹…", so one string comparison checks kind, name and order together.
        rows.append(item.kind + QLatin1Char(':')
            + (item.kind == QStringLiteral("note") ? item.payload.toString()
                                                   : item.payload.toMap().value(QStringLiteral("name")).toString()));
    }
    return rows;
}

// Waits until the rows are something other than the lone reading note. An empty or unreadable
// folder counts as loaded too, since its note has another text; false means the wait ran out.
bool loaded(const FileChooserController& chooser)
{
    return testing_support::pumpUntil([&] {
        return chooser.canAccept() || rowsOf(chooser) != QStringList { QStringLiteral("note:正在读取文件夹…") };
    });
}

TEST(FileChooserControllerTest, ShowsFoldersThenTheMatchingFilesByNameWithoutHiddenOnes)
{
    Folder folder;
    // The upper-case suffix checks that "*.png" matches regardless of case, and the pair b2 and
    // b10 checks that numbers sort by value: plain text order would put b10 first.
    folder.file(QStringLiteral("b10.PNG"));
    folder.file(QStringLiteral("b2.jpg"));
    folder.file(QStringLiteral("notes.txt"));
    folder.file(QStringLiteral(".hidden.png"));
    folder.folder(QStringLiteral("相册"));
    folder.folder(QStringLiteral(".cache"));
    FileChooserController chooser(imagesIn(folder.path));
    // No event has been processed since the constructor, so the read cannot have been delivered
    // and the reading note is the only row.
    EXPECT_EQ(rowsOf(chooser), QStringList { QStringLiteral("note:正在读取文件夹…") });
    ASSERT_TRUE(loaded(chooser));
    EXPECT_EQ(rowsOf(chooser),
        (QStringList { QStringLiteral("folder:相册"), QStringLiteral("file:b2.jpg"), QStringLiteral("file:b10.PNG") }));
    EXPECT_EQ(chooser.acceptLabel(), QStringLiteral("打开"));
    EXPECT_EQ(chooser.cancelLabel(), QStringLiteral("取消"));
    EXPECT_FALSE(chooser.canAccept());

    chooser.activate(QDir(folder.path).filePath(QStringLiteral("相册")));
    ASSERT_TRUE(testing_support::pumpUntil(
        [&] { return rowsOf(chooser) == QStringList { QStringLiteral("note:这个文件夹里没有可选的文件") }; }));
    // Going up reads the parent afresh, so its three rows have to be waited for again.
    chooser.goUp();
    ASSERT_TRUE(testing_support::pumpUntil([&] { return rowsOf(chooser).size() == 3; }));
    // Comparing QDir objects instead of strings lets two spellings of the same folder count as
    // equal.
    EXPECT_EQ(QDir(chooser.folder()), QDir(folder.path));
}

TEST(FileChooserControllerTest, AFolderOpenedWhileAnotherIsReadIsTheOneShown)
{
    Folder folder;
    folder.file(QStringLiteral("start.png"));
    const QString later = folder.folder(QStringLiteral("later"));
    folder.file(QStringLiteral("later/later.png"));
    FileChooserController chooser(imagesIn(folder.path));
    // The second folder is asked for before the event loop has run, so the first read is still
    // outstanding at this point.
    chooser.openFolder(later);
    ASSERT_TRUE(loaded(chooser));
    // Whatever the first read still hands back once it ends is dropped.
    (void)testing_support::pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    // Both the folder and its rows are checked, because a late result of the first read could
    // replace the rows with start.png while the folder still named the second one.
    EXPECT_EQ(QDir(chooser.folder()), QDir(later));
    EXPECT_EQ(rowsOf(chooser), QStringList { QStringLiteral("file:later.png") });
}

TEST(FileChooserControllerTest, OpensInTheFirstStartFolderThatIsOneAndSaysWhenAFolderCannotBeRead)
{
    Folder folder;
    FileChooserRequest request = imagesIn(folder.path);
    // Pictures does not exist yet, so the first candidate has to be passed over in favour of the
    // second.
    request.startFolders = { folder.path + QStringLiteral("/Pictures"), folder.path };
    request.places = { { QStringLiteral("图片"), folder.path + QStringLiteral("/Pictures") },
        { QStringLiteral("主文件夹"), folder.path } };
    FileChooserController home(request);
    ASSERT_TRUE(loaded(home));
    EXPECT_EQ(QDir(home.folder()), QDir(folder.path));
    // A place that is no folder is not offered.
    ASSERT_EQ(home.places().size(), 1);
    EXPECT_EQ(home.places().first().toMap().value(QStringLiteral("label")), QStringLiteral("主文件夹"));

    // The same request now gives another result, because its first start folder has come into
    // being.
    folder.folder(QStringLiteral("Pictures"));
    FileChooserController pictures(request);
    ASSERT_TRUE(loaded(pictures));
    EXPECT_EQ(QDir(pictures.folder()), QDir(folder.path + QStringLiteral("/Pictures")));

    pictures.openFolder(folder.path + QStringLiteral("/gone"));
    EXPECT_TRUE(testing_support::pumpUntil(
        [&] { return rowsOf(pictures) == QStringList { QStringLiteral("note:无法读取这个文件夹") }; }));
    EXPECT_FALSE(pictures.canAccept());
}

TEST(FileChooserControllerTest, OneFileIsPickedByAClickAndChosenByADoubleClick)
{
    Folder folder;
    const QString a = folder.file(QStringLiteral("a.png"));
    const QString b = folder.file(QStringLiteral("b.png"));
    FileChooserController chooser(imagesIn(folder.path));
    ASSERT_TRUE(loaded(chooser));
    QSignalSpy finished(&chooser, &FileChooserController::finished);
    chooser.activate(a);
    // With a limit of one, a second click moves the selection from a to b instead of being
    // refused.
    chooser.activate(b);
    EXPECT_EQ(chooser.selected(), QStringList { b });
    EXPECT_TRUE(finished.isEmpty());
    // The file given to choose() wins over the selected one: b is selected, yet a is delivered.
    // The signal carries whether something was chosen, then the paths.
    chooser.choose(a);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished.first().at(0).toBool());
    EXPECT_EQ(finished.first().at(1).toStringList(), QStringList { a });
    // It ends once.
    chooser.cancel();
    EXPECT_EQ(finished.size(), 1);
}

TEST(FileChooserControllerTest, SeveralArePickedUpToTheLimitInTheOrderPicked)
{
    Folder folder;
    QStringList files;
    for (const QString& name : { QStringLiteral("1.png"), QStringLiteral("2.png"), QStringLiteral("3.png") }) {
        files.append(folder.file(name));
    }
    // A limit above one is what turns on multiple selection and the counting note.
    FileChooserController chooser(imagesIn(folder.path, 2));
    ASSERT_TRUE(loaded(chooser));
    EXPECT_TRUE(chooser.multiple());
    EXPECT_EQ(chooser.note(), QStringLiteral("已选 0 个，最多 2 个"));
    chooser.activate(files[2]);
    // In a multiple selection choose() adds a pick and leaves the chooser open. The third file was
    // picked first, so it stays ahead of the first one.
    chooser.choose(files[0]);
    EXPECT_EQ(chooser.selected(), (QStringList { files[2], files[0] }));
    EXPECT_EQ(chooser.note(), QStringLiteral("已选 2 个，最多 2 个"));
    // At the limit the other files cannot be picked; taking one out frees a place.
    chooser.activate(files[1]);
    EXPECT_EQ(chooser.selected().size(), 2);
    // Rows are sorted by name, so index 1 is 2.png, the one file not picked while the limit of two
    // is reached.
    EXPECT_FALSE(chooser.items()->items()[1].payload.toMap().value(QStringLiteral("enabled")).toBool());
    // Clicking a picked file takes it out. The picks go from 3, 1 to 1 alone, and 2 is then
    // appended, giving 1, 2.
    chooser.activate(files[2]);
    chooser.activate(files[1]);
    EXPECT_EQ(chooser.selected(), (QStringList { files[0], files[1] }));
    QSignalSpy finished(&chooser, &FileChooserController::finished);
    chooser.accept();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().at(1).toStringList(), (QStringList { files[0], files[1] }));
}

TEST(FileChooserControllerTest, ASaveNamesANewFileAndAsksAgainBeforeReplacingOne)
{
    Folder folder;
    folder.file(QStringLiteral("old.zip"));
    FileChooserRequest request;
    request.title = QStringLiteral("导出我的数据");
    request.saving = true;
    request.patterns = { QStringLiteral("*.zip") };
    request.suggestedName = QStringLiteral("export.zip");
    request.defaultSuffix = QStringLiteral("zip");
    request.startFolders = { folder.path };
    FileChooserController chooser(request);
    ASSERT_TRUE(loaded(chooser));
    EXPECT_EQ(chooser.acceptLabel(), QStringLiteral("保存"));
    EXPECT_EQ(chooser.fileName(), QStringLiteral("export.zip"));
    QSignalSpy finished(&chooser, &FileChooserController::finished);

    // A name with a slash would point into another folder, so accepting only sets a note; finished
    // is still empty when it is checked further down.
    chooser.setFileName(QStringLiteral("a/b"));
    chooser.accept();
    EXPECT_EQ(chooser.note(), QStringLiteral("文件名不能包含“/”"));
    // A click on a file takes its name; the taken name is saved over only at the second press.
    chooser.activate(QDir(folder.path).filePath(QStringLiteral("old.zip")));
    EXPECT_EQ(chooser.fileName(), QStringLiteral("old.zip"));
    chooser.accept();
    EXPECT_EQ(chooser.note(), QStringLiteral("已有名为“old.zip”的文件，再按“保存”将替换它"));
    EXPECT_TRUE(finished.isEmpty());
    // The blanks around the name are dropped and the default suffix is added, giving "新的导出.zip".
    // No such file exists, so a single press is enough, although the previous name was still
    // waiting for its second.
    chooser.setFileName(QStringLiteral(" 新的导出 "));
    chooser.accept();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().at(1).toStringList(),
        QStringList { QDir(folder.path).filePath(QStringLiteral("新的导出.zip")) });

    FileChooserController again(request);
    ASSERT_TRUE(loaded(again));
    QSignalSpy replaced(&again, &FileChooserController::finished);
    // The suffix is added before the check for an existing file: "old" becomes "old.zip", which
    // exists, so the first accept asks and the second one ends the chooser.
    again.setFileName(QStringLiteral("old"));
    again.accept();
    again.accept();
    ASSERT_EQ(replaced.size(), 1);
    EXPECT_EQ(
        replaced.first().at(1).toStringList(), QStringList { QDir(folder.path).filePath(QStringLiteral("old.zip")) });
}

/// Points the home and settings folders at `home` while it lives.
class HomeFolder {
public:
    // The old values are read in the member initialisers, before the body overwrites the
    // variables.
    explicit HomeFolder(const QString& home)
        : oldHome_(qgetenv("HOME"))
        , oldConfig_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", home.toUtf8());
        // On Linux Qt looks in the configuration folder for the user's own names of Pictures and
        // Documents, so changing HOME alone could still lead to the desktop's real folders.
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    }
    ~HomeFolder()
    {
        qputenv("HOME", oldHome_);
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    // A copy would write the old values back a second time when destroyed, hence no copying.
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    QByteArray oldHome_;
    QByteArray oldConfig_;
};

// A folder that does not exist would show nothing and refuse a save: the home folder stands in.
TEST(FileChooserControllerTest, OpensInPicturesAndSavesInDocumentsWhereTheyExist)
{
    // The temporary folder is declared before the guard, so the environment is restored before the
    // folder goes away.
    Folder home;
    const HomeFolder folders(home.path);
    for (const bool saving : { false, true }) {
        FileChooserRequest request = imagesIn({});
        // The start folders are worked out from the environment, so this call has to come after
        // HomeFolder took effect.
        request.startFolders = DesktopFileChooser::startFolders(saving);
        FileChooserController missing(request);
        ASSERT_TRUE(loaded(missing));
        EXPECT_EQ(QDir(missing.folder()), QDir(home.path)) << saving;
    }
    const QString pictures = home.folder(QStringLiteral("Pictures"));
    const QString documents = home.folder(QStringLiteral("Documents"));
    // Each folder is paired with its mode: opening starts in Pictures and saving in Documents, now
    // that both exist.
    for (const auto& [saving, expected] : { std::pair(false, pictures), std::pair(true, documents) }) {
        FileChooserRequest request = imagesIn({});
        request.startFolders = DesktopFileChooser::startFolders(saving);
        FileChooserController present(request);
        ASSERT_TRUE(loaded(present));
        EXPECT_EQ(QDir(present.folder()), QDir(expected)) << saving;
    }
}

} // namespace
} // namespace ui
