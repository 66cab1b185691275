#pragma once

#include "ExportSaveChooser.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QQmlEngine;

namespace account::ui {

/// The desktop's save dialog through Qt Quick's file dialog in save mode, which is the platform's
/// own chooser (the file chooser portal under a portal platform theme) where the platform gives one.
class DesktopExportSaveChooser : public QObject, public ExportSaveChooser {
    Q_OBJECT

public:
    /// Dialogs are made in `engine`; without one nothing can be shown.
    explicit DesktopExportSaveChooser(QQmlEngine* engine, QObject* parent = nullptr);

    void chooseDestination(QWindow* window, const QString& suggestedName, Done done) override;

    /// Where the dialog opens: the documents folder when it exists, else the home folder. A folder
    /// that does not exist would show some other folder's files and refuse the save.
    [[nodiscard]] static QString startFolder();

private Q_SLOTS:
    void onAccepted();
    void onRejected();

private:
    void finish(QObject* dialog, std::optional<QString> path);

    QPointer<QQmlEngine> engine_;
    QHash<QObject*, Done> dialogs_;
};

} // namespace account::ui
