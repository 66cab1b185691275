#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace ui {

/// What one opening of the app's own file chooser asks for.
struct FileChooserRequest {
    QString title;
    /// Choosing where a new file goes, rather than files that exist.
    bool saving = false;
    /// The files offered ("*.png"); none offers every file.
    QStringList patterns;
    /// How many files one choice may hold; more than one lets the user pick several at once.
    int maxCount = 1;
    /// The name a save starts with, and the suffix it gets when the user leaves it out ("zip").
    QString suggestedName;
    QString defaultSuffix;
    /// Where it opens: the first of these that is a folder.
    QStringList startFolders;
    /// The folders offered as places above the list, by label; those that are no folder are left out.
    QList<std::pair<QString, QString>> places;
};

} // namespace ui
