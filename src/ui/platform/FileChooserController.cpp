/*
 * Runs one opening of the app's own file chooser: it lists a folder, turns the entries into rows,
 * tracks the selection or the typed name, and reports a single result. Each folder change goes
 * through load, whose task result reaches loaded, which replaces the listing and rebuilds the
 * rows. Clicks arrive by activate and choose, and both accept and cancel end in finish, which lets
 * only the first outcome through. The rows are derived from the listing, the selection and the
 * busy state, so a change to any of these needs a rebuild.
 */
#include "ui/platform/FileChooserController.h"

#include "ui/platform/PlatformTexts.h"

#include "ui/design/KeyedListModel.h"
#include "ui/room/ScreenWork.h"

#include <QDir>
#include <QFileInfo>
#include <QVariantMap>

#include <utility>

namespace ui {

namespace {

// Gives back the folder itself when cdUp fails, which canGoUp reads as having no parent.
QString parentOf(const QString& folder)
{
    QDir dir(folder);
    return dir.cdUp() ? dir.absolutePath() : folder;
}

} // namespace

// fileName_ reads request_ and work_ takes scope_, so the class must declare request_ and scope_
// before them.
FileChooserController::FileChooserController(FileChooserRequest request, QObject* parent)
    : QObject(parent)
    , request_(std::move(request))
    , items_(new design::KeyedListModel(this))
    , fileName_(request_.suggestedName)
    // A folder that cannot be read is listed as unreadable; the listing throws nothing.
    , scope_(core::Scope::failuresHandledByTasks())
    , work_(new ::ui::room::ScreenWork(scope_, {}, core::Scope::failuresHandledByTasks(), this))
{
    load(request_.startFolders.isEmpty() ? QStringList { QDir::homePath() } : request_.startFolders);
}

// The work goes first, so its tasks are cancelled before the scope they run in.
FileChooserController::~FileChooserController()
{
    delete work_;
}

QString FileChooserController::acceptLabel() const
{
    return request_.saving ? chooser_texts::save() : chooser_texts::open();
}

QString FileChooserController::cancelLabel() const
{
    return chooser_texts::cancel();
}

QString FileChooserController::upLabel() const
{
    return chooser_texts::up();
}

QString FileChooserController::fileNameLabel() const
{
    return chooser_texts::fileName();
}

QString FileChooserController::folderText() const
{
    const QString home = QDir::homePath();
    const QString& folder = listing_.folder;
    if (folder == home) {
        return chooser_texts::home();
    }
    // The added slash keeps siblings out: with home /home/a, /home/a/Music becomes the home label
    // plus "/Music", while /home/ab stays as it is.
    if (folder.startsWith(home + QLatin1Char('/'))) {
        return chooser_texts::home() + folder.mid(home.size());
    }
    return folder;
}

bool FileChooserController::canGoUp() const
{
    return !listing_.folder.isEmpty() && parentOf(listing_.folder) != listing_.folder;
}

void FileChooserController::setFileName(const QString& name)
{
    // Setting the same name again must keep confirmedName_, or picking the same existing file
    // twice would ask about replacing it each time.
    if (name == fileName_) {
        return;
    }
    fileName_ = name;
    nameNote_.clear();
    confirmedName_.clear();
    Q_EMIT changed();
}

QString FileChooserController::note() const
{
    if (request_.saving) {
        return nameNote_;
    }
    return multiple() ? chooser_texts::chosen(static_cast<int>(selected_.size()), request_.maxCount) : QString();
}

bool FileChooserController::canAccept() const
{
    // While a listing is due, listing_ still describes the previous folder, so accepting now would
    // check and build the save path against the wrong one.
    if (done_ || work_->busy() || !listing_.readable) {
        return false;
    }
    return request_.saving ? !fileName_.trimmed().isEmpty() : !selected_.isEmpty();
}

void FileChooserController::openFolder(const QString& path)
{
    load({ path });
}

void FileChooserController::goUp()
{
    if (canGoUp()) {
        load({ parentOf(listing_.folder) });
    }
}

void FileChooserController::load(const QStringList& candidates)
{
    // The task works on copies of the request's lists and does not touch the controller; only the
    // second callback does.
    const QStringList patterns = request_.patterns;
    const QList<std::pair<QString, QString>> places = request_.places;
    // A folder asked for later replaces this one: the work drops the listing still due.
    work_->start(
        [candidates, patterns, places] {
            FolderListing listing = listFolder(candidates, patterns);
            QVariantList shown;
            for (const auto& [label, path] : places) {
                // Checked again on each load, so a place whose folder does not exist is left out
                // of the list.
                if (QFileInfo(path).isDir()) {
                    shown.append(QVariantMap { { QStringLiteral("label"), label }, { QStringLiteral("path"), path } });
                }
            }
            return std::make_pair(std::move(listing), std::move(shown));
        },
        [this](std::pair<FolderListing, QVariantList> result) {
            loaded(std::move(result.first), std::move(result.second));
        });
    // Comes after start, so that busy() can already turn the old rows into the loading note.
    rebuild();
    Q_EMIT changed();
}

void FileChooserController::loaded(FolderListing listing, QVariantList places)
{
    listing_ = std::move(listing);
    places_ = std::move(places);
    // A replacement confirmed in one folder must not carry over to the same name in another.
    // selected_ is kept, so a multiple choice can gather files from several folders.
    confirmedName_.clear();
    nameNote_.clear();
    rebuild();
    Q_EMIT changed();
}

const FolderEntry* FileChooserController::entry(const QString& key) const
{
    for (const FolderEntry& each : listing_.entries) {
        if (each.path == key) {
            return &each;
        }
    }
    return nullptr;
}

void FileChooserController::rebuild()
{
    QList<design::KeyedItem> items;
    // At the limit only unpicked files are disabled: with maxCount 3 and three picked, those three
    // can still be dropped and folders can still be opened.
    const bool full = multiple() && selected_.size() >= request_.maxCount;
    const bool loading = work_->busy();
    // Loading is tested first, because the listing held meanwhile is the old one.
    if (loading || !listing_.readable || listing_.entries.isEmpty()) {
        const QString text = loading ? chooser_texts::loading()
            : !listing_.readable     ? chooser_texts::unreadable()
                                     : chooser_texts::empty();
        items.append({ QStringLiteral("note"), QStringLiteral("note"), text });
    } else {
        for (const FolderEntry& each : listing_.entries) {
            const bool picked = selected_.contains(each.path);
            items.append({ each.path, each.folder ? QStringLiteral("folder") : QStringLiteral("file"),
                QVariantMap { { QStringLiteral("name"), each.name }, { QStringLiteral("selected"), picked },
                    { QStringLiteral("enabled"), each.folder || picked || !full } } });
        }
    }
    items_->apply(items);
}

void FileChooserController::activate(const QString& key)
{
    const FolderEntry* found = entry(key);
    if (found == nullptr || done_) {
        return;
    }
    if (found->folder) {
        openFolder(found->path);
        return;
    }
    if (request_.saving) {
        setFileName(found->name);
        return;
    }
    if (!multiple()) {
        selected_ = QStringList { found->path };
    } else if (selected_.contains(found->path)) {
        // A second activation drops the file again; at the limit, a further file is ignored even
        // if its row was activated.
        selected_.removeAll(found->path);
    } else if (selected_.size() < request_.maxCount) {
        selected_.append(found->path);
    }
    rebuild();
    Q_EMIT changed();
}

// Activates the entry and, for a single file, accepts at once. When saving over an existing file,
// the first call only shows the replace note; a second on the same file leaves the name unchanged
// and so finishes.
void FileChooserController::choose(const QString& key)
{
    const FolderEntry* found = entry(key);
    if (found == nullptr || done_) {
        return;
    }
    if (found->folder || multiple()) {
        activate(key);
        return;
    }
    activate(key);
    accept();
}

void FileChooserController::accept()
{
    if (!canAccept()) {
        return;
    }
    if (!request_.saving) {
        finish(true, selected_);
        return;
    }
    QString name = fileName_.trimmed();
    if (name.contains(QLatin1Char('/'))) {
        nameNote_ = chooser_texts::nameWithSlash();
        Q_EMIT changed();
        return;
    }
    const QString suffix = QLatin1Char('.') + request_.defaultSuffix;
    // With suffix "zip", "song" becomes "song.zip" and "song.ZIP" stays. This precedes the replace
    // check, so that the name compared and confirmed is the one returned.
    if (!request_.defaultSuffix.isEmpty() && !name.endsWith(suffix, Qt::CaseInsensitive)) {
        name += suffix;
    }
    // An existing name needs two accepts in a row: the first records it and asks, the second finds
    // it confirmed. Editing the name or loading a folder in between starts over.
    if (listing_.names.contains(name) && confirmedName_ != name) {
        confirmedName_ = name;
        nameNote_ = chooser_texts::replace(name);
        Q_EMIT changed();
        return;
    }
    finish(true, { QDir(listing_.folder).filePath(name) });
}

void FileChooserController::cancel()
{
    finish(false, {});
}

void FileChooserController::finish(bool chosen, const QStringList& paths)
{
    if (done_) {
        return;
    }
    // Set before any signal, so a listener that calls cancel or accept in response cannot produce
    // a second result.
    done_ = true;
    work_->cancel();
    Q_EMIT changed();
    // Emitted last, since the listener closes the dialog that owns this controller.
    Q_EMIT finished(chosen, paths);
}

} // namespace ui
