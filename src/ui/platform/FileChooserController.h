#pragma once

#include "ui/platform/FileChooserRequest.h"
#include "ui/platform/FolderListing.h"

#include "core/async/Scope.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace design {
class KeyedListModel;
}

namespace ui::room {
class ScreenWork;
}

namespace ui {

/// The app's own file chooser, where the desktop runs no chooser portal: a folder's folders and
/// matching files as keyed items ("folder", "file", or one "note" while it loads, is empty or
/// cannot be read), the places above them, and the choice: one file, several up to the request's
/// limit (in the order they were picked), or a new file's name in a save, which asks again before
/// it replaces a file. Folders are read off Main. It ends once, with `finished`. Main thread.
class FileChooserController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("ui/design/KeyedListModel.h")
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    QML_ELEMENT
    QML_UNCREATABLE("The file chooser makes its controller.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    /// A chooser for a file to save rather than files to open.
    Q_PROPERTY(bool forSaving READ saving CONSTANT FINAL)
    Q_PROPERTY(bool multiple READ multiple CONSTANT FINAL)
    Q_PROPERTY(int maxCount READ maxCount CONSTANT FINAL)
    Q_PROPERTY(QString acceptLabel READ acceptLabel CONSTANT FINAL)
    Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT FINAL)
    Q_PROPERTY(QString upLabel READ upLabel CONSTANT FINAL)
    Q_PROPERTY(QString fileNameLabel READ fileNameLabel CONSTANT FINAL)
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    /// [{label, path}] of the places that are folders.
    Q_PROPERTY(QVariantList places READ places NOTIFY changed FINAL)
    Q_PROPERTY(QString folder READ folder NOTIFY changed FINAL)
    Q_PROPERTY(QString folderText READ folderText NOTIFY changed FINAL)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY changed FINAL)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note NOTIFY changed FINAL)
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY changed FINAL)
    /// Reads the folder; busy while it does.
    Q_PROPERTY(ui::room::ScreenWork* work READ work CONSTANT FINAL)

public:
    explicit FileChooserController(FileChooserRequest request, QObject* parent = nullptr);
    ~FileChooserController() override;

    [[nodiscard]] QString title() const { return request_.title; }
    [[nodiscard]] bool saving() const { return request_.saving; }
    [[nodiscard]] bool multiple() const { return !request_.saving && request_.maxCount > 1; }
    [[nodiscard]] int maxCount() const { return request_.saving ? 1 : request_.maxCount; }
    [[nodiscard]] QString acceptLabel() const;
    [[nodiscard]] QString cancelLabel() const;
    [[nodiscard]] QString upLabel() const;
    [[nodiscard]] QString fileNameLabel() const;
    [[nodiscard]] design::KeyedListModel* items() const { return items_; }
    [[nodiscard]] ::ui::room::ScreenWork* work() const { return work_; }
    [[nodiscard]] QVariantList places() const { return places_; }
    [[nodiscard]] QString folder() const { return listing_.folder; }
    [[nodiscard]] QString folderText() const;
    [[nodiscard]] bool canGoUp() const;
    [[nodiscard]] QString fileName() const { return fileName_; }
    void setFileName(const QString& name);
    [[nodiscard]] QString note() const;
    [[nodiscard]] bool canAccept() const;
    /// The files picked so far, in the order they were picked.
    [[nodiscard]] const QStringList& selected() const { return selected_; }

    Q_INVOKABLE void openFolder(const QString& path);
    Q_INVOKABLE void goUp();
    /// A click on the row `key`: a folder opens; a file is picked (one at a time, or added to and
    /// taken out of several), or names the file of a save.
    Q_INVOKABLE void activate(const QString& key);
    /// A double click or Enter on the row `key`: a folder opens; a file is picked and the choice
    /// ends, except where several are picked, where it is only picked.
    Q_INVOKABLE void choose(const QString& key);
    Q_INVOKABLE void accept();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    /// The choice ended: the chosen paths, or none when it was cancelled.
    void finished(bool chosen, const QStringList& paths);

private:
    void load(const QStringList& candidates);
    void loaded(FolderListing listing, QVariantList places);
    void rebuild();
    void finish(bool chosen, const QStringList& paths);
    [[nodiscard]] const FolderEntry* entry(const QString& key) const;

    FileChooserRequest request_;
    design::KeyedListModel* items_;
    QVariantList places_;
    FolderListing listing_;
    QStringList selected_;
    QString fileName_;
    QString nameNote_;
    // The taken name a second press of "保存" replaces.
    QString confirmedName_;
    bool done_ = false;
    core::Scope scope_;
    ::ui::room::ScreenWork* work_;
};

} // namespace ui
