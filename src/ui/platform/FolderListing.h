#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ui {

/// One entry of a folder as the file chooser shows it.
struct FolderEntry {
    QString name;
    QString path;
    bool folder = false;

    friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

/// What one folder holds for the chooser: its folders, then the files that match its patterns,
/// each group by name; hidden entries left out. `names` holds every name in it, matching or not,
/// so a save can tell that a name is taken.
struct FolderListing {
    QString folder;
    bool readable = false;
    QList<FolderEntry> entries;
    QSet<QString> names;
};

/// Lists the first of `candidates` that is a folder (the last one when none is: it then reads as
/// unreadable); `patterns` ("*.png") pick the files, case-insensitively, none picks every file.
/// Reads the disk: a worker's call, never Main's.
[[nodiscard]] FolderListing listFolder(const QStringList& candidates, const QStringList& patterns);

} // namespace ui
