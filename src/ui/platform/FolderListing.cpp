/*
 * Reads one folder from disk into a sorted snapshot for a chooser. A single pass over the
 * directory fills the set of taken names and two groups, folders and matching files, which are
 * sorted apart and then joined. It keeps no state between calls.
 */
#include "ui/platform/FolderListing.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ui {

FolderListing listFolder(const QStringList& candidates, const QStringList& patterns)
{
    FolderListing listing;
    for (const QString& candidate : candidates) {
        // Assigned before the test, so the last candidate stays in place when none is a folder.
        listing.folder = QDir::cleanPath(candidate);
        if (QFileInfo(listing.folder).isDir()) {
            break;
        }
    }
    QDir dir(listing.folder);
    // The empty path needs its own test, because QDir takes it as the current directory.
    if (listing.folder.isEmpty() || !dir.exists() || !dir.isReadable()) {
        return listing;
    }
    listing.readable = true;
    const QFileInfoList found = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QList<FolderEntry> folders;
    QList<FolderEntry> files;
    for (const QFileInfo& info : found) {
        // Recorded ahead of both filters: "a.txt" counts as taken even while only "*.png" is
        // listed.
        listing.names.insert(info.fileName());
        if (info.isHidden() || info.fileName().startsWith(QLatin1Char('.'))) {
            continue;
        }
        if (info.isDir()) {
            folders.append({ info.fileName(), info.absoluteFilePath(), true });
        } else if (patterns.isEmpty() || QDir::match(patterns, info.fileName())) {
            files.append({ info.fileName(), info.absoluteFilePath(), false });
        }
    }
    // Names in the order a reader of Chinese expects, numbers by their value ("2" before "10").
    QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto byName = [&collator](const FolderEntry& a, const FolderEntry& b) {
        const int order = collator.compare(a.name, b.name);
        // Names that collate as equal, such as "A.png" and "a.png", still get a fixed order.
        return order != 0 ? order < 0 : a.name < b.name;
    };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    listing.entries = folders + files;
    return listing;
}

} // namespace ui
